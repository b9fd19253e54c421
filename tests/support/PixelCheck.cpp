/*
 * Compares colours read back from a GL test window with expected ones, allowing a per-channel
 * tolerance, and reads whole boxes of pixels. pixelIs reads one pixel, passes it to colourIs and
 * adds the coordinates to any failure message. readBox reads a rectangle straight from the
 * framebuffer.
 */
#include "tests/support/PixelCheck.h"

#include <GL/gl.h>

#include <cstdlib>
#include <string>

#include "tests/support/GLTestWindow.h"

namespace {

std::string describe(const Color& c, bool withAlpha) {
    std::string text = std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    if (withAlpha) text += "," + std::to_string(c.a);
    return text;
}

bool within(int a, int b, int tolerance) { return std::abs(a - b) <= tolerance; }

}  // namespace

::testing::AssertionResult colourIs(const Color& got, const Color& want, int tolerance, bool withAlpha) {
    // Alpha is compared only when asked. For example, with tolerance 2 a red of 130 passes against
    // 128, but 131 fails.
    if (within(got.r, want.r, tolerance) && within(got.g, want.g, tolerance) && within(got.b, want.b, tolerance) &&
        (!withAlpha || within(got.a, want.a, tolerance)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << describe(got, withAlpha) << " not " << describe(want, withAlpha);
}

::testing::AssertionResult pixelIs(const GLTestWindow& window, int x, int y, const Color& want, int tolerance) {
    ::testing::AssertionResult result = colourIs(window.readPixel(x, y), want, tolerance);
    if (!result) return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << result.message();
    return result;
}

std::vector<uint8_t> readBox(const GLTestWindow& window, const Rect& box) {
    // A negative width or height counts as zero, which gives an empty result without any GL call.
    std::vector<uint8_t> rgba(size_t(box.w > 0 ? box.w : 0) * size_t(box.h > 0 ? box.h : 0) * 4);
    if (rgba.empty()) return rgba;
    glFinish();
    // GL counts rows from the bottom. With window height 768, a box at y 10 that is 20 rows high
    // starts at GL row 738.
    glReadPixels(box.x, window.height - box.y - box.h, box.w, box.h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return rgba;
}
