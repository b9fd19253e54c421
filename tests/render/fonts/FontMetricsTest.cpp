#include <gtest/gtest.h>

#include <vector>

#include "engine/render/AngelFont.h"
#include "engine/render/TextEncoding.h"
#include "tests/render/fonts/FontFiles.h"

namespace {

// Its page file is never written, so the font measures without a GL context.
std::string writeMetricsFont(const TempDir& dir, const std::vector<KerningSpec>& extraKernings = {}) {
    std::vector<KerningSpec> kernings = {{'A', 'B', -2}};
    kernings.insert(kernings.end(), extraKernings.begin(), extraKernings.end());
    return writeText(dir, "metrics.fnt", fontXml(20, {"missing.png"},
                                            {{'A', 0, 0, 8, 12, 1, 2, 10, 0},
                                             {'B', 8, 0, 8, 12, 0, 2, 8, 0},
                                             {'Z', 0, 0, 6, 12, 0, 2, 6, 0},
                                             {'o', 0, 0, 5, 12, 0, 2, 5, 0},
                                             {0xEB, 0, 0, 7, 12, 0, 2, 7, 0},
                                             {0x100, 0, 0, 4, 12, 0, 2, 4, 0}},
                                            kernings));
}

TEST(FontMetrics, WidthSumsAdvancesAndKerningOverEveryLine) {
    TempDir dir{"cv-fonts"};
    AngelFont font(writeMetricsFont(dir));
    ASSERT_EQ(font.getGlyphCount(), 6u);
    EXPECT_EQ(font.getLineHeight(), 20);
    // advance(A) = 10 (its x offset of 1 only places its picture), advance(B) = 8,
    // kerning A->B = -2.
    const struct {
        const char* text;
        int width;
    } cases[] = {
        {"", 0},
        {"A", 10},
        {"AB", 16},
        {"BA", 18},
        {"AAB", 26},
        {"A\nB", 18},        // a line feed breaks the pair and the width keeps adding
        {"A\rB", 18},        // so does a carriage return
        {"AxB", 18},         // a code without a glyph is skipped and breaks the pair
        {"Zo\xC3\xAB", 18},  // UTF-8 e with diaeresis is one code
        {"Zo\xEB", 18},      // a lone Latin-1 byte still finds its glyph
        {"Zo\xC3", 11},      // a cut-off sequence reads as Latin-1, here without a glyph
        {"A\xF0\x9F\x98\x80" "B", 18},  // a code above 16 bits has no glyph
        {"A\xC4\x80", 14},   // a two-byte code above 255 finds its glyph
    };
    for (const auto& c : cases) EXPECT_EQ(font.getTextWidth(std::string(c.text)), c.width) << c.text;

    EXPECT_EQ(font.getTextWidth(std::u16string(u"AB")), 16);
    EXPECT_EQ(font.getTextWidth(std::u16string(u"A\nB")), 18);
    EXPECT_EQ(font.getTextWidth(std::u16string(u"Zo\u00EB")), 18);
    EXPECT_EQ(font.getTextWidth(utf8ToFontCodes("Zo\xC3\xAB")), 18);
    // Measuring never adds records for the codes it did not find.
    EXPECT_EQ(font.getGlyphCount(), 6u);
}

TEST(FontMetrics, OutOfRangeEntriesNeverReachTheTable) {
    TempDir dir{"cv-fonts"};
    const std::string fnt =
        fontXml(20, {"missing.png"},
                {{'A', 0, 0, 8, 12, 1, 2, 10, 0},
                 {'B', 8, 0, 8, 12, 0, 2, 8, 0},
                 {-1, 0, 0, 8, 12, 0, 0, 50, 0},
                 {0x10000 + 'A', 0, 0, 8, 12, 0, 0, 100, 0},  // must not alias 'A'
                 {'C', 0, 0, 8, 12, 0, 0, 7, 3},               // no page 3
                 {'D', 0, 0, 8, 12, 0, 0, 7, -1}},
                {{'A', 'B', -2}, {'A', 256, 40}, {'A', -1, 40}, {-1, 'B', 40}, {0x10000 + 'A', 'B', 40},
                 {'Q', 'B', 40}, {'B', 'A', 70000}});
    AngelFont font(writeText(dir, "ranges.fnt", fnt));
    EXPECT_EQ(font.getGlyphCount(), 2u);
    EXPECT_EQ(font.getTextWidth(std::string("A")), 10);
    EXPECT_EQ(font.getTextWidth(std::string("AB")), 16);
    EXPECT_EQ(font.getTextWidth(std::string("CD")), 0);
    // Amounts beyond 16 bits saturate rather than wrap to the opposite sign.
    EXPECT_EQ(font.getTextWidth(std::string("BA")), 18 + 32767);
    EXPECT_EQ(font.findGlyph('Q'), nullptr);
}

TEST(FontMetrics, MissingOrMalformedDescriptionsGiveAnEmptyFont) {
    TempDir dir{"cv-fonts"};
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"empty.fnt", ""},
        {"truncated.fnt", "<?xml version=\"1.0\"?><font><common lineHeight=\"20\"/><chars><char id=\"65\" "},
        {"otherroot.fnt", "<notfont><common lineHeight=\"20\"/><chars><char id=\"65\" xadvance=\"9\"/></chars>"
                          "</notfont>"},
        {"binary.fnt", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"nochars.fnt", "<font><common lineHeight=\"20\"/><pages/></font>"},
        {"nopages.fnt", "<font><common lineHeight=\"20\"/><chars><char id=\"65\" xadvance=\"9\"/></chars></font>"},
    };
    for (const auto& c : cases) {
        AngelFont font(writeText(dir, c.name, c.content));
        EXPECT_EQ(font.getGlyphCount(), 0u) << c.name;
        EXPECT_EQ(font.getTextWidth(std::string("AB")), 0) << c.name;
    }
    AngelFont missing(dir.at("nowhere.fnt"));
    EXPECT_EQ(missing.getLineHeight(), 0);
    EXPECT_EQ(missing.getPageCount(), 0u);
    EXPECT_EQ(missing.getTextWidth(std::string("AB")), 0);
}

TEST(FontMetrics, ReloadReplacesTheOldContents) {
    TempDir dir{"cv-fonts"};
    const std::string path = writeMetricsFont(dir);
    AngelFont font(path);
    ASSERT_EQ(font.getTextWidth(std::string("AB")), 16);
    writeText(dir, "metrics.fnt", fontXml(30, {"missing.png"}, {{'B', 0, 0, 8, 12, 0, 0, 4, 0}}));
    font.load();
    EXPECT_EQ(font.getLineHeight(), 30);
    EXPECT_EQ(font.getGlyphCount(), 1u);
    EXPECT_EQ(font.getTextWidth(std::string("AB")), 4);
}

TEST(TextEncoding, InvalidBytesFallBackToLatin1WithoutOverreading) {
    const struct {
        std::string bytes;
        std::vector<uint32_t> codes;
    } cases[] = {
        {"Zo\xC3\xAB", {'Z', 'o', 0xEB}},
        {"\xE2\x82\xAC", {0x20AC}},
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"\xFF" "a", {0xFF, 'a'}},
        {"\xC0\xAF", {0xC0, 0xAF}},              // overlong slash
        {"\xED\xA0\x80", {0xED, 0xA0, 0x80}},    // lone surrogate
        {"\xE2\x82", {0xE2, 0x82}},              // cut off at the end
        {"\xC3" "A", {0xC3, 'A'}},               // missing continuation
        {std::string("a\0b", 3), {'a', 0, 'b'}},
    };
    for (const auto& c : cases) {
        std::vector<uint32_t> got;
        const char* pos = c.bytes.data();
        const char* end = pos + c.bytes.size();
        while (pos < end) got.push_back(nextTextCode(pos, end));
        EXPECT_EQ(got, c.codes);
        EXPECT_EQ(pos, end);
    }
    EXPECT_EQ(utf8ToFontCodes("A\xF0\x9F\x98\x80\xC3\xAB"), std::u16string(u"A\u00EB"));
}

}  // namespace
