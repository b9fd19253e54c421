/*
 * Keeps the alpha sum of an image's measured top-left part current: attach scans that part once,
 * then each edit subtracts the region's sum before it and adds it back after, and the transparent
 * area and the coverage are worked out from that sum.
 */
#include "game/minigames/frame/TransparentAreaMeter.h"

#include <algorithm>

#include "engine/render/Image.h"

void TransparentAreaMeter::attach(const Image* measured, int w, int h) {
    attachCleared(measured, w, h);
    alphaSum = sumOver(Rect(0, 0, width, height));
}

void TransparentAreaMeter::attachCleared(const Image* measured, int w, int h) {
    image = measured;
    width = measured ? std::clamp(w, 0, measured->getWidth()) : 0;
    height = measured ? std::clamp(h, 0, measured->getHeight()) : 0;
    alphaSum = 0;
}

int TransparentAreaMeter::coveredPermille() const {
    if (area() <= 0) return 0;
    // For example, an area of 200 with 50 transparent gives 150 * 1000 / 200 = 750.
    return int((long long)(area() - transparentArea()) * 1000 / area());
}

long long TransparentAreaMeter::sumOver(const Rect& region) const {
    if (!image) return 0;
    const int left = std::max(0, region.x), top = std::max(0, region.y);
    const int right = std::min(width, region.x + region.w), bottom = std::min(height, region.y + region.h);
    long long sum = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) sum += image->getPixel(x, y).a;
    return sum;
}
