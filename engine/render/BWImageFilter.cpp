#include "engine/render/BWImageFilter.h"

#include <SDL/SDL.h>

#include "engine/render/Image.h"
#include "engine/render/SDLSurfaceImage.h"

namespace {

uint8_t greyOf(int r, int g, int b) { return uint8_t((r + g + b) / 3); }

}  // namespace

void BWImageFilter::apply(Image* image) {
    if (!image) return;
    // Whole pictures are filtered as they load: rewrite the words of a plain RGBA
    // surface directly rather than converting every pixel through its format.
    if (SDL_Surface* s = SDLSurfaceImage::plainRGBASurfaceOf(image)) {
        for (int y = 0; y < s->h; ++y) {
            Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                const Uint32 p = row[x];
                if ((p & 0xFF000000u) == 0) continue;
                const Uint32 g = greyOf(int(p & 0xFF), int((p >> 8) & 0xFF), int((p >> 16) & 0xFF));
                row[x] = (p & 0xFF000000u) | g << 16 | g << 8 | g;
            }
        }
        return;
    }
    const int w = image->getWidth();
    const int h = image->getHeight();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Color c = image->getPixel(x, y);
            if (c.a == 0) continue;
            const uint8_t g = greyOf(c.r, c.g, c.b);
            image->setPixel(x, y, Color(g, g, g, c.a));
        }
    }
}
