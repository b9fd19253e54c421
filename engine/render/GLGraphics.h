#pragma once

#include <array>

#include "engine/core/LetterboxMapping.h"
#include "engine/render/Graphics.h"

// Graphics on fixed-function OpenGL 1.x in immediate mode, in a 2-D orthographic
// projection over the logical picture, which GL scales into its place in the
// window. The only drawing code that talks to GL.
class GLGraphics final : public Graphics {
public:
    GLGraphics() = default;
    ~GLGraphics() override = default;

    // Sets up the GL state every draw relies on. Call after each creation of the
    // GL context (start-up and video-mode changes) with the window size.
    void initialise(int width, int height, int depth);
    // The same for a window of another size than the picture: drawing stays in
    // logical pixels and lands scaled in the mapping's picture; the bars stay clear.
    void initialise(const LetterboxMapping& placement, int depth);
    const LetterboxMapping& getPlacement() const { return placement; }

    void resetTransform() override;
    void clear() override;
    void setup2D(int width, int height, int depth) override;
    void setup3D(int width, int height, int ignored) override;
    void swapBuffers() override;
    void fillRect(int x, int y, int w, int h, const Color& color) override;
    void drawRect(int x, int y, int w, int h, const Color& color) override;
    void drawImageScaled(int x, int y, int w, int h, Texture* texture, const RectF& src,
                         const Color& color) override;
    void setBlending(bool on) override;
    void pushTransform() override;
    void popTransform() override;
    void drawLine(const PointF& from, const PointF& to, float width, bool smooth, const Color& color) override;
    void setClipRect(int x, int y, int w, int h) override;
    void setClipping(bool on) override;
    void translate(float x, float y) override;
    void rotate(float angle, float x, float y, float z) override;
    void scale(float sx, float sy) override;
    void drawOutlineRegion(int x, int y, Texture* texture, const Color& color, int thickness,
                           float alphaThreshold, int w, int h, const RectF& src) override;
    void drawPatternOutlineRegion(int x, int y, Texture* texture, Texture* pattern, int thickness,
                                  float alphaThreshold, int w, int h, const RectF& src) override;
    void fillTriangle(const PointF& a, const PointF& b, const PointF& c, const Color& color) override;
    void drawImageQuad(Texture* texture, const PointF& p1, const PointF& p2, const PointF& p3,
                       const PointF& p4, const RectF& src, const Color& color) override;

    // False when the context has no stencil buffer; outlines then draw nothing.
    bool hasStencil() const { return stencil; }

private:
    // Clears the stencil to 255 and counts, per pixel, the copies of the image
    // (offset by `thickness` in eight directions plus centred) whose alpha passes.
    void markOutline(int x, int y, Texture* texture, int thickness, float alphaThreshold, int w, int h,
                     const RectF& src);

    // True when the region lands texel for texel on whole pixels: sampling the
    // nearest texel then gives exactly what linear filtering would, for a
    // fraction of the software rasteriser's work.
    bool texelExact(int w, int h, const RectF& src) const;

    // Where the picture sits in the window: clip boxes are scaled and flipped with it.
    LetterboxMapping placement;
    // Whether one logical pixel is one window pixel.
    bool unitScale = true;
    bool stencil = false;
    // Set by the perspective set-up, the only one that tests depth.
    bool depthInUse = false;
    // Whether the model-view matrix, as set through this object, only moves by
    // whole pixels; saved and restored with push and pop. A stack deeper than
    // the saved levels counts as not aligned until it unwinds.
    bool pixelAligned = true;
    std::array<bool, 32> savedAligned{};
    int transformDepth = 0;
};
