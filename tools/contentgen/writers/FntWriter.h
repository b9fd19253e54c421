#pragma once

#include <string>
#include <vector>

// A bitmap font description in the XML form of the BMFont format.
struct FntGlyph {
    int id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
    int page = 0;
};

struct FntKerning {
    int first = 0, second = 0, amount = 0;
};

struct FntDescription {
    std::string face;
    int size = 0;
    bool bold = false;
    bool italic = false;
    int outline = 0;
    int lineHeight = 0;
    int base = 0;
    int scaleW = 0, scaleH = 0;
    std::vector<std::string> pages;  // page image file names, relative to the .fnt
    std::vector<FntGlyph> glyphs;
    std::vector<FntKerning> kernings;
};

// Writes the .fnt file (the page images are written by the caller).
bool writeFnt(const FntDescription& font, const std::string& path);
