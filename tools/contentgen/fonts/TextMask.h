#pragma once

#include <string>

#include "tools/contentgen/core/CairoHandles.h"

// A line of Latin-1 text rendered with FreeType from a face under /usr/share/fonts
// into an A8 surface just wide enough for it, one line high. Use it as a Cairo
// mask to paint lettering in any colour or texture. Null on failure.
struct TextMask {
    SurfacePtr mask;
    int baseline = 0;  // row of the baseline
};
TextMask renderTextMask(const char* faceFile, int pixelSize, const std::string& latin1);
