#pragma once

#include <string>

#include "engine/render/Font.h"

// A font without pictures: every byte is 10 pixels wide, lines are as tall as
// asked. Enough to lay out a book without a window.
class FixedWidthFont final : public Font {
public:
    explicit FixedWidthFont(int height) { lineHeight = height; }
    int getTextWidth(const std::string& text) override { return 10 * int(text.size()); }
    int getTextWidth(const std::u16string& text) override { return 10 * int(text.size()); }
    void drawString(ImageGraphics&, int, int, const std::string&, const Color&, bool) override {}
    void drawString(Graphics&, int, int, const std::string&, const Color&) override {}
    void restore() override {}
    void release() override {}
    void load() override {}
};
