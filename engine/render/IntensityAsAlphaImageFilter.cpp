#include "engine/render/IntensityAsAlphaImageFilter.h"

#include <SDL/SDL.h>

#include "engine/render/Image.h"
#include "engine/render/SDLSurfaceImage.h"

namespace {

uint8_t alphaOf(int r, int g, int b) { return uint8_t((r + g + b) * 255 / 765); }

}  // namespace

void IntensityAsAlphaImageFilter::apply(Image* image) {
    if (!image) return;
    // Font pages go through here as they load: rewrite the words of a plain RGBA
    // surface directly rather than converting every pixel through its format.
    if (SDL_Surface* s = SDLSurfaceImage::plainRGBASurfaceOf(image)) {
        for (int y = 0; y < s->h; ++y) {
            Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                const Uint32 p = row[x];
                const Uint32 a = alphaOf(int(p & 0xFF), int((p >> 8) & 0xFF), int((p >> 16) & 0xFF));
                row[x] = 0x00FFFFFFu | (a << 24);
            }
        }
        return;
    }
    const int w = image->getWidth();
    const int h = image->getHeight();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Color c = image->getPixel(x, y);
            image->setPixel(x, y, Color(255, 255, 255, alphaOf(c.r, c.g, c.b)));
        }
    }
}
