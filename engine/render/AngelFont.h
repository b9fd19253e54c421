#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Glyph.h"

class Texture;
class TiXmlElement;

// A bitmap font read from the XML form of a BMFont description (.fnt) and its
// page pictures. A missing or malformed description gives a font that draws
// nothing and measures 0; a missing page leaves its glyphs measured but undrawn.
class AngelFont final : public Font {
public:
    explicit AngelFont(const std::string& path);
    ~AngelFont() override;
    AngelFont(const AngelFont&) = delete;
    AngelFont& operator=(const AngelFont&) = delete;

    // Reloads from the stored path.
    void load() override;

    int getTextWidth(const std::string& text) override;
    int getTextWidth(const std::u16string& text) override;
    void drawString(ImageGraphics& target, int x, int y, const std::string& text, const Color& color,
                    bool blend) override;
    void drawString(Graphics& target, int x, int y, const std::string& text, const Color& color) override;
    void restore() override;
    void release() override;

    // The glyph of `code`, or null. Never adds to the table.
    const Glyph* findGlyph(uint32_t code) const;
    size_t getGlyphCount() const { return glyphs.size(); }
    size_t getPageCount() const { return pages.size(); }
    // Null for a page whose picture could not be loaded.
    Texture* getPage(size_t index) const { return index < pages.size() ? pages[index] : nullptr; }

private:
    void clear();
    void loadPages(const TiXmlElement* pagesElement, const std::string& dir);
    void loadChars(const TiXmlElement* charsElement);
    void loadKernings(const TiXmlElement* kerningsElement);

    std::map<uint16_t, Glyph> glyphs;
    // Owned; indices follow the order of the page elements.
    std::vector<Texture*> pages;
};
