#pragma once

#include <string>

#include "engine/core/ReferenceCountable.h"
#include "engine/core/Rect.h"
#include "engine/core/Alignment.h"
#include "engine/core/Color.h"
#include "engine/render/DeferableResource.h"

class Graphics;
class ImageGraphics;

// A bitmap font. Alignment codes (Alignment.h): horizontal 1 right, 2 centre,
// else left; vertical 2 middle, 4 bottom, else top.
//
// Narrow strings are UTF-8 (see TextEncoding.h); wide strings hold one font
// code per unit. Codes the font has no glyph for are skipped.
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

    // Breaks `text` at spaces into lines no wider than `maxWidth`, joined by
    // line feeds, into `result`. A word wider than the maximum stays alone on
    // its line; text without a space is returned unchanged.
    void wrapText(const std::string& text, std::string& result, int maxWidth);
    void wrapText(const std::u16string& text, std::u16string& result, int maxWidth);

protected:
    int lineHeight = 0;

private:
    // Shared by both drawTextInRect forms; a Graphics target always blends.
    template <class Target>
    void layoutInRect(Target& target, const Rect& rect, const std::string& text, const Color& color, int hAlign,
                      int vAlign, bool wrap, bool blend);
    void drawLine(Graphics& target, int x, int y, const Color& color, bool blend);
    void drawLine(ImageGraphics& target, int x, int y, const Color& color, bool blend);

    // Scratch text reused from frame to frame, so that laying out text in a
    // rectangle allocates nothing once the buffers have grown.
    std::string wrapped;
    std::string wrapLine;
    std::string currentLine;
    std::u16string wideWrapLine;
};
