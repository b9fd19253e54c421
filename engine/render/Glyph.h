#pragma once

#include <cstdint>

// One character of a bitmap font: its rectangle on a page picture, where it
// sits relative to the pen, and how far the pen moves after it.
struct Glyph {
    static constexpr uint32_t none = 0xFFFFFFFFu;

    uint32_t id = none;
    int x = 0, y = 0, width = 0, height = 0;
    int xoffset = 0, yoffset = 0;
    int page = 0;
    int xadvance = 0;
    // Extra advance when this glyph is followed by the code used as index.
    int16_t kerning[256] = {};

    // What the pen moves by. The offsets only place the glyph's picture
    // relative to the pen, as every BMFont writer means them.
    int advance() const { return xadvance; }
};
