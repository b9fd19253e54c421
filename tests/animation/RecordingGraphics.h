/*
 * Records each drawImageScaled call as a Picture with its position, size, texture, source
 * rectangle and colour. Every other drawing and state call does nothing, except push and pop,
 * which keep a running depth.
 */
#pragma once

#include <vector>

#include "engine/render/Graphics.h"

// Graphics without a window that remembers the pictures it was asked to draw.
class RecordingGraphics final : public Graphics {
public:
    // One drawImageScaled call, with its fields in the order of that call's arguments.
    struct Picture {
        int x, y, w, h;
        Texture* texture;
        RectF src;
        Color color;
    };

    void resetTransform() override {}
    void clear() override {}
    void setup2D(int, int, int) override {}
    void setup3D(int, int, int) override {}
    void swapBuffers() override {}
    void fillRect(int, int, int, int, const Color&) override {}
    void drawRect(int, int, int, int, const Color&) override {}
    void drawImageScaled(int x, int y, int w, int h, Texture* texture, const RectF& src, const Color& color) override {
        pictures.push_back(Picture{x, y, w, h, texture, src, color});
    }
    void setBlending(bool) override {}
    // Raised here and lowered in popTransform, so balanced drawing leaves depthOfStack at 0, and a
    // nonzero value shows unmatched calls.
    void pushTransform() override { ++depthOfStack; }
    void popTransform() override { --depthOfStack; }
    void drawLine(const PointF&, const PointF&, float, bool, const Color&) override {}
    void setClipRect(int, int, int, int) override {}
    void setClipping(bool) override {}
    void translate(float, float) override {}
    void rotate(float, float, float, float) override {}
    void scale(float, float) override {}
    void drawOutlineRegion(int, int, Texture*, const Color&, int, float, int, int, const RectF&) override {}
    void drawPatternOutlineRegion(int, int, Texture*, Texture*, int, float, int, int, const RectF&) override {}
    void fillTriangle(const PointF&, const PointF&, const PointF&, const Color&) override {}
    void drawImageQuad(Texture*, const PointF&, const PointF&, const PointF&, const PointF&, const RectF&,
                       const Color&) override {}

    // Appended in call order and never cleared by this class.
    std::vector<Picture> pictures;
    int depthOfStack = 0;
};
