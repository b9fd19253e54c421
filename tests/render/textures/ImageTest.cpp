// Software images: pixel access at every depth, drawing between images and the
// load-time filters. No window needed.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/BWImageFilter.h"
#include "engine/render/ImageGraphics.h"
#include "engine/render/IntensityAsAlphaImageFilter.h"
#include "engine/render/SDLSurfaceImage.h"

namespace {

// Formats a colour as "(r,g,b,a)". EXPECT_COLOR compares these strings, so a failure prints all
// four channels of both sides, and Color needs no equality operator or gtest printer.
std::string show(const Color& c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

#define EXPECT_COLOR(got, want) EXPECT_EQ(show(got), show(want))

// Builds a blank w x h image and fills all of it through the image's own graphics object. fillRect
// stores the colour's alpha as given rather than blending it (FillRectClipsToThePicture reads back
// alpha 4), so filling with alpha 0 gives a fully clear picture.
std::unique_ptr<SDLSurfaceImage> filled(int w, int h, const Color& c) {
    auto image = std::make_unique<SDLSurfaceImage>(w, h);
    image->getGraphics()->fillRect(0, 0, w, h, c);
    return image;
}

// Each case builds a 5 x 4 surface of one depth and mask set, writes only the bottom-right pixel
// and reads it back, then reads its untouched neighbour.
TEST(SDLSurfaceImageTest, PixelsRoundTripAtEveryDepth) {
    struct Case {
        int bpp;
        Uint32 r, g, b, a;
        Color colour;
    };
    // With no alpha mask a colour can only come back with alpha 255, so those cases ask for 255.
    // In the 16-bit case the masks give red and blue 5 bits (steps of 8) and green 6 bits (steps
    // of 4), so (8, 4, 8) survives the round trip exactly.
    const Case cases[] = {
        {32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000, Color(10, 20, 30, 40)},
        {32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0, Color(10, 20, 30, 255)},
        {24, 0x000000FF, 0x0000FF00, 0x00FF0000, 0, Color(1, 2, 3, 255)},
        {16, 0xF800, 0x07E0, 0x001F, 0, Color(8, 4, 8, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bpp);
        SDLSurfaceImage image(SDL_CreateRGBSurface(SDL_SWSURFACE, 5, 4, c.bpp, c.r, c.g, c.b, c.a));
        // ASSERT ends the whole test, not just this case, if the surface was not made.
        ASSERT_EQ(image.getWidth(), 5);
        image.setPixel(4, 3, c.colour);
        EXPECT_COLOR(image.getPixel(4, 3), c.colour);
        // The neighbour is expected to read black: alpha 0 where the format has an alpha mask, and
        // 255 where it has none.
        EXPECT_COLOR(image.getPixel(3, 3), Color(0, 0, 0, c.a ? 0 : 255));
    }

    // Three-byte pixels are stored little-endian, red first with these masks.
    SDLSurfaceImage rgb(SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 1, 24, 0xFF, 0xFF00, 0xFF0000, 0));
    // Pixel 1 of a 24-bit row starts at byte 1 * 3 = 3. With red in the low mask, bytes 3, 4 and 5
    // hold red, green and blue in that order.
    rgb.setPixel(1, 0, Color(7, 8, 9));
    const uint8_t* bytes = static_cast<const uint8_t*>(rgb.getSurface()->pixels);
    EXPECT_EQ(bytes[3], 7);
    EXPECT_EQ(bytes[4], 8);
    EXPECT_EQ(bytes[5], 9);

    // Palette pictures read through their palette.
    SDLSurfaceImage indexed(SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 2, 8, 0, 0, 0, 0));
    // The fourth SDL_Color field is unused here. Index 1 is the colour the test expects to read
    // back.
    SDL_Color palette[2] = {{0, 0, 0, 0}, {90, 60, 30, 0}};
    SDL_SetColors(indexed.getSurface(), palette, 0, 2);
    // Row 0 starts at byte 0, so byte 1 is pixel (1, 0). A palette carries no alpha, so the read
    // comes back with alpha 255.
    static_cast<uint8_t*>(indexed.getSurface()->pixels)[1] = 1;
    EXPECT_COLOR(indexed.getPixel(1, 0), Color(90, 60, 30, 255));
}

// Coordinates just past each edge and at plus or minus 2^30 are tried. Reads must come back fully
// clear and writes must leave the 3 x 3 fill intact. At 2^30, x * 4 bytes would not fit in a
// 32-bit int, so bounds must hold before any offset is formed.
TEST(SDLSurfaceImageTest, OutsideThePictureReadsClearAndWritesNothing) {
    auto image = filled(3, 3, Color(9, 9, 9, 255));
    for (auto p : {std::pair<int, int>{-1, 0}, {0, -1}, {3, 0}, {0, 3}, {1 << 30, 1}, {-(1 << 30), 1}}) {
        image->setPixel(p.first, p.second, Color(1, 1, 1, 1));
        EXPECT_COLOR(image->getPixel(p.first, p.second), Color(0, 0, 0, 0));
        EXPECT_TRUE(image->isTransparent(p.first, p.second));
    }
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_COLOR(image->getPixel(x, y), Color(9, 9, 9, 255));

    // A default-constructed image has no surface. It reports width 0, reads as clear, ignores
    // pixel writes and fills, and clones to another empty image.
    SDLSurfaceImage empty;
    EXPECT_EQ(empty.getWidth(), 0);
    EXPECT_TRUE(empty.isTransparent(0, 0));
    empty.setPixel(0, 0, Color::white);
    empty.getGraphics()->fillRect(0, 0, 5, 5, Color::white);
    EXPECT_COLOR(empty.getPixel(0, 0), Color(0, 0, 0, 0));
    std::unique_ptr<Image> copy(empty.clone());
    EXPECT_EQ(copy->getWidth(), 0);

    // Absurd blank sizes give an empty picture rather than a huge allocation.
    SDLSurfaceImage huge(100000, 100000);
    EXPECT_EQ(huge.getSurface(), nullptr);
}

// Alpha values 77 and 0 must reach the copy unchanged, so cloning copies raw pixels rather than
// drawing onto an opaque background. Writes and fills on the copy must leave the original alone.
TEST(SDLSurfaceImageTest, CloneKeepsAlphaAndIsIndependent) {
    auto image = filled(4, 4, Color(10, 20, 30, 255));
    image->setPixel(1, 1, Color(200, 100, 50, 77));
    image->setPixel(2, 2, Color(0, 0, 0, 0));
    std::unique_ptr<Image> copy(image->clone());
    ASSERT_EQ(copy->getWidth(), 4);
    EXPECT_COLOR(copy->getPixel(1, 1), Color(200, 100, 50, 77));
    EXPECT_TRUE(copy->isTransparent(2, 2));
    EXPECT_COLOR(copy->getPixel(3, 3), Color(10, 20, 30, 255));
    copy->setPixel(0, 0, Color(1, 2, 3, 4));
    EXPECT_COLOR(image->getPixel(0, 0), Color(10, 20, 30, 255));
    // The clone draws into itself, not into the original.
    copy->getGraphics()->fillRect(0, 0, 4, 4, Color::black);
    EXPECT_COLOR(image->getPixel(3, 3), Color(10, 20, 30, 255));
}

TEST(SDLImageGraphicsTest, FillRectClipsToThePicture) {
    auto image = filled(8, 8, Color(0, 0, 0, 0));
    // The rectangle spans -5..4 on each axis, so after clipping it covers 0..4. (4, 4) is filled,
    // while (5, 4) and (4, 5) stay clear.
    image->getGraphics()->fillRect(-5, -5, 10, 10, Color(1, 2, 3, 4));
    EXPECT_COLOR(image->getPixel(4, 4), Color(1, 2, 3, 4));
    EXPECT_COLOR(image->getPixel(5, 4), Color(0, 0, 0, 0));
    EXPECT_COLOR(image->getPixel(4, 5), Color(0, 0, 0, 0));
    // Sizes beyond 16 bits must not wrap round to a small or empty rectangle.
    image->getGraphics()->fillRect(2, 7, 70000, 1, Color(5, 5, 5, 5));
    // The very wide one-row fill starts at x 2 on row 7 and must reach the right edge at x 7. x 1,
    // left of its start, stays clear.
    EXPECT_COLOR(image->getPixel(7, 7), Color(5, 5, 5, 5));
    EXPECT_COLOR(image->getPixel(1, 7), Color(0, 0, 0, 0));
}

TEST(SDLImageGraphicsTest, DrawImageCopiesOrBlends) {
    auto source = filled(4, 4, Color(200, 0, 0, 100));
    source->setPixel(1, 2, Color(0, 200, 0, 255));

    auto copied = filled(4, 4, Color(0, 0, 200, 255));
    // Region (1.7, 2.2) .. (3.9, 3.5) truncates to a 2 x 1 block at (1, 2).
    copied->getGraphics()->drawImage(2, 0, source.get(), RectF(1.7f, 2.2f, 3.9f, 3.5f), false);
    // Destination (2, 0) takes source (1, 2), the one green pixel. Destination (3, 0) takes source
    // (2, 2).
    EXPECT_COLOR(copied->getPixel(2, 0), Color(0, 200, 0, 255));
    EXPECT_COLOR(copied->getPixel(3, 0), Color(200, 0, 0, 100));  // alpha copied, not blended
    EXPECT_COLOR(copied->getPixel(1, 0), Color(0, 0, 200, 255));
    EXPECT_COLOR(copied->getPixel(2, 1), Color(0, 0, 200, 255));

    auto blended = filled(4, 4, Color(0, 0, 200, 255));
    // Drawn at (-2, -2), the source covers destination 0..1 on each axis, so destination (0, 0)
    // shows source (2, 2). Blending red at alpha 100 over opaque blue gives red near 200 * 100 /
    // 255 = 78 and blue near 200 * 155 / 255 = 121.
    blended->getGraphics()->drawImage(-2, -2, source.get(), RectF(0, 0, 4, 4), true);
    const Color mixed = blended->getPixel(0, 0);  // source (2, 2)
    EXPECT_NEAR(mixed.r, 200 * 100 / 255, 2);
    EXPECT_NEAR(mixed.b, 200 * 155 / 255, 2);
    EXPECT_COLOR(blended->getPixel(2, 2), Color(0, 0, 200, 255));
    EXPECT_COLOR(blended->getPixel(0, 2), Color(0, 0, 200, 255));

    // A mirrored or empty region draws nothing.
    auto untouched = filled(4, 4, Color(0, 0, 200, 255));
    // The region is given as corners, so (4, 0)..(0, 4) runs right to left. That draw, and a draw
    // from a null source, must both leave the target as it was.
    untouched->getGraphics()->drawImage(0, 0, source.get(), RectF(4, 0, 0, 4), false);
    untouched->getGraphics()->drawImage(0, 0, nullptr, RectF(0, 0, 4, 4), false);
    EXPECT_COLOR(untouched->getPixel(0, 0), Color(0, 0, 200, 255));
}

// With dst 100 in every channel and src (50, 200, 30, 255): adding gives 150, 300 capped to 255,
// 130, and 355 capped to 255. Subtracting gives 50, -100 floored to 0, 70, and -155 floored to 0.
// Disabled channels keep 100, and with no channel enabled the replace flag changes nothing.
TEST(SDLImageGraphicsTest, CombineChannelsArithmetic) {
    struct Case {
        const char* name;
        bool r, g, b, a, replace, subtract;
        Color want;
    };
    const Color dst(100, 100, 100, 100), src(50, 200, 30, 255);
    const Case cases[] = {
        {"add saturates", true, true, true, true, false, false, Color(150, 255, 130, 255)},
        {"subtract floors", true, true, true, true, false, true, Color(50, 0, 70, 0)},
        {"replace", true, true, true, true, true, false, Color(50, 200, 30, 255)},
        {"replace subtract clears", true, true, true, true, true, true, Color(0, 0, 0, 0)},
        {"only green and alpha", false, true, false, true, false, false, Color(100, 255, 100, 255)},
        {"nothing enabled", false, false, false, false, true, false, dst},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = filled(2, 2, dst);
        auto source = filled(2, 2, src);
        target->getGraphics()->combineChannels(0, 0, source.get(), RectF(0, 0, 2, 2), c.r, c.g, c.b, c.a, c.replace,
                                               c.subtract);
        EXPECT_COLOR(target->getPixel(1, 1), c.want);
    }
}

TEST(SDLImageGraphicsTest, CombineChannelsPlacementAndClipping) {
    // Source pixel (x, y) carries red 10x + 1 and green 10y + 1.
    auto source = filled(4, 4, Color(0, 0, 0, 0));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) source->setPixel(x, y, Color(uint8_t(10 * x + 1), uint8_t(10 * y + 1), 0, 0));
    const RectF whole(0, 0, 4, 4);

    auto left = filled(4, 4, Color(0, 0, 0, 0));
    // Drawn at (-1, -2), destination (x, y) shows source (x + 1, y + 2). (0, 0) takes (1, 2),
    // giving red 11 and green 21. (2, 1) takes (3, 3), giving 31 and 31. (3, 0) and (0, 2) would
    // need source x 4 or y 4, which lie outside the source.
    left->getGraphics()->combineChannels(-1.0f, -2.0f, source.get(), whole, true, true, false, false, true, false);
    EXPECT_COLOR(left->getPixel(0, 0), Color(11, 21, 0, 0));  // source (1, 2)
    EXPECT_COLOR(left->getPixel(2, 1), Color(31, 31, 0, 0));
    EXPECT_COLOR(left->getPixel(3, 0), Color(0, 0, 0, 0));  // past the source's right edge
    EXPECT_COLOR(left->getPixel(0, 2), Color(0, 0, 0, 0));

    auto corner = filled(4, 4, Color(0, 0, 0, 0));
    corner->getGraphics()->combineChannels(3.0f, 3.0f, source.get(), whole, true, true, false, false, true, false);
    // Drawn at (3, 3), only source (0, 0), with red 1 and green 1, lands inside the 4 x 4 target.
    EXPECT_COLOR(corner->getPixel(3, 3), Color(1, 1, 0, 0));
    EXPECT_COLOR(corner->getPixel(2, 2), Color(0, 0, 0, 0));

    // Emptied or outlandish regions do nothing and do not crash.
    auto same = filled(4, 4, Color(5, 5, 5, 5));
    // At x -4 the whole 4-wide source lies left of the target. The next two calls use positions
    // and sizes far outside int range, and the target must keep its fill through all three.
    same->getGraphics()->combineChannels(-4.0f, 0, source.get(), whole, true, true, true, true, true, false);
    same->getGraphics()->combineChannels(0, 0, source.get(), RectF(-1e30f, 0, 1e30f, 4), true, true, true, true,
                                         true, false);
    same->getGraphics()->combineChannels(1e30f, 0, source.get(), whole, true, true, true, true, true, false);
    EXPECT_COLOR(same->getPixel(3, 3), Color(5, 5, 5, 5));

    // Only 32-bit pictures take part.
    SDLSurfaceImage rgb(SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 24, 0xFF, 0xFF00, 0xFF0000, 0));
    // The 24-bit target keeps its initial opaque black, because the channel operations only act on
    // 32-bit targets.
    rgb.getGraphics()->combineChannels(0, 0, source.get(), whole, true, true, true, true, true, false);
    EXPECT_COLOR(rgb.getPixel(1, 0), Color(0, 0, 0, 255));
}

TEST(SDLImageGraphicsTest, MultiplyChannelsModulates) {
    auto target = filled(3, 1, Color(200, 100, 50, 255));
    auto mask = filled(2, 1, Color(128, 255, 0, 128));
    // The 2-wide mask at x 1 covers target pixels 1 and 2, and pixel 1 meets mask (0, 0). Red
    // becomes 200 * 128 / 255, about 100; green 100 * 255 / 255 = 100; blue 50 * 0 = 0. Alpha is
    // not enabled and stays 255.
    target->getGraphics()->multiplyChannels(1, 0, mask.get(), RectF(0, 0, 2, 1), true, true, true, false);
    EXPECT_COLOR(target->getPixel(0, 0), Color(200, 100, 50, 255));
    EXPECT_COLOR(target->getPixel(1, 0), Color(100, 100, 0, 255));
    // Only alpha is enabled this time, so pixel 0's alpha becomes 255 * 128 / 255 = 128.
    target->getGraphics()->multiplyChannels(0, 0, mask.get(), RectF(0, 0, 2, 1), false, false, false, true);
    EXPECT_COLOR(target->getPixel(0, 0), Color(200, 100, 50, 128));
}

TEST(ImageFilterTest, FiltersRewriteEachPixel) {
    struct Case {
        const char* name;
        bool bw;
        Color in, want;
    };
    // The grey filter writes the channel mean, (10 + 20 + 31) / 3 = 20, and keeps alpha, but it
    // leaves alpha-0 pixels untouched. The intensity filter makes every pixel white with alpha
    // equal to the mean: (100 + 50 + 25) / 3 = 58, black gives 0 and white gives 255.
    const Case cases[] = {
        {"grey keeps alpha", true, Color(10, 20, 31, 128), Color(20, 20, 20, 128)},
        {"grey skips transparent", true, Color(10, 20, 31, 0), Color(10, 20, 31, 0)},
        {"white is opaque", false, Color(255, 255, 255, 3), Color(255, 255, 255, 255)},
        {"black is clear", false, Color(0, 0, 0, 255), Color(255, 255, 255, 0)},
        {"brightness", false, Color(100, 50, 25, 200), Color(255, 255, 255, 58)},
    };
    BWImageFilter bw;
    IntensityAsAlphaImageFilter intensity;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto image = filled(3, 2, c.in);
        // The static_cast gives both arms of the conditional a common type. Both probed corners
        // must match, so the whole picture is rewritten.
        ImageFilter& filter = c.bw ? static_cast<ImageFilter&>(bw) : intensity;
        filter.apply(image.get());
        EXPECT_COLOR(image->getPixel(0, 0), c.want);
        EXPECT_COLOR(image->getPixel(2, 1), c.want);
    }
    // Both filters must accept a null image without crashing.
    bw.apply(nullptr);
    intensity.apply(nullptr);
}

// Plain RGBA pictures are filtered word by word, any other format pixel by
// pixel; both must give the same colours.
TEST(ImageFilterTest, PlainRGBAAndOtherFormatsFilterAlike) {
    BWImageFilter bw;
    IntensityAsAlphaImageFilter intensity;
    for (ImageFilter* filter : {static_cast<ImageFilter*>(&bw), static_cast<ImageFilter*>(&intensity)}) {
        SDLSurfaceImage plain(16, 4);
        // A non-null plain RGBA surface means this blank image takes the word-by-word path.
        ASSERT_NE(plain.getPlainRGBASurface(), nullptr);
        // The same picture with red and blue swapped in memory takes the per-pixel path.
        SDLSurfaceImage swapped(SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 4, 32, 0x00FF0000, 0x0000FF00, 0x000000FF,
                                                     0xFF000000));
        ASSERT_EQ(swapped.getPlainRGBASurface(), nullptr);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 16; ++x) {
                // Alpha runs from 0 at x 0 (0 * 17 % 256) up to 255 at x 15. Both paths therefore
                // meet the transparent pixels the grey filter skips, as well as partial and full
                // alpha.
                const Color c(uint8_t(x * 16), uint8_t(y * 60 + 7), uint8_t(255 - x * 13), uint8_t(x * 17 % 256));
                plain.setPixel(x, y, c);
                swapped.setPixel(x, y, c);
            }
        filter->apply(&plain);
        filter->apply(&swapped);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 16; ++x) EXPECT_COLOR(plain.getPixel(x, y), swapped.getPixel(x, y)) << x << "," << y;
    }
}

TEST(SDLSurfaceImageTest, PowerOfTwoRounding) {
    const int cases[][2] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {8, 8}, {60, 64}, {100, 128}, {128, 128},
                            {129, 256}, {1024, 1024}, {1025, 2048}, {16384, 16384}};
    // The expected result is the smallest power of two not below n, and 0 gives 1.
    for (const auto& c : cases) EXPECT_EQ(SDLSurfaceImage::nextPowerOfTwo(c[0]), c[1]) << c[0];
}

}  // namespace

namespace {

// Builds a PNG signature, then an IHDR chunk of length 13 with width and height big-endian. The
// header ends with bit depth 8, colour type 6 and zeroed method bytes, followed by four more zero
// bytes. Cutting the result to 20 bytes stops it partway through the width.
std::vector<uint8_t> pngHeader(uint32_t w, uint32_t h) {
    std::vector<uint8_t> d = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) d.push_back(uint8_t(v >> shift));
    d.insert(d.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return d;
}

// SOI, the given segments (marker, body), then a little scan data.
std::vector<uint8_t> jpeg(std::initializer_list<std::pair<uint8_t, std::vector<uint8_t>>> segments,
                          std::vector<uint8_t> tail = {}) {
    std::vector<uint8_t> d = {0xFF, 0xD8};
    for (const auto& s : segments) {
        // The two-byte big-endian segment length counts itself, so it is the body size + 2. The
        // tail bytes are appended with no framing.
        d.insert(d.end(), {0xFF, s.first, uint8_t((s.second.size() + 2) >> 8), uint8_t(s.second.size() + 2)});
        d.insert(d.end(), s.second.begin(), s.second.end());
    }
    d.insert(d.end(), tail.begin(), tail.end());
    return d;
}

std::vector<uint8_t> frame(uint16_t w, uint16_t h) {
    // A start-of-frame body: precision 8, then height and width big-endian, then one component
    // with sampling 0x11. The 9 bytes give a segment length of 11.
    return {8, uint8_t(h >> 8), uint8_t(h), uint8_t(w >> 8), uint8_t(w), 1, 1, 0x11, 0};
}

// Builds a 54-byte buffer: the 14-byte file header plus a 40-byte info header, with the header
// size stored at byte 14. A 12-byte old-style header holds 16-bit width and height at bytes 18 and
// 20, while the others hold 32-bit values at 18 and 22. put writes little-endian.
std::vector<uint8_t> bmp(uint32_t headerSize, int32_t w, int32_t h) {
    std::vector<uint8_t> d(54, 0);
    d[0] = 'B';
    d[1] = 'M';
    auto put = [&](size_t at, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) d[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    put(14, headerSize, 4);
    if (headerSize == 12) {
        put(18, uint32_t(w), 2);
        put(20, uint32_t(h), 2);
    } else {
        put(18, uint32_t(w), 4);
        put(22, uint32_t(h), 4);
    }
    return d;
}

// The cases pin down the size check's limits. A side of 16384 passes and 16385 fails, zero fails,
// and 10000 x 10000 fails on total pixels. A PNG too short to carry a size passes, while GIF and
// empty input fail. For JPEG the check reads frame markers C0 to C2 but not table segments (C4),
// looks past stray bytes, and stops at the scan (DA).
TEST(SDLSurfaceImageTest, AbsurdDeclaredSizesAreRefusedBeforeDecoding) {
    const std::vector<uint8_t> app0(14, 0x20);
    std::vector<uint8_t> truncatedPng = pngHeader(1, 1);
    truncatedPng.resize(20);
    const struct {
        const char* name;
        std::vector<uint8_t> data;
        bool accepted;
    } cases[] = {
        {"png", pngHeader(100, 60), true},
        {"png at the side limit", pngHeader(16384, 4), true},
        {"png too wide", pngHeader(16385, 1), false},
        {"png zero height", pngHeader(5, 0), false},
        {"png too many pixels", pngHeader(10000, 10000), false},
        {"png truncated header", truncatedPng, true},
        {"jpeg", jpeg({{0xE0, app0}, {0xC0, frame(24, 16)}, {0xDA, {}}}), true},
        {"jpeg too tall", jpeg({{0xE0, app0}, {0xC2, frame(24, 20000)}}), false},
        // The decoder skips stray bytes between segments, and so must the check.
        {"jpeg after stray bytes", jpeg({{0xE0, app0}}, {1, 2, 3, 0xFF, 0xFF, 0xC0, 0, 11, 8, 0x4E, 0x20, 0, 8, 1, 1, 0x11, 0}),
         false},
        {"jpeg second frame", jpeg({{0xC0, frame(8, 8)}, {0xC1, frame(30000, 8)}}), false},
        {"jpeg tables are not frames", jpeg({{0xC4, frame(30000, 30000)}, {0xC0, frame(8, 8)}}), true},
        {"jpeg frame after the scan", jpeg({{0xC0, frame(8, 8)}, {0xDA, {}}, {0xC0, frame(30000, 8)}}), true},
        {"bmp", bmp(40, 100, 60), true},
        {"bmp top-down", bmp(40, 100, -60), true},
        {"bmp top-down too tall", bmp(40, 100, -20000), false},
        {"bmp most negative height", bmp(40, 100, INT32_MIN), false},
        {"bmp old header", bmp(12, 640, 480), true},
        {"gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, false},
        {"nothing", {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SDLSurfaceImage::declaredSizeAcceptable(c.data.data(), c.data.size()), c.accepted) << c.name;
}

}  // namespace
