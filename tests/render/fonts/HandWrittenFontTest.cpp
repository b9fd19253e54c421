// A BMFont description written by hand the way common bitmap-font tools write
// them (tests/data/other/harbour.fnt): glyph offsets on both sides, two pages.
// Our generator always writes x offset 0, so only such a file catches a reader
// that misplaces glyphs or mismeasures text with offsets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/AngelFont.h"
#include "engine/render/GLGraphics.h"
#include "engine/render/ImageGraphics.h"
#include "engine/render/SDLSurfaceImage.h"
#include "tests/support/GLTestWindow.h"
#include "tests/support/TempDir.h"

namespace {

std::string harbourFont() {
    const char* data = std::getenv("CV_TEST_DATA");
    const std::string root = data ? std::string(data)
                                  : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().string() +
                                        "/data";
    return root + "/other/harbour.fnt";
}

bool isColour(const Color& got, const Color& want) {
    return std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 && std::abs(got.b - want.b) <= 2;
}

const Color kWhite(255, 255, 255), kBlack(0, 0, 0), kRed(200, 40, 30);

// "ABC" at pen (20, 30): A (3 x 6, offset 2, 1) covers x 22..24, y 31..36 and
// advances 7; kerning A->B -1 puts the pen at 26, so B (4 x 6, offset -1, 3)
// covers x 25..28, y 33..38 and advances 6; C (5 x 6 on page 1, offset 3, 0)
// covers x 35..39, y 30..35. Width 7 - 1 + 6 + 9 = 21.
const struct {
    int x, y;
    Color want;
} kProbes[] = {
    {20, 31, kBlack}, {22, 31, kWhite}, {24, 36, kWhite}, {24, 30, kBlack},
    {25, 33, kWhite}, {28, 38, kWhite}, {28, 32, kBlack}, {29, 35, kBlack},
    {34, 32, kBlack}, {35, 30, kRed},   {39, 35, kRed},   {40, 32, kBlack},
};

TEST(HandWrittenFontTest, OffsetsPlaceGlyphsWithoutChangingTheAdvance) {
    AngelFont font(harbourFont());
    ASSERT_EQ(font.getPageCount(), 2u);
    ASSERT_NE(font.getPage(0), nullptr);
    ASSERT_NE(font.getPage(1), nullptr);
    EXPECT_EQ(font.getGlyphCount(), 4u);
    EXPECT_EQ(font.getLineHeight(), 9);
    EXPECT_EQ(font.getTextWidth(std::string("ABC")), 21);
    EXPECT_EQ(font.getTextWidth(std::string("A B")), 7 + 4 + 6);
    EXPECT_EQ(font.getTextWidth(std::u16string(u"CA")), 16);

    // Into a software image: the same placement, page pixels copied.
    SDLSurfaceImage picture(64, 48);
    picture.getGraphics()->fillRect(0, 0, 64, 48, Color(0, 0, 0, 255));
    font.drawString(*picture.getGraphics(), 20, 30, "ABC", Color::white, true);
    for (const auto& p : kProbes)
        EXPECT_TRUE(isColour(picture.getPixel(p.x, p.y), p.want)) << "image " << p.x << "," << p.y;
}

// Made on a case-blind system: the description names its pages in other case
// than the files in the folder.
TEST(HandWrittenFontTest, PagesNamedInOtherCaseLoadFromAFolder) {
    TempDir dir{"cv-fonts"};
    std::string description;
    {
        std::ifstream in(harbourFont(), std::ios::binary);
        description.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_NE(description.find("harbour_1.png"), std::string::npos);
    const std::string folder = harbourFont().substr(0, harbourFont().rfind('/') + 1);
    std::filesystem::create_directories(dir.at("Fonts"));
    std::filesystem::copy_file(folder + "harbour_0.png", dir.at("Fonts/HARBOUR_0.png"));
    std::filesystem::copy_file(folder + "harbour_1.png", dir.at("Fonts/Harbour_1.PNG"));
    std::ofstream(dir.at("Fonts/Harbour.FNT"), std::ios::binary) << description;

    AngelFont font(dir.at("fonts/harbour.fnt"));
    ASSERT_EQ(font.getPageCount(), 2u);
    EXPECT_NE(font.getPage(0), nullptr);
    EXPECT_NE(font.getPage(1), nullptr);
    EXPECT_EQ(font.getTextWidth(std::string("ABC")), 21);
}

TEST(HandWrittenFontTest, DrawnOnScreenWhereTheOffsetsSay) {
    GLTestWindow window(128, 64);
    ASSERT_TRUE(window.isOpen());
    GLGraphics graphics;
    graphics.initialise(window.width, window.height, 1000);
    graphics.clear();
    AngelFont font(harbourFont());
    font.drawString(graphics, 20, 30, "ABC", Color::white);
    for (const auto& p : kProbes)
        EXPECT_TRUE(isColour(window.readPixel(p.x, p.y), p.want)) << "screen " << p.x << "," << p.y;

    // Right alignment measures with the same advances: the pen starts at
    // 20 + 40 - 21 = 39, so C covers x 54..58.
    graphics.clear();
    font.drawTextInRect(graphics, Rect(20, 10, 40, 20), "ABC", Color::white, 1, 0, false);
    EXPECT_TRUE(isColour(window.readPixel(54, 12), kRed));
    EXPECT_TRUE(isColour(window.readPixel(58, 12), kRed));
    EXPECT_TRUE(isColour(window.readPixel(59, 12), kBlack));
}

}  // namespace
