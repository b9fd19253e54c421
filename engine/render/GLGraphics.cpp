#include "engine/render/GLGraphics.h"

#include <cmath>
#include <cstdio>

#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL/SDL.h>

#include "engine/render/HeapPolicy.h"
#include "engine/render/Texture.h"

namespace {

// Nearest float to 1/255.
constexpr float kByteToUnit = 0.003921569f;

void setColor(const Color& c) {
    glColor4f(c.r * kByteToUnit, c.g * kByteToUnit, c.b * kByteToUnit, c.a * kByteToUnit);
}

// Null textures and failed loads (size 0) draw nothing; checking the GL size too
// keeps the texture coordinates finite.
bool drawable(Texture* texture) {
    return texture != nullptr && texture->getWidth() > 0 && texture->getHeight() > 0 &&
           texture->getTexWidth() > 0 && texture->getTexHeight() > 0;
}

void bindTexture(Texture* texture) {
    glEnable(GL_TEXTURE_2D);
    texture->bind();
}

// Texture coordinates come from the raw source edges, so a reversed rectangle
// samples the picture mirrored; divided by the GL texture's size, not the
// picture's, so padding never shows.
struct TexCoords {
    double s0, t0, s1, t1;
    TexCoords(Texture* texture, const RectF& src) {
        const double tw = texture->getTexWidth();
        const double th = texture->getTexHeight();
        s0 = src.left / tw;
        t0 = src.top / th;
        s1 = src.right / tw;
        t1 = src.bottom / th;
    }
};

bool whole(float v) { return std::floor(v) == v; }

void setOrtho2DState(int width, int height, int depth) {
    glEnable(GL_TEXTURE_2D);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, width, height, 0.0, -depth, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
}

void setFlatState() {
    glEnable(GL_ALPHA_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_COLOR_MATERIAL);
    glLoadIdentity();
}

} // namespace

void GLGraphics::initialise(int width, int height, int depthRange) {
    initialise(LetterboxMapping(width, height, width, height), depthRange);
}

void GLGraphics::initialise(const LetterboxMapping& mapping, int depthRange) {
    HeapPolicy::keepLargeFreedBlocks();
    placement = mapping;
    const Rect& picture = mapping.picture();
    unitScale = picture.w == mapping.logicalWidth() && picture.h == mapping.logicalHeight();
    pixelAligned = true;
    glEnable(GL_TEXTURE_2D);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    // GL counts rows from the bottom of the window.
    glViewport(picture.x, mapping.windowHeight() - picture.y - picture.h, picture.w, picture.h);
    glClear(GL_COLOR_BUFFER_BIT);
    setOrtho2DState(mapping.logicalWidth(), mapping.logicalHeight(), depthRange);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    setFlatState();

    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    stencil = bits > 0;
    if (!stencil) std::puts("GLGraphics: no stencil buffer, outlines are off");
}

void GLGraphics::resetTransform() {
    glLoadIdentity();
    pixelAligned = true;
}

// The depth buffer shares its storage with the stencil, so clearing it alone
// rewrites every pixel around the stencil bits: on a software rasteriser that
// costs more than the colour clear. Flat drawing never tests depth, so it is
// cleared only once a perspective set-up has turned depth testing on.
void GLGraphics::clear() { glClear(depthInUse ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT); }

void GLGraphics::setup2D(int width, int height, int depthRange) {
    setOrtho2DState(width, height, depthRange);
    setFlatState();
    pixelAligned = true;
}

void GLGraphics::setup3D(int width, int height, int) {
    glEnable(GL_TEXTURE_2D);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glEnable(GL_POLYGON_SMOOTH);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A zero height would make the aspect infinite and the projection degenerate.
    const double aspect = height > 0 ? double(width) / double(height) : 1.0;
    gluPerspective(60.0, aspect, 0.1, 1000.0);
    glDepthRange(0.0, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_COLOR_MATERIAL);
    glLoadIdentity();
    // A perspective projection never maps texels one to one.
    pixelAligned = false;
    depthInUse = true;
}

void GLGraphics::swapBuffers() { SDL_GL_SwapBuffers(); }

void GLGraphics::fillRect(int x, int y, int w, int h, const Color& color) {
    setColor(color);
    glDisable(GL_TEXTURE_2D);
    const float z = float(depth);
    glBegin(GL_QUADS);
    glVertex3f(float(x), float(y), z);
    glVertex3f(float(x + w), float(y), z);
    glVertex3f(float(x + w), float(y + h), z);
    glVertex3f(float(x), float(y + h), z);
    glEnd();
}

void GLGraphics::drawRect(int x, int y, int w, int h, const Color& color) {
    const PointF a{float(x), float(y)};
    const PointF b{float(x + w), float(y)};
    const PointF c{float(x + w), float(y + h)};
    const PointF d{float(x), float(y + h)};
    drawLine(a, b, 1.0f, true, color);
    drawLine(b, c, 1.0f, true, color);
    drawLine(c, d, 1.0f, true, color);
    drawLine(d, a, 1.0f, true, color);
}

void GLGraphics::drawImageScaled(int x, int y, int w, int h, Texture* texture, const RectF& src,
                                 const Color& color) {
    if (!drawable(texture)) return;
    setColor(color);
    bindTexture(texture);
    texture->setExactSampling(texelExact(w, h, src));
    glPushMatrix();
    const TexCoords tc(texture, src);
    const float hw = float(w) * 0.5f;
    const float hh = float(h) * 0.5f;
    const float fx = float(x);
    const float fy = float(y);
    const float z = float(depth);
    glTranslatef(hw, hh, 0.0f);
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2d(tc.s1, tc.t0);
    glVertex3f(fx + hw, fy - hh, z);
    glTexCoord2d(tc.s0, tc.t0);
    glVertex3f(fx - hw, fy - hh, z);
    glTexCoord2d(tc.s1, tc.t1);
    glVertex3f(fx + hw, fy + hh, z);
    glTexCoord2d(tc.s0, tc.t1);
    glVertex3f(fx - hw, fy + hh, z);
    glEnd();
    glPopMatrix();
}

// Disabling is left to the callers that need it: every image draw relies on
// blending staying on.
void GLGraphics::setBlending(bool on) {
    if (on) glEnable(GL_BLEND);
}

bool GLGraphics::texelExact(int w, int h, const RectF& src) const {
    return unitScale && pixelAligned && float(w) == std::fabs(src.right - src.left) &&
           float(h) == std::fabs(src.bottom - src.top) && whole(src.left) && whole(src.top);
}

void GLGraphics::pushTransform() {
    glPushMatrix();
    if (transformDepth < int(savedAligned.size())) savedAligned[size_t(transformDepth)] = pixelAligned;
    ++transformDepth;
}

void GLGraphics::popTransform() {
    glPopMatrix();
    if (transformDepth == 0) return;
    --transformDepth;
    pixelAligned = transformDepth < int(savedAligned.size()) ? savedAligned[size_t(transformDepth)] : false;
}

void GLGraphics::drawLine(const PointF& from, const PointF& to, float width, bool smooth, const Color& color) {
    setColor(color);
    glDisable(GL_TEXTURE_2D);
    if (smooth) glEnable(GL_LINE_SMOOTH);
    // Line widths are in window pixels; a scaled picture scales them too.
    glLineWidth(unitScale ? width : float(width * placement.scale()));
    const float z = float(depth);
    glBegin(GL_LINES);
    glVertex3f(from.x, from.y, z);
    glVertex3f(to.x, to.y, z);
    glEnd();
}

void GLGraphics::setClipRect(int x, int y, int w, int h) {
    const Rect box = placement.toWindow(Rect(x, y, w, h));
    glScissor(box.x, placement.windowHeight() - box.y - box.h, box.w, box.h);
}

void GLGraphics::setClipping(bool on) {
    if (on)
        glEnable(GL_SCISSOR_TEST);
    else
        glDisable(GL_SCISSOR_TEST);
}

void GLGraphics::translate(float x, float y) {
    glTranslatef(x, y, 0.0f);
    if (!whole(x) || !whole(y)) pixelAligned = false;
}

void GLGraphics::rotate(float angle, float x, float y, float z) {
    glRotatef(angle, x, y, z);
    if (angle != 0.0f) pixelAligned = false;
}

void GLGraphics::scale(float sx, float sy) {
    glScalef(sx, sy, 1.0f);
    if (sx != 1.0f || sy != 1.0f) pixelAligned = false;
}

void GLGraphics::markOutline(int x, int y, Texture* texture, int d, float alphaThreshold, int w, int h,
                             const RectF& src) {
    glClearStencil(255);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);

    glAlphaFunc(GL_GREATER, alphaThreshold);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_INCR_WRAP, GL_INCR_WRAP, GL_INCR_WRAP);

    // 255 wraps to 0 on the first passing copy, so a pixel covered by k copies
    // ends at k - 1, and one covered by none stays at 255.
    const int offsets[9][2] = {{-d, 0}, {d, 0}, {0, -d}, {0, d}, {-d, -d}, {d, d}, {d, -d}, {-d, d}, {0, 0}};
    for (const auto& o : offsets) drawImageScaled(x + o[0], y + o[1], w, h, texture, src, Color::white);

    // Paint only where 1 to 7 copies passed: the silhouette's edge band.
    glAlphaFunc(GL_ALWAYS, 0.0f);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_GREATER, 7, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void GLGraphics::drawOutlineRegion(int x, int y, Texture* texture, const Color& color, int thickness,
                                   float alphaThreshold, int w, int h, const RectF& src) {
    // Without a stencil buffer the band test would pass everywhere and paint a
    // solid box over the picture.
    if (!drawable(texture) || !stencil) return;
    markOutline(x, y, texture, thickness, alphaThreshold, w, h, src);
    fillRect(x - thickness, y - thickness, w + 2 * thickness, h + 2 * thickness, color);
    glDisable(GL_STENCIL_TEST);
}

void GLGraphics::drawPatternOutlineRegion(int x, int y, Texture* texture, Texture* pattern, int thickness,
                                          float alphaThreshold, int w, int h, const RectF& src) {
    if (!drawable(texture) || !drawable(pattern) || !stencil) return;
    markOutline(x, y, texture, thickness, alphaThreshold, w, h, src);
    drawImage(x - thickness, y - thickness, pattern, Color::white);
    glDisable(GL_STENCIL_TEST);
}

void GLGraphics::fillTriangle(const PointF& a, const PointF& b, const PointF& c, const Color& color) {
    setColor(color);
    glDisable(GL_TEXTURE_2D);
    const float z = float(depth);
    glBegin(GL_TRIANGLES);
    glVertex3f(a.x, a.y, z);
    glVertex3f(b.x, b.y, z);
    glVertex3f(c.x, c.y, z);
    glEnd();
}

void GLGraphics::drawImageQuad(Texture* texture, const PointF& p1, const PointF& p2, const PointF& p3,
                               const PointF& p4, const RectF& src, const Color& color) {
    if (!drawable(texture)) return;
    setColor(color);
    bindTexture(texture);
    texture->setExactSampling(false);
    glPushMatrix();
    const TexCoords tc(texture, src);
    const float z = float(depth);
    glBegin(GL_QUADS);
    glTexCoord2d(tc.s0, tc.t0);
    glVertex3f(p1.x, p1.y, z);
    glTexCoord2d(tc.s1, tc.t0);
    glVertex3f(p2.x, p2.y, z);
    glTexCoord2d(tc.s1, tc.t1);
    glVertex3f(p3.x, p3.y, z);
    glTexCoord2d(tc.s0, tc.t1);
    glVertex3f(p4.x, p4.y, z);
    glEnd();
    glPopMatrix();
}
