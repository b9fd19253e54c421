// Decoded pictures read as RGBA rows, without a window.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/SDLPictureRows.h"

namespace {

// A 24-bit surface with the given masks (no padding bytes at the end of rows
// only by chance: widths are odd on purpose).
SDL_Surface* rgbSurface(int w, int h, Uint32 r, Uint32 g, Uint32 b, Uint8 (*channel)(int, int, int)) {
    // Rows are addressed through pitch, which can exceed w * 3. SDL_MapRGB packs the three
    // channels by the masks, and the packed value is stored low byte first, so the lowest mask
    // lands in the pixel's first byte.
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, r, g, b, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Uint32 pixel = SDL_MapRGB(s->format, channel(x, y, 0), channel(x, y, 1), channel(x, y, 2));
            Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 3;
            p[0] = Uint8(pixel);
            p[1] = Uint8(pixel >> 8);
            p[2] = Uint8(pixel >> 16);
        }
    return s;
}

// Each channel gets its own slope, wrapped to 8 bits by the Uint8 cast. greyAt is zero wherever
// (13x + 7y) % 5 == 0, so some companion pixels yield alpha 0.
Uint8 colourAt(int x, int y, int c) { return Uint8(x * 29 + y * 71 + c * 101); }
Uint8 greyAt(int x, int y, int c) { return Uint8((x * 13 + y * 7) % 5 == 0 ? 0 : x * 17 + y * 3 + c * 40); }

// Packs a band word with red in the low byte and alpha in the top byte.
uint32_t rgba(int r, int g, int b, int a) { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24; }

// Catches the four-pixel row conversion reading the wrong bytes, losing the
// last pixels of a width that is not a multiple of four, writing past the
// picture's width into the band, or merging the companion wrongly.
TEST(PictureRowsTest, ColourRowsInEveryByteOrderWithAndWithoutCompanion) {
    const struct {
        Uint32 r, g, b;
    } orders[] = {{0x0000FF, 0x00FF00, 0xFF0000}, {0xFF0000, 0x00FF00, 0x0000FF}, {0x00FF00, 0x0000FF, 0xFF0000}};
    // Widths 1 to 9 cover every remainder modulo 4 for the four-pixel conversion, in three channel
    // orders.
    for (const auto& order : orders)
        for (int w = 1; w <= 9; ++w)
            for (bool withCompanion : {false, true}) {
                SCOPED_TRACE(::testing::Message() << std::hex << order.r << std::dec << " width " << w
                                                  << (withCompanion ? " companion" : ""));
                const int h = 3;
                SDL_Surface* picture = rgbSurface(w, h, order.r, order.g, order.b, colourAt);
                SDL_Surface* companion =
                    withCompanion ? rgbSurface(w, h, 0xFF0000, 0x00FF00, 0x0000FF, greyAt) : nullptr;
                SDLPictureRows rows(picture, companion);
                ASSERT_TRUE(rows.readable());
                EXPECT_EQ(rows.opaque(), !withCompanion);
                // Each band row has three spare words past the width, filled with a fixed value
                // that must survive. The alpha buffer is packed w bytes per row, with no pitch.
                const size_t pitch = size_t(w) + 3;
                std::vector<uint32_t> band(pitch * h, 0xDEADBEEFu);
                std::vector<uint8_t> alpha(size_t(w) * h, 7);
                const bool anyClear = rows.convert(0, h, band.data(), pitch, alpha.data());
                bool expectClear = false;
                int wrong = 0;
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        int a = 255;
                        // With a companion, alpha is the integer mean of its three channels.
                        // Without one, every pixel is opaque.
                        if (withCompanion) a = (greyAt(x, y, 0) + greyAt(x, y, 1) + greyAt(x, y, 2)) / 3;
                        expectClear |= a == 0;
                        const uint32_t expected = rgba(colourAt(x, y, 0), colourAt(x, y, 1), colourAt(x, y, 2), a);
                        if (band[y * pitch + x] != expected || alpha[y * w + x] != a) ++wrong;
                    }
                    for (size_t x = size_t(w); x < pitch; ++x)
                        if (band[y * pitch + x] != 0xDEADBEEFu) ++wrong;
                }
                EXPECT_EQ(wrong, 0);
                // convert reports whether any converted pixel came out with alpha 0.
                EXPECT_EQ(anyClear, expectClear);
                SDL_FreeSurface(picture);
                if (companion) SDL_FreeSurface(companion);
            }
}

// Catches bands read from the wrong rows, rows past the picture written, and
// layouts taken on that only SDL's blitter reads right.
TEST(PictureRowsTest, BandsPalettesAndLayoutsLeftToTheBlitter) {
    SDL_Surface* picture = rgbSurface(5, 7, 0x0000FF, 0x00FF00, 0xFF0000, colourAt);
    SDLPictureRows rows(picture, nullptr);
    std::vector<uint32_t> band(5 * 4, 0);
    // Rows 5 to 8 are asked for but only 5 and 6 exist. Band row 2 (index 10) must stay zero. With
    // no companion nothing is clear, so the call returns false.
    EXPECT_FALSE(rows.convert(5, 4, band.data(), 5, nullptr));  // only rows 5 and 6 exist
    EXPECT_EQ(band[0], rgba(colourAt(0, 5, 0), colourAt(0, 5, 1), colourAt(0, 5, 2), 255));
    EXPECT_EQ(band[5 + 4], rgba(colourAt(4, 6, 0), colourAt(4, 6, 1), colourAt(4, 6, 2), 255));
    EXPECT_EQ(band[10], 0u);
    // A first row at or past the height, or below zero, also yields false.
    EXPECT_FALSE(rows.convert(7, 1, band.data(), 5, nullptr));
    EXPECT_FALSE(rows.convert(-1, 1, band.data(), 5, nullptr));

    // Palette pictures read through their colours, opaque.
    SDL_Surface* indexed = SDL_CreateRGBSurface(SDL_SWSURFACE, 3, 1, 8, 0, 0, 0, 0);
    SDL_Color colours[2] = {{10, 20, 30, 0}, {200, 100, 50, 0}};
    SDL_SetColors(indexed, colours, 0, 2);
    // Pixels 0, 1 and 2 hold palette indices 1, 0 and 1.
    static_cast<Uint8*>(indexed->pixels)[0] = 1;
    static_cast<Uint8*>(indexed->pixels)[1] = 0;
    static_cast<Uint8*>(indexed->pixels)[2] = 1;
    SDLPictureRows paletteRows(indexed, nullptr);
    ASSERT_TRUE(paletteRows.readable());
    EXPECT_TRUE(paletteRows.opaque());
    std::vector<uint32_t> row(3);
    paletteRows.convert(0, 1, row.data(), 3, nullptr);
    EXPECT_EQ(row, (std::vector<uint32_t>{rgba(200, 100, 50, 255), rgba(10, 20, 30, 255), rgba(200, 100, 50, 255)}));

    SDL_Surface* keyed = rgbSurface(2, 2, 0x0000FF, 0x00FF00, 0xFF0000, colourAt);
    SDL_SetColorKey(keyed, SDL_SRCCOLORKEY, 0);
    SDL_Surface* sixteen = SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 2, 16, 0xF800, 0x07E0, 0x001F, 0);
    SDL_Surface* otherSize = rgbSurface(4, 7, 0x0000FF, 0x00FF00, 0xFF0000, greyAt);
    // Colour-keyed and 16-bit pictures, a companion of another size, and a null picture all report
    // unreadable.
    EXPECT_FALSE(SDLPictureRows(keyed, nullptr).readable());
    EXPECT_FALSE(SDLPictureRows(sixteen, nullptr).readable());
    EXPECT_FALSE(SDLPictureRows(picture, otherSize).readable());
    EXPECT_FALSE(SDLPictureRows(nullptr, nullptr).readable());
    for (SDL_Surface* s : {picture, indexed, keyed, sixteen, otherSize}) SDL_FreeSurface(s);
}

}  // namespace
