#include "engine/render/IntensityAsAlphaImageFilter.h"

#include "engine/render/Image.h"

void IntensityAsAlphaImageFilter::apply(Image* image) {
    if (!image) return;
    const int w = image->getWidth();
    const int h = image->getHeight();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Color c = image->getPixel(x, y);
            const int sum = int(c.r) + int(c.g) + int(c.b);
            image->setPixel(x, y, Color(255, 255, 255, uint8_t(sum * 255 / 765)));
        }
    }
}
