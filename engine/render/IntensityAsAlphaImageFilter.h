#pragma once

#include "engine/render/ImageFilter.h"

// White pixels whose alpha is the source brightness: turns grey glyph pages
// into pictures that take their colour from the draw tint.
class IntensityAsAlphaImageFilter final : public ImageFilter {
public:
    void apply(Image* image) override;
};
