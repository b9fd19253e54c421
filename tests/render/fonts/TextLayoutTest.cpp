/*
 * Exercises Font's line wrapping and rectangle layout through FixedFont, which records each
 * drawString call instead of drawing. Wrap results are compared as text for both string types.
 * Layout is checked through the recorded position of each line, on screen and image targets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/GLGraphics.h"
#include "engine/render/ImageGraphics.h"

namespace {

// Every character 10 wide, lines 20 high; records what it is asked to draw.
class FixedFont final : public Font {
public:
    // The layout code steps down by lineHeight between lines, which is why the second line always
    // lands 20 below the first.
    FixedFont() { lineHeight = 20; }

    // One recorded draw. For image targets blend is the caller's flag; screen draws record true.
    struct Call {
        int x, y;
        std::string text;
        bool blend;
    };
    std::vector<Call> calls;

    void load() override {}
    int getTextWidth(const std::string& text) override { return 10 * int(text.size()); }
    int getTextWidth(const std::u16string& text) override { return 10 * int(text.size()); }
    void drawString(ImageGraphics&, int x, int y, const std::string& text, const Color&, bool blend) override {
        calls.push_back({x, y, text, blend});
    }
    void drawString(Graphics&, int x, int y, const std::string& text, const Color&) override {
        calls.push_back({x, y, text, true});
    }
    void restore() override {}
    void release() override {}
};

// An image target whose operations do nothing, so that the image overload of drawTextInRect can be
// called.
class NullImageGraphics final : public ImageGraphics {
public:
    void fillRect(int, int, int, int, const Color&) override {}
    void drawImage(int, int, Image*, const RectF&, bool) override {}
    void combineChannels(float, float, Image*, const RectF&, bool, bool, bool, bool, bool, bool) override {}
    void multiplyChannels(float, float, Image*, const RectF&, bool, bool, bool, bool) override {}
};

// A line keeps taking words while its width stays at or below maxWidth. For example, "aa bb" is 50
// wide, so it fits at 50 but not at 49. A wider word is never split, and a width of zero or less
// gives one word per line.
TEST(WrapText, BreaksAtSpacesAndLeavesLongWordsWhole) {
    const struct {
        const char* text;
        int maxWidth;
        const char* wrapped;
    } cases[] = {
        {"aa bb cc", 50, "aa bb\ncc"},  // "aa bb" fits exactly
        {"aa bb cc", 49, "aa\nbb\ncc"},
        {"aa bb cc", 80, "aa bb cc"},
        {"unbreakableword", 30, "unbreakableword"},
        {"aa unbreakableword cc", 50, "aa\nunbreakableword\ncc"},
        {"aa bb", 0, "aa\nbb"},
        {"aa bb", -5, "aa\nbb"},  // a negative width still ends, one word a line
        {"", 10, ""},
        {"aa  bb", 40, "aa \nbb"},  // the empty word between two spaces stays on the first line
    };
    FixedFont font;
    for (const auto& c : cases) {
        // Starting from a non-empty result checks that the output is replaced, not appended to.
        std::string result = "stale";
        font.wrapText(c.text, result, c.maxWidth);
        EXPECT_EQ(result, c.wrapped) << '"' << c.text << "\" in " << c.maxWidth;

        std::u16string wide;
        // Widens each ASCII byte to one char16_t, so the result narrows back for the same
        // comparison.
        font.wrapText(std::u16string(c.text, c.text + std::string(c.text).size()), wide, c.maxWidth);
        EXPECT_EQ(std::string(wide.begin(), wide.end()), c.wrapped) << "wide " << c.text;
    }
    // Input and output may be the same string.
    std::string same = "aa bb cc";
    font.wrapText(same, same, 50);
    EXPECT_EQ(same, "aa bb\ncc");
}

TEST(TextInRect, AlignsEveryLineInsideTheRectangle) {
    // Two lines of 20 pixels each, 40 in all, in a 200 by 100 box at (100, 50).
    const Rect rect(100, 50, 200, 100);
    const struct {
        // As used here, hAlign is 0 left, 1 right, 2 centre; vAlign is 0 top, 2 middle, 4 bottom.
        int hAlign, vAlign;
        int x, firstY;
    } cases[] = {
        {0, 0, 100, 50},
        {1, 0, 280, 50},   // right: 100 + 200 - 20
        {2, 0, 190, 50},   // centre: 100 + (200 - 20) / 2
        {0, 2, 100, 80},   // middle: 50 + (100 - 40) / 2
        {0, 4, 100, 110},  // bottom: the last line's top is 150 - 20
        {2, 4, 190, 110},
        {7, 3, 100, 50},   // unknown codes align left and top
    };
    GLGraphics screen;  // never touched: the font only records
    NullImageGraphics picture;
    for (const auto& c : cases) {
        // Both overloads must place lines alike; only the image one is passed blend false.
        for (bool toImage : {false, true}) {
            FixedFont font;
            if (toImage)
                font.drawTextInRect(picture, rect, "ab\ncd", Color::white, c.hAlign, c.vAlign, false, false);
            else
                font.drawTextInRect(screen, rect, "ab\ncd", Color::white, c.hAlign, c.vAlign, false);
            ASSERT_EQ(font.calls.size(), 2u);
            EXPECT_EQ(font.calls[0].text, "ab");
            EXPECT_EQ(font.calls[1].text, "cd");
            EXPECT_EQ(font.calls[0].x, c.x) << c.hAlign << "/" << c.vAlign;
            EXPECT_EQ(font.calls[0].y, c.firstY) << c.hAlign << "/" << c.vAlign;
            EXPECT_EQ(font.calls[1].y, c.firstY + 20) << c.hAlign << "/" << c.vAlign;
            EXPECT_EQ(font.calls[0].blend, !toImage);
        }
    }
}

// At width 50, "aa bb" (50 wide) right-aligns at x 0 and "cc" (20 wide) at 50 - 20 = 30. Bottom
// alignment puts the two-line block's top at 100 - 40 = 60.
TEST(TextInRect, WrapsToTheRectangleWidthAndAlignsEachLineByItsOwnWidth) {
    GLGraphics screen;
    FixedFont font;
    font.drawTextInRect(screen, Rect(0, 0, 50, 100), "aa bb cc", Color::white, 1, 4, true);
    ASSERT_EQ(font.calls.size(), 2u);
    EXPECT_EQ(font.calls[0].text, "aa bb");
    EXPECT_EQ(font.calls[0].x, 0);
    EXPECT_EQ(font.calls[0].y, 60);
    EXPECT_EQ(font.calls[1].text, "cc");
    EXPECT_EQ(font.calls[1].x, 30);
    EXPECT_EQ(font.calls[1].y, 80);

    // Without wrapping the text stays one line, overflowing to the left.
    font.calls.clear();
    font.drawTextInRect(screen, Rect(0, 0, 50, 100), "aa bb cc", Color::white, 1, 0, false);
    ASSERT_EQ(font.calls.size(), 1u);
    // Unwrapped, the line is 80 wide, so right alignment starts it at 50 - 80.
    EXPECT_EQ(font.calls[0].x, -30);
}

}  // namespace
