#include "engine/render/BWImageFilter.h"

#include "engine/render/Image.h"

void BWImageFilter::apply(Image* image) {
    if (!image) return;
    const int w = image->getWidth();
    const int h = image->getHeight();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Color c = image->getPixel(x, y);
            if (c.a == 0) continue;
            const uint8_t g = uint8_t((int(c.r) + int(c.g) + int(c.b)) / 3);
            image->setPixel(x, y, Color(g, g, g, c.a));
        }
    }
}
