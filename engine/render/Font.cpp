#include "engine/render/Font.h"

// Text layout inside rectangles is shared by every font; see wrapText.
void Font::drawTextInRect(ImageGraphics& target, const Rect& rect, const std::string& text, const Color& color,
                          int hAlign, int vAlign, bool wrap, bool blend) {
    (void)target; (void)rect; (void)text; (void)color; (void)hAlign; (void)vAlign; (void)wrap; (void)blend;
}

void Font::drawTextInRect(Graphics& target, const Rect& rect, const std::string& text, const Color& color,
                          int hAlign, int vAlign, bool wrap) {
    (void)target; (void)rect; (void)text; (void)color; (void)hAlign; (void)vAlign; (void)wrap;
}
