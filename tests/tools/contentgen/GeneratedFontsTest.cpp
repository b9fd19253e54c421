// Every font of the catalogue, read back through the game's own font reader.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/AngelFont.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "tests/support/GLTestWindow.h"
#include "tests/tools/contentgen/GeneratedTree.h"
#include "tools/contentgen/fonts/FontCatalogue.h"

namespace {

std::string fontPath(const FontDef& def) { return generatedContentRoot() + "/fonts/" + def.name + ".fnt"; }

// Returns at the first pixel with non-zero alpha inside the glyph's rectangle; a zero-size glyph
// gives false.
bool anyInk(const Image& image, const Glyph& g) {
    for (int y = g.y; y < g.y + g.height; ++y)
        for (int x = g.x; x < g.x + g.width; ++x)
            if (image.getPixel(x, y).a > 0) return true;
    return false;
}

}  // namespace

// A window opens first because font pages are loaded as textures.
TEST(GeneratedFonts, EveryFontHasAnInkedGlyphForEveryLatin1Code) {
    GLTestWindow window;
    ASSERT_TRUE(window.isOpen());
    for (const FontDef& def : kFontCatalogue) {
        SCOPED_TRACE(def.name);
        AngelFont font(fontPath(def));
        // Line height must lie between pixelSize and twice pixelSize, so a pixelSize of 20 allows
        // 20 to 40.
        EXPECT_GE(font.getLineHeight(), def.pixelSize);
        EXPECT_LE(font.getLineHeight(), 2 * def.pixelSize);
        ASSERT_GE(font.getPageCount(), 1u);
        for (size_t p = 0; p < font.getPageCount(); ++p) {
            ASSERT_NE(font.getPage(p), nullptr);
            EXPECT_GT(font.getPage(p)->getWidth(), 0) << "page " << p << " did not decode";
            EXPECT_LE(font.getPage(p)->getWidth(), 512);
            EXPECT_LE(font.getPage(p)->getHeight(), 512);
        }
        // Every code that isFontCode accepts must measure wider than zero and have a glyph, even
        // one with no drawn area.
        for (int code = 0; code < 256; ++code) {
            if (!isFontCode(code)) continue;
            EXPECT_GT(font.getTextWidth(std::string(1, char(code))), 0) << "code " << code;
            const Glyph* g = font.findGlyph(uint32_t(code));
            ASSERT_NE(g, nullptr) << "code " << code;
            // A glyph of zero width or height has no pixels to inspect, so only its advance was
            // tested above.
            if (g->width == 0 || g->height == 0) continue;
            // The page index is bounds-checked before getPage, and the rectangle is checked
            // against that page before anyInk reads pixels.
            ASSERT_LT(size_t(g->page), font.getPageCount());
            const Texture* page = font.getPage(size_t(g->page));
            ASSERT_TRUE(g->x >= 0 && g->y >= 0 && g->x + g->width <= page->getWidth() &&
                        g->y + g->height <= page->getHeight())
                << "code " << code << " lies outside its page";
            EXPECT_TRUE(anyInk(*page->getImage(), *g)) << "code " << code << " points at an empty area";
        }
    }
}

TEST(GeneratedFonts, TintedFontsHaveGreyPagesAndColouredFontsRGBAPages) {
    for (const FontDef& def : kFontCatalogue) {
        SCOPED_TRACE(def.name);
        const std::string page0 = generatedContentRoot() + "/fonts/" + def.name + "_0.png";
        bool ok = false;
        const std::string png = readWholeFile(page0, &ok);
        ASSERT_TRUE(ok && png.size() > 26) << page0;
        // Bytes 1 to 3 of the PNG signature spell "PNG".
        ASSERT_EQ(png.compare(1, 3, "PNG"), 0);
        // IHDR: bit depth at byte 24, colour type at byte 25.
        EXPECT_EQ(int(png[24]), 8);
        // In PNG, colour type 0 is greyscale and 6 is RGBA, so tinted fonts carry only intensity
        // and coloured fonts carry full colour.
        EXPECT_EQ(int(png[25]), def.tinted ? 0 : 6);
        // The page reference in the description must name this file.
        const std::string fnt = readWholeFile(generatedContentRoot() + "/fonts/" + def.name + ".fnt");
        // The page reference is searched for as literal text in the .fnt file, in the form
        // file="name_0.png".
        EXPECT_NE(fnt.find(std::string("file=\"") + def.name + "_0.png\""), std::string::npos);
    }
}

// Normal and over glyphs must match in advance, vertical offset and size, so swapping fonts on
// hover shifts nothing.
TEST(GeneratedFonts, MainMenuLabelsDoNotMoveWhenLit) {
    GLTestWindow window;
    ASSERT_TRUE(window.isOpen());
    AngelFont normal(generatedContentRoot() + "/fonts/MMNormal.fnt");
    AngelFont over(generatedContentRoot() + "/fonts/MMOver.fnt");
    ASSERT_GT(normal.getLineHeight(), 0);
    EXPECT_EQ(normal.getLineHeight(), over.getLineHeight());
    // Codes below 32 are skipped here.
    for (int code = 32; code < 256; ++code) {
        if (!isFontCode(code)) continue;
        const Glyph* a = normal.findGlyph(uint32_t(code));
        const Glyph* b = over.findGlyph(uint32_t(code));
        ASSERT_TRUE(a && b) << code;
        EXPECT_EQ(a->advance(), b->advance()) << code;
        EXPECT_EQ(a->yoffset, b->yoffset) << code;
        EXPECT_EQ(a->width, b->width) << code;
        EXPECT_EQ(a->height, b->height) << code;
    }
    // Also compares a whole label's width, to catch spacing that the per-glyph checks could miss.
    EXPECT_EQ(normal.getTextWidth(std::string("New Game")), over.getTextWidth(std::string("New Game")));
}
