#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

class Texture;

// The engine's 2-D drawing interface, in logical pixels with the origin at the
// top-left. Operations marked "base" are built here on top of the others; the
// rest belong to the backend (GLGraphics).
class Graphics {
public:
    virtual ~Graphics() = default;

    virtual void resetTransform() = 0;
    virtual void clear() = 0;
    virtual void setup2D(int width, int height, int depth) = 0;
    virtual void setup3D(int width, int height, int ignored) = 0;
    virtual void swapBuffers() = 0;
    virtual void fillRect(int x, int y, int w, int h, const Color& color) = 0;
    virtual void drawRect(int x, int y, int w, int h, const Color& color) = 0;
    // base: the whole picture at its natural size.
    virtual void drawImage(int x, int y, Texture* texture, const Color& color);
    virtual void drawImageScaled(int x, int y, int w, int h, Texture* texture, const RectF& src,
                                 const Color& color) = 0;
    // base: a source region at its natural size.
    virtual void drawImageRegion(int x, int y, Texture* texture, const RectF& src, const Color& color);
    // base: frame `index` of a horizontal (H) or vertical (V) strip of `count` frames.
    virtual void drawImageFrameH(int x, int y, int count, int index, Texture* texture, const Color& color);
    virtual void drawImageFrameV(int x, int y, int count, int index, Texture* texture, const Color& color);
    virtual void setBlending(bool on) = 0;
    virtual void pushTransform() = 0;
    virtual void popTransform() = 0;
    virtual void drawLine(const PointF& from, const PointF& to, float width, bool smooth, const Color& color) = 0;
    virtual void setClipRect(int x, int y, int w, int h) = 0;
    virtual void setClipping(bool on) = 0;
    virtual void translate(float x, float y) = 0;
    virtual void rotate(float angle, float x, float y, float z) = 0;
    virtual void scale(float sx, float sy) = 0;
    virtual void drawOutlineRegion(int x, int y, Texture* texture, const Color& color, int thickness,
                                   float alphaThreshold, int w, int h, const RectF& src) = 0;
    // base: outline around the whole picture.
    virtual void drawOutline(int x, int y, Texture* texture, const Color& color, int thickness,
                             float alphaThreshold);
    virtual void drawPatternOutlineRegion(int x, int y, Texture* texture, Texture* pattern, int thickness,
                                          float alphaThreshold, int w, int h, const RectF& src) = 0;
    // base: pattern outline around the whole picture.
    virtual void drawPatternOutline(int x, int y, Texture* texture, Texture* pattern, int thickness,
                                    float alphaThreshold);
    virtual void fillTriangle(const PointF& a, const PointF& b, const PointF& c, const Color& color) = 0;
    virtual void drawImageQuad(Texture* texture, const PointF& p1, const PointF& p2, const PointF& p3,
                               const PointF& p4, const RectF& src, const Color& color) = 0;

    int getDepth() const { return depth; }

protected:
    // z of every vertex emitted; nothing changes it.
    int depth = 0;
};
