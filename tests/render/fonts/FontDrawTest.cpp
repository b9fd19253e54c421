// Fonts drawn in a real window and into software images.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/render/AngelFont.h"
#include "engine/render/GLGraphics.h"
#include "engine/render/ImageGraphics.h"
#include "engine/render/SDLSurfaceImage.h"
#include "engine/render/Texture.h"
#include "tests/render/fonts/FontFiles.h"
#include "tests/support/GLTestWindow.h"
#include "tests/support/PixelCheck.h"

namespace {

const Color kBlack(0, 0, 0, 0);
const Color kRed(255, 0, 0);

// Page 0, grey 32 x 8: 'A' solid at x 0..3, 'B' half grey at 8..11, e-diaeresis
// solid at 16..19, each 4 high. Page 1, RGBA 16 x 8: 'C' is (200, 100, 50) at
// 0..3, 'D' fully transparent at 8..11. Gaps keep filtering from bleeding.
// Every glyph sits 2 below the pen; A and B advance 10, with A->B kerned by -2.
class FontDrawTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { window = new GLTestWindow(256, 128); }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(window->isOpen());
        g.initialise(window->width, window->height, 1000);
        g.clear();

        std::vector<uint8_t> greys(32 * 8, 0);
        std::vector<Color> colours(16 * 8, Color(0, 0, 0, 0));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                greys[size_t(y * 32 + x)] = 255;
                greys[size_t(y * 32 + 8 + x)] = 128;
                greys[size_t(y * 32 + 16 + x)] = 255;
                colours[size_t(y * 16 + x)] = Color(200, 100, 50, 255);
            }
        ASSERT_TRUE(writeGreyBmp(dir.at("grey.bmp"), 32, 8, greys));
        ASSERT_TRUE(writeRgbaPng(dir.at("colour.png"), 16, 8, colours));
        font.reset(new AngelFont(writeText(dir, "draw.fnt", fontXml(12, {"grey.bmp", "colour.png"},
                                                               {{'A', 0, 0, 4, 4, 0, 2, 10, 0},
                                                                {'B', 8, 0, 4, 4, 0, 2, 10, 0},
                                                                {0xEB, 16, 0, 4, 4, 0, 2, 6, 0},
                                                                {'C', 0, 0, 4, 4, 0, 2, 10, 1},
                                                                {'D', 8, 0, 4, 4, 0, 2, 10, 1}},
                                                               {{'A', 'B', -2}}))));
        ASSERT_EQ(font->getPageCount(), 2u);
        ASSERT_NE(font->getPage(0), nullptr);
        ASSERT_NE(font->getPage(1), nullptr);
    }

    Color at(int x, int y) const { return window->readPixel(x, y); }

    static GLTestWindow* window;
    GLGraphics g;
    TempDir dir{"cv-fonts"};
    std::unique_ptr<AngelFont> font;
};

GLTestWindow* FontDrawTest::window = nullptr;

// Catches pages uploaded without the grey-to-alpha filter (a grey square
// instead of a tinted glyph), colour pages filtered as if grey, and tints lost.
TEST_F(FontDrawTest, GreyPagesTakeTheColourAndColourPagesAreMultipliedByIt) {
    const Color blue(0, 0, 255);
    g.fillRect(0, 0, window->width, window->height, blue);
    font->drawString(g, 10, 20, "A", kRed);
    font->drawString(g, 40, 20, "B", kRed);
    font->drawString(g, 70, 20, "CD", Color(128, 255, 255));
    EXPECT_TRUE(colourIs(at(11, 23), kRed, 2));
    EXPECT_TRUE(colourIs(at(41, 23), Color(128, 0, 127), 3));  // half alpha over the blue
    EXPECT_TRUE(colourIs(at(71, 23), Color(100, 100, 50), 3));
    EXPECT_TRUE(colourIs(at(81, 23), blue, 0));  // 'D' is transparent
    EXPECT_TRUE(colourIs(at(11, 21), blue, 0));  // the glyph sits below the pen
}

// Catches kerning applied on the wrong side, line feeds that do not return to
// x, carriage returns that move the pen, and UTF-8 drawn byte by byte.
TEST_F(FontDrawTest, ThePenFollowsAdvancesKerningLineFeedsAndUtf8) {
    font->drawString(g, 10, 20, "AB", kRed);  // B at 10 + 10 - 2
    EXPECT_TRUE(colourIs(at(11, 23), kRed, 2));
    EXPECT_TRUE(colourIs(at(17, 23), kBlack, 0));
    EXPECT_TRUE(colourIs(at(19, 23), Color(128, 0, 0), 3));

    font->drawString(g, 40, 20, "A\nA\rB", kRed);  // second line at y + 12; no kerning after \r
    EXPECT_TRUE(colourIs(at(41, 23), kRed, 2));
    EXPECT_TRUE(colourIs(at(41, 35), kRed, 2));
    EXPECT_TRUE(colourIs(at(51, 35), Color(128, 0, 0), 3));
    EXPECT_TRUE(colourIs(at(49, 35), kBlack, 0));

    font->drawString(g, 80, 20, "\xC3\xAB" "A", kRed);  // e-diaeresis advances 6
    EXPECT_TRUE(colourIs(at(81, 23), kRed, 2));
    EXPECT_TRUE(colourIs(at(87, 23), kRed, 2));
    EXPECT_EQ(font->getTextWidth(std::string("\xC3\xAB" "A")), 16);
}

// Catches a bottom alignment that ignores the line count and a page lost when
// the GL textures are rebuilt.
TEST_F(FontDrawTest, TextInRectAfterTheTexturesAreRebuilt) {
    font->release();
    font->restore();
    g.clear();
    // Two lines, 24 high, at the bottom of a 60 high box: tops at 36 and 48.
    font->drawTextInRect(g, Rect(100, 0, 40, 60), "A\nA", kRed, 1, 4, false);
    EXPECT_TRUE(colourIs(at(131, 36 + 2 + 1), kRed, 2));  // right aligned: 100 + 40 - 10 = 130
    EXPECT_TRUE(colourIs(at(131, 48 + 2 + 1), kRed, 2));
    EXPECT_TRUE(colourIs(at(131, 36), kBlack, 0));
}

// Catches the colour being applied to image targets and the blend flag lost.
TEST_F(FontDrawTest, DrawingIntoAnImageCopiesThePagePixels) {
    SDLSurfaceImage picture(64, 32);
    picture.getGraphics()->fillRect(0, 0, 64, 32, Color(0, 0, 255, 255));
    font->drawString(*picture.getGraphics(), 2, 4, "AB", kRed, false);
    EXPECT_TRUE(colourIs(picture.getPixel(3, 7), Color(255, 255, 255, 255), 0, true));
    EXPECT_TRUE(colourIs(picture.getPixel(11, 7), Color(255, 255, 255, 128), 1, true));  // replaced, not mixed
    EXPECT_TRUE(colourIs(picture.getPixel(3, 5), Color(0, 0, 255, 255), 0, true));

    font->drawString(*picture.getGraphics(), 2, 20, "BC", kRed, true);
    const Color mixed = picture.getPixel(3, 23);
    EXPECT_TRUE(colourIs(mixed, Color(128, 128, 255, 255), 3)) << int(mixed.r);  // half white over blue
    EXPECT_TRUE(colourIs(picture.getPixel(13, 23), Color(200, 100, 50), 0));
}

}  // namespace
