/*
 * Draws in software into the target SDLSurfaceImage's surface: solid fills and blits go through
 * SDL, and per-channel add, subtract, replace and multiply work directly on 32-bit pixels. Each
 * operation first gets both SDL surfaces; a source that is not an SDLSurfaceImage gives null and
 * the call does nothing. It then clips the requested block to both surfaces and returns without
 * drawing when nothing is left. Float coordinates are truncated into wide integers before
 * clipping, and channels are found through each surface's own pixel format, so source and target
 * may order their bytes differently.
 */
#include "engine/render/SDLImageGraphics.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/SDLSurfaceImage.h"

namespace {

// Truncates toward zero like a plain cast, but safely for any float.
long long truncate(float v) {
    // NaN compares false everywhere, so it is mapped to 0 before the range checks. The ±1e9 bounds
    // keep later sums far inside long long, and the clip then cuts them to surface size. Example:
    // 3.7 gives 3 and -3.7 gives -3.
    if (std::isnan(v)) return 0;
    if (v > 1e9f) return 1000000000LL;
    if (v < -1e9f) return -1000000000LL;
    return (long long)v;
}

// A copy of a w x h block from (sx, sy) of a source to (dx, dy) of a target.
struct Area {
    int sx, sy, dx, dy, w, h;
};

// Clips a block to both surfaces. A block reaching past the left or top of
// either picture loses that part on both sides, so pixels stay paired.
bool clipArea(long long dx, long long dy, long long sx, long long sy, long long w, long long h,
              const SDL_Surface* src, const SDL_Surface* dst, Area& out) {
    // Each negative origin is moved to 0, the other side is shifted by the same amount and the
    // size shrinks. Example: sx = -5, dx = 10, w = 20 becomes sx = 0, dx = 15, w = 15.
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    // The size is then cut to what remains from each origin to the far edge of each surface. An
    // origin already past an edge gives a zero or negative size, and the block is refused.
    w = std::min({w, (long long)src->w - sx, (long long)dst->w - dx});
    h = std::min({h, (long long)src->h - sy, (long long)dst->h - dy});
    if (w <= 0 || h <= 0) return false;
    // All values now lie within the int-sized surface dimensions, so the casts cannot overflow.
    out = Area{int(sx), int(sy), int(dx), int(dy), int(w), int(h)};
    return true;
}

// The corners are truncated separately and the size is taken from their difference. Example: left
// 1.9 and right 4.9 give 1 and 4, so the width is 3.
bool sourceArea(float x, float y, const RectF& r, const SDL_Surface* src, const SDL_Surface* dst, Area& out) {
    const long long left = truncate(r.left);
    const long long top = truncate(r.top);
    return clipArea(truncate(x), truncate(y), left, top, truncate(r.right) - left, truncate(r.bottom) - top, src,
                    dst, out);
}

SDL_Surface* surfaceOf(Image* image) {
    // Only SDLSurfaceImage sources have a surface; any other Image gives null.
    auto* sdlImage = dynamic_cast<SDLSurfaceImage*>(image);
    return sdlImage ? sdlImage->getSurface() : nullptr;
}

// One 8-bit channel of a 32-bit pixel, located through the surface format.
struct Channel {
    Uint32 mask;
    Uint8 shift, loss;
    Uint8 missing;  // value read when the format lacks the channel

    // read shifts a narrower channel back up to 8 bits by its loss, so a 5-bit value of 31 reads
    // as 248. A channel the format lacks reads as missing. write drops the low bits the format
    // cannot hold and leaves the pixel unchanged when the channel is absent.
    Uint32 read(Uint32 p) const { return mask ? ((p & mask) >> shift) << loss : missing; }
    Uint32 write(Uint32 p, Uint32 v) const { return mask ? (p & ~mask) | (((v >> loss) << shift) & mask) : p; }
};

void channelsOf(const SDL_PixelFormat* f, Channel out[4]) {
    out[0] = Channel{f->Rmask, f->Rshift, f->Rloss, 0};
    out[1] = Channel{f->Gmask, f->Gshift, f->Gloss, 0};
    out[2] = Channel{f->Bmask, f->Bshift, f->Bloss, 0};
    // A missing alpha channel reads as 255, fully opaque, while missing colour channels read as 0.
    out[3] = Channel{f->Amask, f->Ashift, f->Aloss, 255};
}

// Runs op(dstValue, srcValue) -> newValue on every enabled channel of every
// pixel of the clipped block. Both surfaces must have 4 bytes per pixel.
template <class Op>
void perChannel(SDL_Surface* dst, SDL_Surface* src, const Area& a, const bool enabled[4], Op op) {
    // A source that is the target is not locked twice. If the second lock fails, the first is
    // released so no surface is left locked.
    const bool lockDst = SDL_MUSTLOCK(dst), lockSrc = src != dst && SDL_MUSTLOCK(src);
    if (lockDst && SDL_LockSurface(dst) != 0) return;
    if (lockSrc && SDL_LockSurface(src) != 0) {
        if (lockDst) SDL_UnlockSurface(dst);
        return;
    }
    Channel dc[4], sc[4];
    channelsOf(dst->format, dc);
    channelsOf(src->format, sc);
    for (int row = 0; row < a.h; ++row) {
        // Rows are stepped by pitch, which may exceed w * 4, and columns by 32-bit words, which is
        // why both surfaces must have 4 bytes per pixel.
        Uint32* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + (a.dy + row) * dst->pitch) + a.dx;
        const Uint32* s =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + (a.sy + row) * src->pitch) +
            a.sx;
        for (int col = 0; col < a.w; ++col) {
            Uint32 p = d[col];
            const Uint32 q = s[col];
            for (int c = 0; c < 4; ++c)
                if (enabled[c]) p = dc[c].write(p, op(int(dc[c].read(p)), int(sc[c].read(q))));
            d[col] = p;
        }
    }
    if (lockSrc) SDL_UnlockSurface(src);
    if (lockDst) SDL_UnlockSurface(dst);
}

// The null checks mean the channel operations also refuse a missing surface, as well as surfaces
// of other depths.
bool bothFourBytes(const SDL_Surface* a, const SDL_Surface* b) {
    return a && b && a->format->BytesPerPixel == 4 && b->format->BytesPerPixel == 4;
}

}  // namespace

SDLImageGraphics::SDLImageGraphics(SDLSurfaceImage* t) : target(t) {}

void SDLImageGraphics::fillRect(int x, int y, int w, int h, const Color& color) {
    SDL_Surface* dst = target->getSurface();
    if (!dst) return;
    // Clipped in long long so x + w cannot overflow int. Example: x = -3, w = 10 on a 5-wide
    // surface fills columns 0 to 4.
    const long long x0 = std::max<long long>(0, x), y0 = std::max<long long>(0, y);
    const long long x1 = std::min<long long>(dst->w, (long long)x + w);
    const long long y1 = std::min<long long>(dst->h, (long long)y + h);
    if (x1 <= x0 || y1 <= y0) return;
    // SDL 1.2 rectangles hold 16-bit position and size fields.
    SDL_Rect r{Sint16(x0), Sint16(y0), Uint16(x1 - x0), Uint16(y1 - y0)};
    SDL_FillRect(dst, &r, SDL_MapRGBA(dst->format, color.r, color.g, color.b, color.a));
}

void SDLImageGraphics::drawImage(int x, int y, Image* source, const RectF& sourceRect, bool blend) {
    SDL_Surface* dst = target->getSurface();
    SDL_Surface* src = surfaceOf(source);
    if (!dst || !src) return;
    Area a;
    if (!sourceArea(float(x), float(y), sourceRect, src, dst, a)) return;
    // The flag decides whether per-pixel alpha blends or is copied.
    SDL_SetAlpha(src, blend ? SDL_SRCALPHA : 0, 255);
    SDL_Rect from{Sint16(a.sx), Sint16(a.sy), Uint16(a.w), Uint16(a.h)};
    // SDL_BlitSurface uses only the position of the target rectangle and ignores its size.
    SDL_Rect to{Sint16(a.dx), Sint16(a.dy), 0, 0};
    SDL_BlitSurface(src, &from, dst, &to);
}

void SDLImageGraphics::combineChannels(float x, float y, Image* source, const RectF& sourceRect, bool red,
                                       bool green, bool blue, bool alpha, bool replace, bool subtract) {
    SDL_Surface* dst = target->getSurface();
    SDL_Surface* src = surfaceOf(source);
    if (!bothFourBytes(dst, src)) return;
    Area a;
    if (!sourceArea(x, y, sourceRect, src, dst, a)) return;
    const bool enabled[4] = {red, green, blue, alpha};
    // With keep = 0 the target's value is ignored: replace with add gives s, and replace with
    // subtract clamps to 0. Otherwise add is clamped to 255 and subtract to 0, so 200 + 100 gives
    // 255 and 50 - 80 gives 0.
    const int keep = replace ? 0 : 1;
    if (subtract)
        perChannel(dst, src, a, enabled, [keep](int d, int s) { return Uint32(std::max(0, d * keep - s)); });
    else
        perChannel(dst, src, a, enabled, [keep](int d, int s) { return Uint32(std::min(255, d * keep + s)); });
}

void SDLImageGraphics::multiplyChannels(float x, float y, Image* source, const RectF& sourceRect, bool red,
                                        bool green, bool blue, bool alpha) {
    SDL_Surface* dst = target->getSurface();
    SDL_Surface* src = surfaceOf(source);
    if (!bothFourBytes(dst, src)) return;
    Area a;
    if (!sourceArea(x, y, sourceRect, src, dst, a)) return;
    const bool enabled[4] = {red, green, blue, alpha};
    // The product of two 8-bit values is scaled back by 255 with rounding. Example: 128 * 128 =
    // 16384, and adding 127 then dividing by 255 gives 64.
    perChannel(dst, src, a, enabled, [](int d, int s) { return Uint32((d * s + 127) / 255); });
}
