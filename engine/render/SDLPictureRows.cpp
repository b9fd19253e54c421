/*
 * Reads an already decoded SDL surface row by row into packed 32-bit RGBA words, and can take
 * alpha from the brightness of a same-size 24-bit companion surface. The constructor accepts only
 * a little-endian, unlocked, non-colour-keyed surface and sorts it into 32-bit RGBA kept as is,
 * 24-bit RGB in any byte order, or 8-bit palette. convertRow applies the routine for that layout
 * and then the companion, and convert drives it over a band, optionally extracting alpha bytes and
 * reporting whether any pixel is fully transparent.
 */
#include "engine/render/SDLPictureRows.h"

#include <SDL/SDL.h>

#include <cstring>

namespace {

constexpr Uint32 kRMask = 0x000000FF;
constexpr Uint32 kGMask = 0x0000FF00;
constexpr Uint32 kBMask = 0x00FF0000;
constexpr Uint32 kAMask = 0xFF000000;

// A surface that needs locking is refused rather than locked.
bool plainMemory(const SDL_Surface* s) { return s && s->pixels && !SDL_MUSTLOCK(s) && s->format; }

bool isRGB24(const SDL_PixelFormat* f) {
    // Each shift being a multiple of 8 lets a channel be found as a byte offset; for example,
    // Rshift 16 means red is byte 2 of each pixel.
    return f->BytesPerPixel == 3 && f->Amask == 0 && (f->Rmask | f->Gmask | f->Bmask) == 0xFFFFFFu &&
           f->Rshift % 8 == 0 && f->Gshift % 8 == 0 && f->Bshift % 8 == 0;
}

const uint8_t* rowOf(const SDL_Surface* s, int y) {
    return static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
}

}  // namespace

SDLPictureRows::SDLPictureRows(SDL_Surface* source, SDL_Surface* alphaCompanion)
    : picture(source), companion(alphaCompanion) {
    // The packed words below are RGBA bytes only on a little-endian machine.
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN || !plainMemory(picture) || (picture->flags & SDL_SRCCOLORKEY)) return;
    w = picture->w;
    h = picture->h;
    const SDL_PixelFormat* f = picture->format;
    if (f->BytesPerPixel == 4 && f->Rmask == kRMask && f->Gmask == kGMask && f->Bmask == kBMask && f->Amask == kAMask) {
        layout = Layout::RGBA;
    } else if (isRGB24(f)) {
        layout = Layout::RGB;
        r = f->Rshift / 8;
        g = f->Gshift / 8;
        b = f->Bshift / 8;
    } else if (f->BytesPerPixel == 1 && f->BitsPerPixel == 8 && f->palette && f->palette->colors) {
        layout = Layout::Palette;
        const int n = f->palette->ncolors < 256 ? f->palette->ncolors : 256;
        for (int i = 0; i < n; ++i) {
            const SDL_Color& c = f->palette->colors[i];
            // Each palette colour is packed with red lowest and alpha 255 highest, matching the
            // RGBA layout.
            palette[i] = Uint32(c.r) | Uint32(c.g) << 8 | Uint32(c.b) << 16 | kAMask;
        }
    }
    if (companion)
        companionReadable = plainMemory(companion) && isRGB24(companion->format) && companion->w == w &&
                            companion->h == h && !(companion->flags & SDL_SRCCOLORKEY);
}

namespace {

// memcpy reads 32 bits from any byte position without alignment or aliasing trouble.
Uint32 load32(const uint8_t* p) {
    Uint32 v;
    std::memcpy(&v, p, 4);
    return v;
}

// Red, green, blue in memory order, the JPEG decoder's layout: four pixels
// from three 32-bit loads, each pixel's three bytes shifted into place and the
// fourth set opaque. Several times faster than byte by byte.
void rgbRow(const uint8_t* in, uint32_t* out, int w) {
    int x = 0;
    // On little-endian, twelve bytes load as three words: a holds R0 G0 B0 R1, b holds G1 B1 R2
    // G2, and c holds B2 R3 G3 B3. Shifting out the neighbours' bytes and ORing in alpha yields
    // each pixel; for example, a >> 24 | b << 8 puts R1 G1 B1 in the low three bytes.
    for (; x + 4 <= w; x += 4, in += 12) {
        const Uint32 a = load32(in), b = load32(in + 4), c = load32(in + 8);
        out[x] = a | kAMask;
        out[x + 1] = a >> 24 | b << 8 | kAMask;
        out[x + 2] = b >> 16 | c << 16 | kAMask;
        out[x + 3] = c >> 8 | kAMask;
    }
    // The last one to three pixels, and any row narrower than 4, are done byte by byte.
    for (; x < w; ++x, in += 3) out[x] = Uint32(in[0]) | Uint32(in[1]) << 8 | Uint32(in[2]) << 16 | kAMask;
}

void rgbRowAnyOrder(const uint8_t* in, uint32_t* out, int w, int r, int g, int b) {
    // r, g and b are each channel's byte offset within a pixel.
    for (int x = 0; x < w; ++x, in += 3) out[x] = Uint32(in[r]) | Uint32(in[g]) << 8 | Uint32(in[b]) << 16 | kAMask;
}

}  // namespace

void SDLPictureRows::convertRow(int y, uint32_t* out) const {
    const uint8_t* in = rowOf(picture, y);
    const int width = w;
    switch (layout) {
    case Layout::RGBA:
        // The source already has the output's byte order, so the row is copied.
        std::memcpy(out, in, size_t(width) * 4);
        break;
    case Layout::RGB:
        if (r == 0 && g == 1 && b == 2)
            rgbRow(in, out, width);
        else
            rgbRowAnyOrder(in, out, width, r, g, b);
        break;
    case Layout::Palette: {
        const uint32_t* colours = palette;
        // Each pixel byte indexes the colour table built by the constructor.
        for (int x = 0; x < width; ++x) out[x] = colours[in[x]];
        break;
    }
    case Layout::Other:
        break;
    }
    if (!companion) return;
    // The brightness of a 24-bit pixel does not depend on the order of its bytes.
    const uint8_t* m = rowOf(companion, y);
    // The companion's brightness replaces whatever alpha the layout gave, including an RGBA
    // source's own alpha.
    for (int x = 0; x < width; ++x, m += 3) {
        const Uint32 a = (Uint32(m[0]) + m[1] + m[2]) / 3;
        out[x] = (out[x] & ~kAMask) | a << 24;
    }
}

// Returns true only when an alpha buffer was given and holds a zero byte, meaning some converted
// pixel is fully transparent. Without a buffer the answer is always false.
bool SDLPictureRows::convert(int y, int count, uint32_t* out, size_t outPitch, uint8_t* alpha) {
    if (!readable() || y < 0 || count <= 0 || y >= h) return false;
    // A band running past the bottom is cut short: y = 250 and count = 10 on a 256-row picture
    // convert 6 rows.
    if (count > h - y) count = h - y;
    const int width = w;
    for (int i = 0; i < count; ++i) {
        // outPitch is in 32-bit words, so the output may be a wider padded surface, while the
        // alpha buffer is packed at exactly width bytes per row.
        uint32_t* row = out + size_t(i) * outPitch;
        convertRow(y + i, row);
        if (!alpha) continue;
        uint8_t* a = alpha + size_t(i) * size_t(width);
        for (int x = 0; x < width; ++x) a[x] = uint8_t(row[x] >> 24);
    }
    // One search of the whole band is cheaper than a running minimum.
    return alpha && std::memchr(alpha, 0, size_t(width) * size_t(count)) != nullptr;
}
