/*
 * Draws one line of text, at a position chosen by the alignment, over an optional filled
 * background.
 */
#include "engine/gui/TextLabel.h"

#include "engine/render/Font.h"
#include "engine/render/Graphics.h"

TextLabel::TextLabel(Font* f, const std::string& t, const Color& c, const Color& background)
    : font(f), text(t), color(c), backgroundColor(background) {}

Point TextLabel::textOrigin() const {
    if (!font || align == TopLeft) return Point(0, 0);
    const int width = font->getTextWidth(text);
    if (align == CentredAcross) return Point((rect.w - width) / 2, 0);
    // Centred both ways; e.g. a 100x30 box, 60-pixel text and a 20-pixel line height start the
    // text at (20, 5).
    return Point(int(float(rect.w - width) * 0.5f), int(float(rect.h - font->getLineHeight()) * 0.5f));
}

void TextLabel::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    // The background covers the label's box, wherever the text sits in it.
    if (backgroundColor.a > 0) g.fillRect(0, 0, rect.w, rect.h, backgroundColor);
    if (!font) return;
    const Point at = textOrigin();
    font->drawString(g, at.x, at.y, text, color);
}
