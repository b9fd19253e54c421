#include "engine/render/SDLSurfaceImage.h"

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/ContentBytes.h"
#include "engine/render/LibPngDecoder.h"
#include "engine/render/SDLImageGraphics.h"

namespace {

constexpr Uint32 kRMask = 0x000000FF;
constexpr Uint32 kGMask = 0x0000FF00;
constexpr Uint32 kBMask = 0x00FF0000;
constexpr Uint32 kAMask = 0xFF000000;

// Content files are small; anything past this is not a picture of ours.
constexpr size_t kMaxFileBytes = 256u * 1024 * 1024;

uint32_t be16(const uint8_t* p) { return uint32_t(p[0]) << 8 | p[1]; }
uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint32_t le16(const uint8_t* p) { return uint32_t(p[1]) << 8 | p[0]; }
uint32_t le32(const uint8_t* p) { return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]; }

bool isPNG(const uint8_t* d, size_t n) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return n >= 8 && std::memcmp(d, sig, 8) == 0;
}

bool isJPEG(const uint8_t* d, size_t n) { return n >= 2 && d[0] == 0xFF && d[1] == 0xD8; }

bool isBMP(const uint8_t* d, size_t n) { return n >= 2 && d[0] == 'B' && d[1] == 'M'; }

// The decoders allocate the whole picture from the size its header claims, so
// the claim is checked here first. Truncated headers are left to the decoder,
// which refuses them itself.
bool pngSizeAcceptable(const uint8_t* d, size_t n) {
    if (n < 24 || std::memcmp(d + 12, "IHDR", 4) != 0) return true;
    return SDLSurfaceImage::sizeAcceptable(be32(d + 16), be32(d + 20));
}

// Walks the markers the way the decoder finds them (stray bytes skipped, fill
// bytes ignored) up to the first scan, checking every frame header met.
bool jpegSizeAcceptable(const uint8_t* d, size_t n) {
    size_t i = 2;
    for (;;) {
        while (i < n && d[i] != 0xFF) ++i;
        while (i < n && d[i] == 0xFF) ++i;
        if (i >= n) return true;
        const uint8_t marker = d[i++];
        if (marker == 0x00 || marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (marker == 0xD9 || marker == 0xDA) return true;
        if (i + 2 > n) return true;
        const uint32_t length = be16(d + i);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (i + 7 > n) return true;
            const uint32_t h = be16(d + i + 3);
            const uint32_t w = be16(d + i + 5);
            if (!SDLSurfaceImage::sizeAcceptable(w, h)) return false;
        }
        if (length < 2) return true;
        i += length;
    }
}

bool bmpSizeAcceptable(const uint8_t* d, size_t n) {
    if (n < 26) return true;
    const uint32_t headerSize = le32(d + 14);
    long long w, h;
    if (headerSize == 12) {
        w = le16(d + 18);
        h = le16(d + 20);
    } else {
        w = int32_t(le32(d + 18));
        h = int32_t(le32(d + 22));
    }
    if (w < 0) w = -w;
    if (h < 0) h = -h;  // top-down rows
    return SDLSurfaceImage::sizeAcceptable(w, h);
}

// PNG goes through libpng directly: SDL_image loops forever on a file cut short
// and hands back grey pictures with a transparent level in the wrong channels.
SDL_Surface* surfaceFromPng(const uint8_t* data, size_t size) {
    PngPixels png;
    if (!LibPngDecoder::decode(data, size, SDLSurfaceImage::maxSide, SDLSurfaceImage::maxPixels, png)) return nullptr;
    SDL_Surface* surface = nullptr;
    if (png.bytesPerPixel == 1) {
        // Grey and palette pictures stay 8-bit: font pages rely on it.
        surface = SDL_CreateRGBSurface(SDL_SWSURFACE, png.width, png.height, 8, 0, 0, 0, 0);
        if (!surface) return nullptr;
        SDL_Color colours[256];
        for (int i = 0; i < 256; ++i)
            colours[i] = SDL_Color{png.palette[size_t(i) * 3], png.palette[size_t(i) * 3 + 1],
                                   png.palette[size_t(i) * 3 + 2], 0};
        SDL_SetColors(surface, colours, 0, 256);
    } else {
        surface = SDLSurfaceImage::createRGBASurface(png.width, png.height);
        if (!surface) return nullptr;
    }
    const size_t rowBytes = size_t(png.width) * size_t(png.bytesPerPixel);
    for (int y = 0; y < png.height; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch),
                    png.pixels.data() + size_t(y) * rowBytes, rowBytes);
    return surface;
}

// A header claiming an impossible bit depth gives a surface whose format
// contradicts itself (no bytes per pixel, an 8-bit picture without palette);
// every pixel read and blit of it would go astray.
bool formatConsistent(const SDL_Surface* s) {
    const SDL_PixelFormat* f = s->format;
    if (!f || !s->pixels) return false;
    switch (f->BitsPerPixel) {
    case 8: case 15: case 16: case 24: case 32: break;
    default: return false;
    }
    if (f->BytesPerPixel != (f->BitsPerPixel + 7) / 8 || s->pitch < s->w * f->BytesPerPixel) return false;
    if (f->BitsPerPixel != 8) return f->palette == nullptr;
    if (!f->palette || !f->palette->colors || f->palette->ncolors < 1) return false;
    // Indices past a short palette would read beyond it.
    if (f->palette->ncolors >= 256) return true;
    for (int y = 0; y < s->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] >= f->palette->ncolors) return false;
    }
    return true;
}

// Whole rows copied into a blank RGBA surface for the two layouts pictures come
// in (24-bit colour from the JPEG decoder, our own 32-bit RGBA); the general
// blitter converts pixel by pixel through the format and costs several times
// the decoding. False, with nothing written, for any other layout.
bool copyPlainRows(SDL_Surface* from, SDL_Surface* to) {
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN || SDL_MUSTLOCK(from) || !from->pixels) return false;
    if (from->flags & SDL_SRCCOLORKEY) return false;
    const SDL_PixelFormat* f = from->format;
    const size_t w = size_t(from->w);
    if (f->BytesPerPixel == 4 && f->Rmask == kRMask && f->Gmask == kGMask && f->Bmask == kBMask &&
        f->Amask == kAMask) {
        for (int y = 0; y < from->h; ++y)
            std::memcpy(static_cast<uint8_t*>(to->pixels) + size_t(y) * size_t(to->pitch),
                        static_cast<const uint8_t*>(from->pixels) + size_t(y) * size_t(from->pitch), w * 4);
        return true;
    }
    if (f->BytesPerPixel != 3 || f->Amask != 0 || (f->Rmask | f->Gmask | f->Bmask) != 0xFFFFFFu) return false;
    if (f->Rshift % 8 || f->Gshift % 8 || f->Bshift % 8) return false;
    const size_t r = f->Rshift / 8, g = f->Gshift / 8, b = f->Bshift / 8;
    for (int y = 0; y < from->h; ++y) {
        const uint8_t* in = static_cast<const uint8_t*>(from->pixels) + size_t(y) * size_t(from->pitch);
        Uint32* out = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(to->pixels) + size_t(y) * size_t(to->pitch));
        for (size_t x = 0; x < w; ++x, in += 3)
            out[x] = Uint32(in[r]) | Uint32(in[g]) << 8 | Uint32(in[b]) << 16 | kAMask;
    }
    return true;
}

}  // namespace

SDLSurfaceImage::SDLSurfaceImage() : graphics(new SDLImageGraphics(this)) {}

SDLSurfaceImage::SDLSurfaceImage(const std::string& path) : graphics(new SDLImageGraphics(this)) {
    adopt(decodeFile(path));
}

SDLSurfaceImage::SDLSurfaceImage(SDL_Surface* s) : graphics(new SDLImageGraphics(this)) { adopt(s); }

SDLSurfaceImage::SDLSurfaceImage(int w, int h) : graphics(new SDLImageGraphics(this)) {
    adopt(createRGBASurface(w, h));
}

SDLSurfaceImage::~SDLSurfaceImage() {
    if (surface) SDL_FreeSurface(surface);
}

void SDLSurfaceImage::adopt(SDL_Surface* s) {
    surface = s;
    width = s ? s->w : 0;
    height = s ? s->h : 0;
}

Image* SDLSurfaceImage::clone() const {
    if (!surface) return new SDLSurfaceImage();
    // Converting to the surface's own format copies the pixels verbatim (alpha,
    // palette and colour key included); a plain blit would blend per-pixel alpha
    // onto the blank copy and lose it.
    SDL_Surface* copy = SDL_ConvertSurface(surface, surface->format, surface->flags & ~Uint32(SDL_HWSURFACE));
    return new SDLSurfaceImage(copy);
}

bool SDLSurfaceImage::isTransparent(int x, int y) const { return getPixel(x, y).a == 0; }

Color SDLSurfaceImage::getPixel(int x, int y) const {
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return Color(0, 0, 0, 0);
    const bool lock = SDL_MUSTLOCK(surface);
    if (lock && SDL_LockSurface(surface) != 0) return Color(0, 0, 0, 0);
    const int bpp = surface->format->BytesPerPixel;
    const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * bpp;
    Uint32 pixel = 0;
    switch (bpp) {
    case 1: pixel = p[0]; break;
    case 2: pixel = *reinterpret_cast<const Uint16*>(p); break;
    case 3: pixel = Uint32(p[0]) | Uint32(p[1]) << 8 | Uint32(p[2]) << 16; break;
    default: pixel = *reinterpret_cast<const Uint32*>(p); break;
    }
    Color c;
    SDL_GetRGBA(pixel, surface->format, &c.r, &c.g, &c.b, &c.a);
    if (lock) SDL_UnlockSurface(surface);
    return c;
}

void SDLSurfaceImage::setPixel(int x, int y, const Color& color) {
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return;
    const bool lock = SDL_MUSTLOCK(surface);
    if (lock && SDL_LockSurface(surface) != 0) return;
    const Uint32 pixel = SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a);
    const int bpp = surface->format->BytesPerPixel;
    uint8_t* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * bpp;
    switch (bpp) {
    case 1: p[0] = uint8_t(pixel); break;
    case 2: *reinterpret_cast<Uint16*>(p) = Uint16(pixel); break;
    case 3:
        p[0] = uint8_t(pixel);
        p[1] = uint8_t(pixel >> 8);
        p[2] = uint8_t(pixel >> 16);
        break;
    default: *reinterpret_cast<Uint32*>(p) = pixel; break;
    }
    if (lock) SDL_UnlockSurface(surface);
}

ImageGraphics* SDLSurfaceImage::getGraphics() { return graphics.get(); }

SDL_Surface* SDLSurfaceImage::getPlainRGBASurface() const {
    if (!surface || SDL_MUSTLOCK(surface) || !surface->pixels) return nullptr;
    const SDL_PixelFormat* f = surface->format;
    const bool plain = f->BytesPerPixel == 4 && f->Rmask == kRMask && f->Gmask == kGMask && f->Bmask == kBMask &&
                       f->Amask == kAMask;
    return plain ? surface : nullptr;
}

SDL_Surface* SDLSurfaceImage::plainRGBASurfaceOf(Image* image) {
    const auto* sdlImage = dynamic_cast<const SDLSurfaceImage*>(image);
    return sdlImage ? sdlImage->getPlainRGBASurface() : nullptr;
}

bool SDLSurfaceImage::sizeAcceptable(long long w, long long h) {
    return w >= 1 && h >= 1 && w <= maxSide && h <= maxSide && w * h <= maxPixels;
}

int SDLSurfaceImage::nextPowerOfTwo(int v) {
    // Integer rounding: a logarithm quotient can land just above a whole number
    // and double an exact power of two.
    int p = 1;
    while (p < v && p < (1 << 30)) p <<= 1;
    return p;
}

SDL_Surface* SDLSurfaceImage::createRGBASurface(int w, int h) {
    if (!sizeAcceptable(w, h)) return nullptr;
    return SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCALPHA, w, h, 32, kRMask, kGMask, kBMask, kAMask);
}

SDL_Surface* SDLSurfaceImage::padToPowerOfTwo(SDL_Surface* source) {
    if (!source) return nullptr;
    SDL_Surface* padded = createRGBASurface(nextPowerOfTwo(source->w), nextPowerOfTwo(source->h));
    if (!padded) return nullptr;
    // Without the per-surface alpha flag the blit copies alpha instead of
    // blending onto the blank target.
    SDL_SetAlpha(source, 0, 0);
    if (!copyPlainRows(source, padded)) SDL_BlitSurface(source, nullptr, padded, nullptr);
    return padded;
}

bool SDLSurfaceImage::declaredSizeAcceptable(const uint8_t* d, size_t n) {
    if (isPNG(d, n)) return pngSizeAcceptable(d, n);
    if (isJPEG(d, n)) return jpegSizeAcceptable(d, n);
    if (isBMP(d, n)) return bmpSizeAcceptable(d, n);
    return false;
}

SDL_Surface* SDLSurfaceImage::decodeFile(const std::string& path) {
    std::vector<uint8_t> data;
    if (!readFile(path, data)) return nullptr;
    return decode(data.data(), data.size(), path);
}

bool SDLSurfaceImage::readFile(const std::string& path, std::vector<uint8_t>& data) {
    return readContentBytes(path, kMaxFileBytes, data) && !data.empty();
}

SDL_Surface* SDLSurfaceImage::decode(const uint8_t* data, size_t size, const std::string& path) {
    if (!data || size == 0 || !declaredSizeAcceptable(data, size)) return nullptr;
    if (isPNG(data, size)) return surfaceFromPng(data, size);

    SDL_RWops* memory = SDL_RWFromConstMem(data, int(size));
    if (!memory) return nullptr;
    std::string type;
    const size_t dot = path.rfind('.');
    if (dot != std::string::npos) type = path.substr(dot + 1);
    SDL_Surface* decoded = IMG_LoadTyped_RW(memory, 1, dot == std::string::npos ? nullptr : &type[0]);
    if (decoded && (!sizeAcceptable(decoded->w, decoded->h) || !formatConsistent(decoded))) {
        SDL_FreeSurface(decoded);
        return nullptr;
    }
    return decoded;
}
