/*
 * Fits a logical picture into a window at one uniform scale, centred with bars on the spare sides.
 * It converts points, motions and rectangles between window and logical pixels using the size the
 * picture really got after rounding. openingWindowSize picks a starting window that fits the
 * desktop less its frame.
 */
#include "engine/core/LetterboxMapping.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps every size positive, so the divisions below never divide by zero.
int atLeastOne(int v) { return v < 1 ? 1 : v; }

}  // namespace

LetterboxMapping::LetterboxMapping(int logicalWidth, int logicalHeight, int windowWidth, int windowHeight)
    : logicalW(atLeastOne(logicalWidth)),
      logicalH(atLeastOne(logicalHeight)),
      windowW(atLeastOne(windowWidth)),
      windowH(atLeastOne(windowHeight)) {
    // Example: an 800x600 picture in a 1920x1080 window takes factor min(2.4, 1.8) = 1.8, giving a
    // 1440x1080 picture at x 240, y 0.
    factor = std::min(double(windowW) / logicalW, double(windowH) / logicalH);
    const int w = std::clamp(int(std::lround(logicalW * factor)), 1, windowW);
    const int h = std::clamp(int(std::lround(logicalH * factor)), 1, windowH);
    pictureRect = Rect((windowW - w) / 2, (windowH - h) / 2, w, h);
}

Point LetterboxMapping::openingWindowSize(int logicalWidth, int logicalHeight, int desktopWidth, int desktopHeight,
                                          const Point& frame) {
    const int availableW = desktopWidth - frame.x;
    const int availableH = desktopHeight - frame.y;
    // An unknown desktop (or one smaller than the borders) gives no reason to shrink.
    if (availableW <= 0 || availableH <= 0 || logicalWidth <= 0 || logicalHeight <= 0)
        return Point(logicalWidth, logicalHeight);
    if (logicalWidth <= availableW && logicalHeight <= availableH) return Point(logicalWidth, logicalHeight);
    // Example: 1024x768 on a 1280x720 desktop with a 0,40 frame leaves 1280x680; fit is min(1.25,
    // 0.8854) = 0.8854, giving 906x680.
    const double fit = std::min(double(availableW) / logicalWidth, double(availableH) / logicalHeight);
    // The nudge keeps an exact fit from rounding down a pixel.
    return Point(atLeastOne(int(std::floor(logicalWidth * fit + 1e-6))),
                 atLeastOne(int(std::floor(logicalHeight * fit + 1e-6))));
}

bool LetterboxMapping::isIdentity() const { return windowW == logicalW && windowH == logicalH; }

// Per axis, the scale the drawn picture really has, so that pointer and picture
// agree to the pixel even where rounding made the two axes differ slightly.
PointF LetterboxMapping::toLogicalF(const Point& window) const {
    const double sx = double(pictureRect.w) / logicalW;
    const double sy = double(pictureRect.h) / logicalH;
    // Clamped to the picture, so a point in the bars maps to the nearest edge pixel.
    const double x = std::clamp((window.x - pictureRect.x) / sx, 0.0, double(logicalW - 1));
    const double y = std::clamp((window.y - pictureRect.y) / sy, 0.0, double(logicalH - 1));
    return PointF(float(x), float(y));
}

Point LetterboxMapping::toLogical(const Point& window) const {
    const double sx = double(pictureRect.w) / logicalW;
    const double sy = double(pictureRect.h) / logicalH;
    // The window pixel's centre decides which logical pixel it shows.
    const int x = int(std::floor((window.x - pictureRect.x + 0.5) / sx));
    const int y = int(std::floor((window.y - pictureRect.y + 0.5) / sy));
    return Point(std::clamp(x, 0, logicalW - 1), std::clamp(y, 0, logicalH - 1));
}

Point LetterboxMapping::toWindow(const Point& logical) const {
    const double sx = double(pictureRect.w) / logicalW;
    const double sy = double(pictureRect.h) / logicalH;
    // Lands at the centre of the logical pixel's area in the window.
    return Point(pictureRect.x + int(std::floor((logical.x + 0.5) * sx)),
                 pictureRect.y + int(std::floor((logical.y + 0.5) * sy)));
}

Point LetterboxMapping::toLogicalMotion(const Point& window, const Point& delta) const {
    const Point now = toLogical(window);
    // The difference of two mapped positions: a small move within one logical pixel gives zero,
    // and clamping at the edges can shorten it.
    const Point before = toLogical(Point(window.x - delta.x, window.y - delta.y));
    return Point(now.x - before.x, now.y - before.y);
}

Rect LetterboxMapping::toWindow(const Rect& logical) const {
    const double sx = double(pictureRect.w) / logicalW;
    const double sy = double(pictureRect.h) / logicalH;
    // Each edge is rounded on its own, so neighbouring rectangles meet without gaps or overlap.
    const int left = pictureRect.x + int(std::lround(logical.x * sx));
    const int top = pictureRect.y + int(std::lround(logical.y * sy));
    const int right = pictureRect.x + int(std::lround((logical.x + logical.w) * sx));
    const int bottom = pictureRect.y + int(std::lround((logical.y + logical.h) * sy));
    return Rect(left, top, right - left, bottom - top);
}
