#pragma once

#include <string>

#include "tools/contentgen/fonts/FontCatalogue.h"

// Renders a font with FreeType for every code isFontCode accepts, packs the glyphs
// into pages of at most 512 x 512 and writes <fontsDir>/<name>.fnt with its pages
// <name>_0.png, <name>_1.png, ... Tinted fonts get 8-bit grey pages (grey =
// coverage); coloured ones RGBA pages. False (with a message) on any failure.
bool buildFont(const FontDef& def, const std::string& fontsDir);
