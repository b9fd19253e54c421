#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/gui/Widget.h"

class Font;

// Text laid out in the label's box by the font: aligned, optionally wrapped at spaces.
class TextLabelEx final : public Widget {
public:
    // Alignment codes are the font's (engine/core/Alignment.h). The font is not owned.
    TextLabelEx(Font* font, const std::string& text, const Color& color, const Color& backgroundColor, int hAlign,
                int vAlign, bool wrap);

    void draw(Graphics& g, ScreenBase& screen) override;

    void setText(const std::string& t) { text = t; }
    void setColor(const Color& c) { color = c; }
    void setBackgroundColor(const Color& c) { backgroundColor = c; }
    void setFont(Font* f) { font = f; }
    void setAlignment(int horizontal, int vertical) {
        hAlign = horizontal;
        vAlign = vertical;
    }
    void setWrap(bool on) { wrap = on; }
    const std::string& getText() const { return text; }

private:
    Font* font;
    std::string text;
    Color color;
    Color backgroundColor;
    int hAlign;
    int vAlign;
    bool wrap;
};
