#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/gui/Widget.h"

class Font;

// One line of text on an optional background, placed in the label's box.
class TextLabel final : public Widget {
public:
    // Alignments: the text at the top-left, centred across, or centred both ways.
    enum Align : int { TopLeft = 0, CentredAcross = 1, Centred = 2 };

    // The font is not owned.
    TextLabel(Font* font, const std::string& text, const Color& color, const Color& backgroundColor);

    void draw(Graphics& g, ScreenBase& screen) override;

    // Where the text starts inside the box, for the current text and alignment.
    Point textOrigin() const;

    void setText(const std::string& t) { text = t; }
    void setAlign(int a) { align = a; }
    void setColor(const Color& c) { color = c; }
    void setBackgroundColor(const Color& c) { backgroundColor = c; }
    void setFont(Font* f) { font = f; }
    const std::string& getText() const { return text; }
    int getAlign() const { return align; }

private:
    Font* font;
    std::string text;
    Color color;
    Color backgroundColor;
    int align = TopLeft;
};
