#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"

#include "tests/support/TempDir.h"

// Fonts, pages and labels files written by the tests themselves.

// Writes `content` to `name` in the folder and returns its full path.
std::string writeText(const TempDir& dir, const std::string& name, const std::string& content);

struct CharSpec {
    int id, x, y, width, height, xoffset, yoffset, xadvance, page;
};

// first, second, amount
using KerningSpec = std::array<int, 3>;

// The XML form of a BMFont description.
std::string fontXml(int lineHeight, const std::vector<std::string>& pageFiles, const std::vector<CharSpec>& chars,
                    const std::vector<KerningSpec>& kernings = {});

// An 8-bit palettised BMP whose palette index i is the grey (i, i, i).
bool writeGreyBmp(const std::string& path, int w, int h, const std::vector<uint8_t>& greys);
// A 32-bit RGBA PNG (SDL's BMP writer drops alpha, so pages with alpha go as PNG).
bool writeRgbaPng(const std::string& path, int w, int h, const std::vector<Color>& pixels);
