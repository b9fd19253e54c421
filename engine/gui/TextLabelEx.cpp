/*
 * Fills the box with the background colour when it is not fully transparent, then lets the font
 * lay out the text in the whole box with the stored alignment and wrapping.
 */
#include "engine/gui/TextLabelEx.h"

#include "engine/render/Font.h"
#include "engine/render/Graphics.h"

TextLabelEx::TextLabelEx(Font* f, const std::string& t, const Color& c, const Color& background, int h, int v,
                         bool wrapText)
    : font(f), text(t), color(c), backgroundColor(background), hAlign(h), vAlign(v), wrap(wrapText) {}

void TextLabelEx::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    if (backgroundColor.a > 0) g.fillRect(0, 0, rect.w, rect.h, backgroundColor);
    if (font) font->drawTextInRect(g, Rect(0, 0, rect.w, rect.h), text, color, hAlign, vAlign, wrap);
}
