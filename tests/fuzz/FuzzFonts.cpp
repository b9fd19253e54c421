/*
 * Fuzzes the bitmap font reader: each test gets a scratch folder with two generated BMP pages, a
 * generated description and a hand-written font from the seeds. The first test damages
 * descriptions, the second the page files, and every font loaded goes through exercise, which
 * measures, wraps and draws on the GL screen and a software image, then releases and restores it.
 * Passing means no crash and enough iterations inside the time limit.
 */
#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/AngelFont.h"
#include "engine/render/GLGraphics.h"
#include "engine/render/ImageGraphics.h"
#include "engine/render/SDLSurfaceImage.h"
#include "tests/fuzz/FuzzSeeds.h"
#include "tests/support/GLTestWindow.h"
#include "tests/support/Mutator.h"
#include "tests/support/TempDir.h"

namespace {

// Texture loading logs a line per texture; thousands of fonts would bury the
// test report, so standard output is parked for the loop.
class QuietStdout {
public:
    // Flushing first sends already buffered text to the real output; if /dev/null cannot be
    // opened, output simply stays put.
    QuietStdout() {
        std::fflush(stdout);
        saved = dup(STDOUT_FILENO);
        if (FILE* sink = std::fopen("/dev/null", "w")) {
            dup2(fileno(sink), STDOUT_FILENO);
            std::fclose(sink);
        }
    }
    // Flushing before the swap back keeps text written in the loop from surfacing afterwards.
    ~QuietStdout() {
        std::fflush(stdout);
        if (saved >= 0) {
            dup2(saved, STDOUT_FILENO);
            close(saved);
        }
    }

private:
    int saved = -1;
};

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncation keeps a shorter mutation from inheriting the tail of a longer one.
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// An 8-bit grey page and a 24-bit colour page, 64 x 64, with some ink.
void writePages(const std::string& dir) {
    SDL_Surface* grey = SDL_CreateRGBSurface(SDL_SWSURFACE, 64, 64, 8, 0, 0, 0, 0);
    SDL_Color palette[256];
    for (int i = 0; i < 256; ++i) palette[i] = SDL_Color{Uint8(i), Uint8(i), Uint8(i), 0};
    SDL_SetColors(grey, palette, 0, 256);
    // Rows go through pitch because a row may be wider than 64 bytes; x * 4 + y wraps in Uint8, so
    // 63 * 4 + 63 = 315 stores 59.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) static_cast<Uint8*>(grey->pixels)[y * grey->pitch + x] = Uint8(x * 4 + y);
    SDL_SaveBMP(grey, (dir + "/grey.bmp").c_str());
    SDL_FreeSurface(grey);

    SDL_Surface* colour = SDL_CreateRGBSurface(SDL_SWSURFACE, 64, 64, 32, 0xFF, 0xFF00, 0xFF0000, 0);
    SDL_FillRect(colour, nullptr, SDL_MapRGB(colour->format, 200, 120, 40));
    SDL_SaveBMP(colour, (dir + "/colour.bmp").c_str());
    SDL_FreeSurface(colour);
}

std::string seedFont() {
    std::string xml =
        "<?xml version=\"1.0\"?>\n<font>\n  <info face=\"Fuzz\" size=\"12\"/>\n"
        "  <common lineHeight=\"14\" base=\"11\" pages=\"2\"/>\n"
        "  <pages>\n    <page id=\"0\" file=\"grey.bmp\"/>\n    <page id=\"1\" file=\"colour.bmp\"/>\n  </pages>\n"
        "  <chars count=\"40\">\n";
    for (int i = 0; i < 40; ++i) {
        // The first 30 ids run up from 'A'; the last ten are 0xE0 + 30 to 0xE0 + 39, i.e. 254 to
        // 263, so ids cross 255.
        const int id = i < 30 ? 'A' + i : 0xE0 + i;
        // Glyphs sit on an 8-column grid of 8 x 10 cells (i = 39 gives x 56, y 40), xoffset cycles
        // -1, 0, 1 and pages alternate 0 and 1.
        xml += "    <char id=\"" + std::to_string(id) + "\" x=\"" + std::to_string((i % 8) * 8) + "\" y=\"" +
               std::to_string((i / 8) * 10) + "\" width=\"7\" height=\"9\" xoffset=\"" + std::to_string(i % 3 - 1) +
               "\" yoffset=\"2\" xadvance=\"8\" page=\"" + std::to_string(i % 2) + "\"/>\n";
    }
    xml += "    <char id=\"32\" x=\"0\" y=\"0\" width=\"0\" height=\"0\" xoffset=\"0\" yoffset=\"0\" xadvance=\"4\" "
           "page=\"0\"/>\n  </chars>\n  <kernings count=\"3\">\n"
           "    <kerning first=\"65\" second=\"66\" amount=\"-2\"/>\n"
           "    <kerning first=\"66\" second=\"225\" amount=\"1\"/>\n"
           "    <kerning first=\"230\" second=\"65\" amount=\"-1\"/>\n  </kernings>\n</font>\n";
    return xml;
}

// Empty, non-numeric and exponent forms sit beside the out-of-range numbers so malformed
// conversions are reached too.
const char* const kExtremes[] = {"-1", "0", "65535", "65536", "-65536", "256", "2147483647", "-2147483648",
                                 "99999999999999999999", "", "x", "1e9", "-0", "+7"};

// Swaps one number of the document for an extreme value: ids, pages, sizes and
// kerning codes are where a font reader indexes memory.
void plantExtremeNumber(Mutator& m, std::vector<uint8_t>& bytes) {
    std::vector<size_t> starts;
    // A digit counts as a start only after a quote or at byte 0, so each pick begins an attribute
    // value.
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] >= '0' && bytes[i] <= '9' && (i == 0 || bytes[i - 1] == '"')) starts.push_back(i);
    if (starts.empty()) return;
    const size_t at = starts[m.below(uint32_t(starts.size()))];
    size_t end = at;
    while (end < bytes.size() && bytes[end] >= '0' && bytes[end] <= '9') ++end;
    const std::string value = kExtremes[m.below(sizeof kExtremes / sizeof kExtremes[0])];
    bytes.erase(bytes.begin() + long(at), bytes.begin() + long(end));
    // The whole digit run is replaced, so x="56" can become x="65536" or x=""; with no starts the
    // bytes stay as they were.
    bytes.insert(bytes.begin() + long(at), value.begin(), value.end());
}

// Line breaks, escaped non-ASCII byte runs, an empty string and a 306-character line for
// drawTextInRect to wrap.
const std::string kTexts[] = {
    "ABC DEF GHI", "A\nB\rC", "\xC3\xA0\xC3\xA1 \xC3\xA2", "\xFF\xFE\xC3", "\xF0\x9F\x98\x80 AB", "",
    std::string(300, 'A') + " " + std::string(5, 'B'),
};

// Measures and draws every way a screen would; `variant` picks the alignments.
void exercise(AngelFont& font, GLGraphics& screen, SDLSurfaceImage& picture, int variant) {
    ImageGraphics& image = *picture.getGraphics();
    for (const std::string& text : kTexts) {
        font.getTextWidth(text);
        font.drawString(screen, 3, 5, text, Color(200, 150, 100));
        font.drawString(image, -4, 7, text, Color::white, true);
    }
    // 0xD800 is a lone UTF-16 surrogate, so the wide paths meet text that cannot pair up.
    const char16_t wide[] = {u'A', u'B', 0xE1, 0xD800, 0xFFFF, 0};
    font.getTextWidth(std::u16string(wide));
    std::string wrapped;
    font.wrapText(kTexts[0], wrapped, 20);
    std::u16string wideWrapped;
    font.wrapText(std::u16string(u"AB CD EF"), wideWrapped, -3);
    // variant % 5 gives alignments 0 to 4; the second call mirrors them as 4 - align, pairing 1
    // with 3.
    const int align = variant % 5;
    font.drawTextInRect(screen, Rect(10, 10, 60, 40), kTexts[6], Color::white, align, align, true);
    font.drawTextInRect(image, Rect(-5, 50, 30, 10), kTexts[0], Color::white, align, 4 - align, true, false);
    // Release and restore run on every damaged font, not only on sound ones.
    font.release();
    font.restore();
}

// The hand-written font (offsets, two PNG pages) as another tool would write it.
const char* const kHarbourFiles[] = {"harbour.fnt", "harbour_0.png", "harbour_1.png"};

class FuzzFonts : public ::testing::Test {
protected:
    // One window for the suite: opening one per test is slow and, on a busy
    // display server, not always granted.
    static void SetUpTestSuite() { window = new GLTestWindow(128, 128); }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
    }

    // Each test starts from a fresh scratch folder, so pages damaged by one test never reach the
    // other.
    void SetUp() override {
        ASSERT_TRUE(window->isOpen());
        screen.initialise(window->width, window->height, 1000);
        scratch = TempDir::inMemory("cv-fuzz-fonts");
        dir = scratch->path();
        ASSERT_FALSE(dir.empty());
        writePages(dir);
        std::ofstream(dir + "/seed.fnt") << seedFont();
        for (const char* name : kHarbourFiles) writeBytes(dir + "/" + name, readSeed(std::string("other/") + name));
    }

    static GLTestWindow* window;
    GLGraphics screen;
    std::unique_ptr<TempDir> scratch;
    std::string dir;
};

GLTestWindow* FuzzFonts::window = nullptr;

TEST_F(FuzzFonts, DamagedDescriptionsLoadMeasureAndDrawWithoutCrashing) {
    {
        // Undamaged fonts must load fully first, 40 glyphs plus the space in the seed, so damaged
        // runs start from a working reader; the block closes them before the loop.
        AngelFont seed(dir + "/seed.fnt");
        ASSERT_EQ(seed.getGlyphCount(), 41u);
        ASSERT_NE(seed.getPage(0), nullptr);
        ASSERT_NE(seed.getPage(1), nullptr);
        AngelFont harbour(dir + "/harbour.fnt");
        ASSERT_EQ(harbour.getGlyphCount(), 4u);
        ASSERT_NE(harbour.getPage(1), nullptr);
    }
    const std::vector<std::vector<uint8_t>> originals = {readBytes(dir + "/seed.fnt"), readBytes(dir + "/harbour.fnt")};
    const std::string path = dir + "/damaged.fnt";
    SDLSurfaceImage picture(96, 64);
    Mutator m(Mutator::seed(4242));
    const int planned = Mutator::iterations(2500);
    const auto started = std::chrono::steady_clock::now();
    int iterations = 0;
    {
        QuietStdout quiet;
        for (; iterations < planned; ++iterations) {
            std::vector<uint8_t> bytes = originals[m.below(uint32_t(originals.size()))];
            // kind 0 only mutates bytes, kind 1 only plants one to four extreme numbers, kind 2
            // does both.
            const uint32_t kind = m.below(3);
            if (kind != 1) bytes = m.mutate(bytes);
            if (kind != 0)
                for (uint32_t k = 1 + m.below(4); k > 0; --k) plantExtremeNumber(m, bytes);
            writeBytes(path, bytes);
            AngelFont font(path);
            exercise(font, screen, picture, iterations);
            // Keep well inside the time a test run may take on a slow machine.
            if (!Mutator::iterationsAsked() && std::chrono::steady_clock::now() - started > std::chrono::seconds(8))
                break;
        }
    }
    // With the default plan at least 201 runs are needed; when 201 or fewer are planned, every one
    // must run.
    EXPECT_GT(iterations, std::min(planned - 1, 200));
}

TEST_F(FuzzFonts, DamagedPagesLoadMeasureAndDrawWithoutCrashing) {
    const char* const pages[] = {"grey.bmp", "colour.bmp", "harbour_0.png", "harbour_1.png"};
    std::vector<std::vector<uint8_t>> originals;
    for (const char* page : pages) originals.push_back(readBytes(dir + "/" + page));
    SDLSurfaceImage picture(96, 64);
    Mutator m(Mutator::seed(977));
    QuietStdout quiet;
    const int iterations = Mutator::iterations(150);
    for (int i = 0; i < iterations; ++i) {
        // All four pages are damaged afresh each round; even rounds load the harbour font, odd
        // ones the seed font.
        for (size_t p = 0; p < originals.size(); ++p) writeBytes(dir + "/" + pages[p], m.mutate(originals[p]));
        AngelFont font(dir + (i % 2 ? "/seed.fnt" : "/harbour.fnt"));
        exercise(font, screen, picture, i);
    }
}

}  // namespace
