#pragma once

#include <string>

#include "engine/app/ReferenceCountable.h"
#include "engine/gui/Rect.h"
#include "engine/render/Color.h"
#include "engine/render/DeferableResource.h"

class Graphics;
class ImageGraphics;

// A bitmap font. Alignment codes: horizontal 1 right, 2 centre, else left;
// vertical 2 middle, 4 bottom, else top.
class Font : public ReferenceCountable, public DeferableResource {
public:
    ~Font() override = default;

    virtual int getTextWidth(const std::string& text) = 0;
    virtual int getTextWidth(const std::u16string& text) = 0;
    virtual void drawTextInRect(ImageGraphics& target, const Rect& rect, const std::string& text,
                                const Color& color, int hAlign, int vAlign, bool wrap, bool blend);
    virtual void drawString(ImageGraphics& target, int x, int y, const std::string& text, const Color& color,
                            bool blend) = 0;
    virtual void drawTextInRect(Graphics& target, const Rect& rect, const std::string& text, const Color& color,
                                int hAlign, int vAlign, bool wrap);
    virtual void drawString(Graphics& target, int x, int y, const std::string& text, const Color& color) = 0;
    virtual void restore() = 0;
    virtual void release() = 0;

    int getLineHeight() const { return lineHeight; }

protected:
    int lineHeight = 0;
};
