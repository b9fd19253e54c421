/*
 * Builds the base drawing operations out of the backend's primitives. drawImage and the
 * frame-strip calls each work out a source rectangle and pass it to drawImageRegion, which draws
 * it through drawImageScaled at that rectangle's own size. drawOutline and drawPatternOutline pass
 * the whole picture to their region variants. Each entry point first rejects a texture without a
 * positive size, so nothing reaches the backend for a picture that failed to load.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Texture.h"

namespace {

// A texture that failed to load has size 0 and must draw nothing.
bool drawable(const Texture* texture) {
    return texture != nullptr && texture->getWidth() > 0 && texture->getHeight() > 0;
}

} // namespace

void Graphics::drawImage(int x, int y, Texture* texture, const Color& color) {
    if (!drawable(texture)) return;
    const RectF src(0.0f, 0.0f, float(texture->getWidth()), float(texture->getHeight()));
    drawImageRegion(x, y, texture, src, color);
}

void Graphics::drawImageRegion(int x, int y, Texture* texture, const RectF& src, const Color& color) {
    if (!drawable(texture)) return;
    // Output size is the region's width and height truncated to whole pixels, so the region draws
    // unscaled.
    drawImageScaled(x, y, int(src.width()), int(src.height()), texture, src, color);
}

// A frame is taken one pixel short of its share, both along the strip and
// across it; a frame count of 0 or less selects nothing.
void Graphics::drawImageFrameH(int x, int y, int count, int index, Texture* texture, const Color& color) {
    if (!drawable(texture) || count <= 0) return;
    const int w = texture->getWidth();
    const int h = texture->getHeight();
    // Integer division spreads the remainder between frames: with w = 100, count = 3 and index =
    // 1, the region runs from x 33 to 65.
    const RectF src(float(w * index / count), 0.0f, float(w * (index + 1) / count - 1), float(h - 1));
    drawImageRegion(x, y, texture, src, color);
}

void Graphics::drawImageFrameV(int x, int y, int count, int index, Texture* texture, const Color& color) {
    if (!drawable(texture) || count <= 0) return;
    const int w = texture->getWidth();
    const int h = texture->getHeight();
    const RectF src(0.0f, float(h * index / count), float(w - 1), float(h * (index + 1) / count - 1));
    drawImageRegion(x, y, texture, src, color);
}

void Graphics::drawOutline(int x, int y, Texture* texture, const Color& color, int thickness,
                           float alphaThreshold) {
    if (!drawable(texture)) return;
    const int w = texture->getWidth();
    const int h = texture->getHeight();
    // The full picture size is the outline's size, with the whole picture as its source.
    drawOutlineRegion(x, y, texture, color, thickness, alphaThreshold, w, h, RectF(0.0f, 0.0f, float(w), float(h)));
}

void Graphics::drawPatternOutline(int x, int y, Texture* texture, Texture* pattern, int thickness,
                                  float alphaThreshold) {
    // The pattern must be drawable too, or the outline is skipped entirely.
    if (!drawable(texture) || !drawable(pattern)) return;
    const int w = texture->getWidth();
    const int h = texture->getHeight();
    drawPatternOutlineRegion(x, y, texture, pattern, thickness, alphaThreshold, w, h,
                             RectF(0.0f, 0.0f, float(w), float(h)));
}
