// The OpenGL renderer in a real window: what lands in the frame buffer.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/GLGraphics.h"
#include "engine/render/GLTexture.h"
#include "engine/render/SDLSurfaceImage.h"
#include "tests/support/GLTestWindow.h"
#include "tests/support/PixelCheck.h"
#include "tests/support/TestTexture.h"

namespace {

const Color kRed(255, 0, 0);
const Color kGreen(0, 255, 0);
const Color kBlue(0, 0, 255);
const Color kYellow(255, 255, 0);
const Color kBlack(0, 0, 0, 0);
const Color kClear = kBlack;

// 100 x 60 picture of four coloured quarters: red, green over blue, yellow.
std::vector<Color> quarters() {
    std::vector<Color> px(100 * 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
            px[size_t(y * 100 + x)] = y < 30 ? (x < 50 ? kRed : kGreen) : (x < 50 ? kBlue : kYellow);
    return px;
}

// 40 x 40 picture: an opaque 20 x 20 square at 10..29, ringed by one pixel of
// alpha 100 (below a threshold of 0.5, above one of 0.2), the rest transparent.
// A one-pixel hole at (20, 20) is missed by only one of the nine outline copies
// at each of nine pixels around it, which still count as interior.
std::vector<Color> squareWithSoftRim() {
    std::vector<Color> px(40 * 40, kClear);
    for (int y = 9; y <= 30; ++y)
        for (int x = 9; x <= 30; ++x) {
            const bool core = x >= 10 && x <= 29 && y >= 10 && y <= 29;
            px[size_t(y * 40 + x)] = core ? Color(255, 255, 255, 255) : Color(255, 255, 255, 100);
        }
    px[20 * 40 + 20] = kClear;
    return px;
}

uint8_t stencilAt(const GLTestWindow& win, int x, int y) {
    uint8_t value = 0;
    glReadPixels(x, win.height - 1 - y, 1, 1, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, &value);
    return value;
}

class GLGraphicsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { window = new GLTestWindow(1024, 768); }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(window->isOpen());
        g.initialise(1024, 768, 1000);
        g.clear();
    }

    static GLTestWindow* window;
    GLGraphics g;
};

GLTestWindow* GLGraphicsTest::window = nullptr;

// Pixels of one row, from x to x + count, that are neither black nor white:
// only a filtered (smoothed) draw of a black and white picture makes them.
int greysInRow(const GLTestWindow& w, int x, int y, int count) {
    int greys = 0;
    for (int i = 0; i < count; ++i) {
        const Color c = w.readPixel(x + i, y);
        if (c.r > 24 && c.r < 231) ++greys;
    }
    return greys;
}

} // namespace

// Catches off-by-one quad corners, y flipped projections and transforms that
// leak out of a push/pop pair.
TEST_F(GLGraphicsTest, FillsLandOnTheirPixelsUnderTransforms) {
    const GLTestWindow& w = *window;
    g.fillRect(10, 20, 30, 40, kRed);
    EXPECT_TRUE(pixelIs(w, 10, 20, kRed));
    EXPECT_TRUE(pixelIs(w, 39, 59, kRed));
    for (const Point& outside : {Point(9, 20), Point(40, 20), Point(10, 19), Point(10, 60)})
        EXPECT_TRUE(pixelIs(w, outside.x, outside.y, kBlack));

    g.pushTransform();
    g.translate(500.0f, 300.0f);
    g.fillRect(0, 0, 10, 10, kGreen);
    g.pushTransform();
    g.scale(2.0f, 3.0f);
    g.fillRect(10, 10, 5, 5, kBlue);  // lands at 520..529, 330..344
    g.popTransform();
    g.fillRect(20, 0, 5, 5, kYellow);  // still translated
    g.popTransform();
    g.fillRect(0, 700, 5, 5, kGreen);  // back to the origin
    EXPECT_TRUE(pixelIs(w, 500, 300, kGreen));
    EXPECT_TRUE(pixelIs(w, 509, 309, kGreen));
    EXPECT_TRUE(pixelIs(w, 520, 330, kBlue));
    EXPECT_TRUE(pixelIs(w, 529, 344, kBlue));
    EXPECT_TRUE(pixelIs(w, 530, 330, kBlack));
    EXPECT_TRUE(pixelIs(w, 520, 345, kBlack));
    EXPECT_TRUE(pixelIs(w, 520, 300, kYellow));
    EXPECT_TRUE(pixelIs(w, 0, 700, kGreen));

    g.fillTriangle(PointF(200, 400), PointF(300, 400), PointF(200, 500), kYellow);
    EXPECT_TRUE(pixelIs(w, 210, 410, kYellow));
    EXPECT_TRUE(pixelIs(w, 290, 490, kBlack));

    // Rectangle edges run along its border; the inside stays clear.
    g.drawRect(400, 400, 50, 30, Color::white);
    auto lit = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (w.readPixel(x + dx, y + dy).r > 60) return true;
        return false;
    };
    EXPECT_TRUE(lit(425, 400));
    EXPECT_TRUE(lit(450, 415));
    EXPECT_TRUE(lit(425, 430));
    EXPECT_TRUE(lit(400, 415));
    EXPECT_TRUE(pixelIs(w, 425, 415, kBlack));
}

// Catches a missing blend function or colour bytes scaled wrongly: half alpha
// mixes evenly, and a faded tint fades an image.
TEST_F(GLGraphicsTest, HalfAlphaBlendsOverWhatIsBelow) {
    const GLTestWindow& w = *window;
    g.fillRect(0, 0, 20, 20, kBlue);
    g.fillRect(0, 0, 20, 20, Color(255, 0, 0, 128));
    EXPECT_TRUE(pixelIs(w, 10, 10, Color(128, 0, 127), 2));

    TestTexture white(8, 8, 8, 8, TestTexture::solid(8, 8, Color::white));
    g.drawImage(100, 100, &white, Color(255, 255, 255, 128));
    EXPECT_TRUE(pixelIs(w, 104, 104, Color(128, 128, 128), 2));
    g.drawImage(200, 100, &white, Color(0, 255, 0, 255));
    EXPECT_TRUE(pixelIs(w, 204, 104, kGreen, 1));
}

// Catches texture coordinates divided by the picture's size instead of the GL
// texture's (the magenta padding would show), swapped axes, sizes taken with
// sign, and coordinates taken from sorted edges (nothing mirrored).
TEST_F(GLGraphicsTest, PaddedPictureDrawsWholeOrMirrored) {
    const GLTestWindow& w = *window;
    struct Case {
        RectF src;
        Color topLeft, topRight, bottomLeft, bottomRight;
    } cases[] = {
        {{0, 0, 100, 60}, kRed, kGreen, kBlue, kYellow},
        {{100, 0, 0, 60}, kGreen, kRed, kYellow, kBlue},
        {{0, 60, 100, 0}, kBlue, kYellow, kRed, kGreen},
    };
    TestTexture tex(100, 60, 128, 64, quarters());
    int x = 100;
    for (const Case& c : cases) {
        g.drawImageRegion(x, 100, &tex, c.src, Color::white);
        EXPECT_TRUE(pixelIs(w, x, 100, c.topLeft)) << x;
        EXPECT_TRUE(pixelIs(w, x + 99, 100, c.topRight)) << x;
        EXPECT_TRUE(pixelIs(w, x, 159, c.bottomLeft)) << x;
        EXPECT_TRUE(pixelIs(w, x + 99, 159, c.bottomRight)) << x;
        EXPECT_TRUE(pixelIs(w, x + 100, 100, kBlack)) << x;
        EXPECT_TRUE(pixelIs(w, x, 160, kBlack)) << x;
        x += 120;
    }
    g.drawImageQuad(&tex, PointF(0, 200), PointF(100, 200), PointF(100, 260), PointF(0, 260),
                    RectF(100, 0, 0, 60), Color::white);
    EXPECT_TRUE(pixelIs(w, 10, 210, kGreen));
    EXPECT_TRUE(pixelIs(w, 90, 250, kBlue));

    int magenta = 0;
    for (int y = 90; y < 270; ++y)
        for (int px = 0; px < 460; ++px)
            if (colourIs(w.readPixel(px, y), Color(255, 0, 255), 40)) ++magenta;
    EXPECT_EQ(magenta, 0);
}

// Catches frames taken from the wrong columns or rows, drawn at the full
// share, or a strip of no frames dividing by zero.
TEST_F(GLGraphicsTest, StripFramesShowTheirOwnPart) {
    const GLTestWindow& w = *window;
    const Color frameColor[4] = {kRed, kGreen, kBlue, kYellow};
    std::vector<Color> px(100 * 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x) px[size_t(y * 100 + x)] = frameColor[x / 25];
    TestTexture strip(100, 20, 128, 32, px);
    for (int i = 0; i < 4; ++i) {
        const int y = 40 * i;
        g.drawImageFrameH(0, y, 4, i, &strip, Color::white);
        EXPECT_TRUE(pixelIs(w, 0, y, frameColor[i])) << i;
        EXPECT_TRUE(pixelIs(w, 23, y + 18, frameColor[i])) << i;
        EXPECT_TRUE(pixelIs(w, 24, y, kBlack)) << i;
        EXPECT_TRUE(pixelIs(w, 0, y + 19, kBlack)) << i;
    }

    // Vertically, frame 1 of 3 in 100 rows is rows 33..65 less one: 99 x 32.
    std::vector<Color> rows(20 * 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 20; ++x) rows[size_t(y * 20 + x)] = y < 33 ? kRed : y < 66 ? kGreen : kBlue;
    TestTexture column(20, 100, 32, 128, rows);
    g.drawImageFrameV(300, 0, 3, 1, &column, Color::white);
    EXPECT_TRUE(pixelIs(w, 300, 0, kGreen));
    EXPECT_TRUE(pixelIs(w, 318, 31, kGreen));
    EXPECT_TRUE(pixelIs(w, 300, 32, kBlack));
    EXPECT_TRUE(pixelIs(w, 319, 0, kBlack));

    g.drawImageFrameH(500, 0, 0, 0, &strip, Color::white);
    g.drawImageFrameV(500, 0, -1, 0, &column, Color::white);
    EXPECT_TRUE(pixelIs(w, 500, 0, kBlack));
}

// Catches a scissor box measured from the top instead of GL's bottom edge.
TEST_F(GLGraphicsTest, ClipRectBecomesABottomUpScissorBox) {
    const GLTestWindow& w = *window;
    struct Case {
        int x, y, cw, ch;
        int box[4];
    } cases[] = {
        {0, 0, 1024, 768, {0, 0, 1024, 768}},
        {10, 700, 50, 68, {10, 0, 50, 68}},
    };
    for (const Case& c : cases) {
        g.setClipRect(c.x, c.y, c.cw, c.ch);
        int box[4];
        w.scissorBox(box);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(box[i], c.box[i]) << c.y << " " << i;
    }

    g.setClipRect(10, 700, 50, 68);
    g.setClipping(true);
    g.fillRect(0, 0, 1024, 768, kGreen);
    EXPECT_TRUE(pixelIs(w, 10, 700, kGreen));
    EXPECT_TRUE(pixelIs(w, 59, 767, kGreen));
    EXPECT_TRUE(pixelIs(w, 9, 700, kBlack));
    EXPECT_TRUE(pixelIs(w, 10, 699, kBlack));
    EXPECT_TRUE(pixelIs(w, 60, 767, kBlack));
    g.setClipping(false);
    g.fillRect(0, 0, 1024, 768, kBlue);
    EXPECT_TRUE(pixelIs(w, 500, 10, kBlue));
}

// Catches wrong stencil arithmetic (band missing on one side, interior or the
// far outside painted), an ignored alpha threshold, and state left behind.
TEST_F(GLGraphicsTest, OutlinePaintsABandAlongTheSilhouette) {
    const GLTestWindow& w = *window;
    ASSERT_GE(w.stencilBits(), 8);
    ASSERT_TRUE(g.hasStencil());
    TestTexture tex(40, 40, 64, 64, squareWithSoftRim(), kClear);

    // With threshold 0.5 only the core 10..29 counts; at 0.2 the rim does too.
    struct Case {
        float threshold;
        int first, last;  // the counted square's edge columns, relative to x
    } cases[] = {{0.5f, 10, 29}, {0.2f, 9, 30}};
    for (const Case& c : cases) {
        g.clear();
        const int x = 100, y = 100, d = 3;
        g.drawOutline(x, y, &tex, kRed, d, c.threshold);
        const int row = y + 20;
        const int left = x + c.first, right = x + c.last;
        for (int px = left - d; px < left + d; ++px) EXPECT_TRUE(pixelIs(w, px, row, kRed)) << px;
        for (int px = right - d + 1; px <= right + d; ++px) EXPECT_TRUE(pixelIs(w, px, row, kRed)) << px;
        EXPECT_TRUE(pixelIs(w, left - d - 1, row, kBlack));
        EXPECT_TRUE(pixelIs(w, left + d, row, kBlack));
        EXPECT_TRUE(pixelIs(w, right - d, row, kBlack));
        EXPECT_TRUE(pixelIs(w, right + d + 1, row, kBlack));
        EXPECT_TRUE(pixelIs(w, x + 20, row, kBlack));  // interior: the image is not drawn
        EXPECT_TRUE(pixelIs(w, x + 23, row, kBlack));  // eight copies: still interior
        EXPECT_TRUE(pixelIs(w, x + 17, y + 17, kBlack));
        EXPECT_TRUE(pixelIs(w, left - d, y + c.first - d, kRed));  // diagonal corner copy
        EXPECT_TRUE(pixelIs(w, left - d - 1, y + c.first - d - 1, kBlack));
        EXPECT_TRUE(pixelIs(w, x + 20, y + c.first - d, kRed));  // top band
        EXPECT_TRUE(pixelIs(w, x + 20, y + c.last + d, kRed));  // bottom band
    }

    EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
    GLint alphaFunc = 0;
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &alphaFunc);
    EXPECT_EQ(alphaFunc, GL_ALWAYS);
    GLboolean mask[4] = {GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    EXPECT_TRUE(mask[0] && mask[1] && mask[2] && mask[3]);
    g.fillRect(0, 0, 1024, 768, kBlue);
    EXPECT_TRUE(pixelIs(w, 120, 120, kBlue));
}

// Catches the pattern drawn at the wrong place or outside the band.
TEST_F(GLGraphicsTest, PatternOutlineShowsThePatternFromTheBandCorner) {
    const GLTestWindow& w = *window;
    ASSERT_GE(w.stencilBits(), 8);
    TestTexture tex(40, 40, 64, 64, squareWithSoftRim(), kClear);
    std::vector<Color> px(60 * 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) px[size_t(y * 60 + x)] = x < 30 ? kBlue : kGreen;
    TestTexture pattern(60, 60, 64, 64, px);

    g.drawPatternOutline(100, 100, &tex, &pattern, 3, 0.5f);
    // The pattern's top-left sits at (97, 97): its column 30 is screen x 127.
    EXPECT_TRUE(pixelIs(w, 108, 120, kBlue));
    EXPECT_TRUE(pixelIs(w, 111, 120, kBlue));
    EXPECT_TRUE(pixelIs(w, 127, 120, kGreen));
    EXPECT_TRUE(pixelIs(w, 131, 120, kGreen));
    EXPECT_TRUE(pixelIs(w, 120, 120, kBlack));
    EXPECT_TRUE(pixelIs(w, 105, 120, kBlack));
    EXPECT_TRUE(pixelIs(w, 140, 120, kBlack));
    EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
}

// Catches absent or failed textures touching the stencil or any other GL
// state, or drawing anything at all.
TEST_F(GLGraphicsTest, MissingTexturesLeaveEveryStateAlone) {
    const GLTestWindow& w = *window;
    TestTexture failed;
    TestTexture tex(40, 40, 64, 64, squareWithSoftRim(), kClear);
    Texture* none = nullptr;

    g.fillRect(0, 0, 1024, 768, Color(10, 20, 30));
    glClearStencil(42);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glAlphaFunc(GL_GEQUAL, 0.25f);
    glColor4f(0.5f, 0.25f, 0.75f, 1.0f);

    for (Texture* missing : {none, static_cast<Texture*>(&failed)}) {
        g.drawOutline(100, 100, missing, kRed, 3, 0.5f);
        g.drawPatternOutline(100, 100, missing, &tex, 3, 0.5f);
        g.drawPatternOutline(100, 100, &tex, missing, 3, 0.5f);
        g.drawImage(100, 100, missing, kRed);
        g.drawImageScaled(100, 100, 50, 50, missing, RectF(0, 0, 40, 40), kRed);
        g.drawImageFrameH(100, 100, 4, 1, missing, kRed);
        g.drawImageQuad(missing, PointF(100, 100), PointF(150, 100), PointF(150, 150), PointF(100, 150),
                        RectF(0, 0, 40, 40), kRed);
    }

    EXPECT_EQ(stencilAt(w, 120, 120), 42);
    EXPECT_EQ(stencilAt(w, 108, 120), 42);
    EXPECT_TRUE(glIsEnabled(GL_STENCIL_TEST));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));  // the fill left it off
    GLint func = 0;
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &func);
    EXPECT_EQ(func, GL_GEQUAL);
    GLfloat color[4] = {0, 0, 0, 0};
    glGetFloatv(GL_CURRENT_COLOR, color);
    EXPECT_FLOAT_EQ(color[0], 0.5f);
    EXPECT_FLOAT_EQ(color[1], 0.25f);
    EXPECT_TRUE(pixelIs(w, 108, 120, Color(10, 20, 30)));
    EXPECT_TRUE(pixelIs(w, 120, 120, Color(10, 20, 30)));
    glDisable(GL_STENCIL_TEST);
}

// Catches the cheap one-to-one sampling leaking into draws that stretch, shrink,
// rotate or move a picture by part of a pixel (they would turn blocky), or a
// transform stack that forgets it was scaled once popped past its depth.
TEST_F(GLGraphicsTest, OnlyOneToOneDrawsSkipFiltering) {
    const GLTestWindow& w = *window;
    // Four columns: black, white, black, white.
    auto* image = new SDLSurfaceImage(4, 1);
    for (int x = 0; x < 4; ++x) image->setPixel(x, 0, x % 2 ? Color::white : Color(0, 0, 0, 255));
    GLTexture stripes(image, nullptr);
    ASSERT_TRUE(stripes.isLoaded());
    const RectF whole(0, 0, 4, 1);

    struct Case {
        const char* what;
        std::function<void()> draw;
        bool smoothed;
    } cases[] = {
        {"one to one", [&] { g.drawImage(100, 100, &stripes, Color::white); }, false},
        {"stretched", [&] { g.drawImageScaled(100, 100, 32, 1, &stripes, whole, Color::white); }, true},
        {"scaled by the transform",
         [&] {
             g.pushTransform();
             g.scale(8.0f, 1.0f);
             g.drawImage(12, 100, &stripes, Color::white);
             g.popTransform();
         },
         true},
        {"moved by half a pixel",
         [&] {
             g.pushTransform();
             g.translate(0.5f, 0.0f);
             g.drawImage(100, 100, &stripes, Color::white);
             g.popTransform();
         },
         true},
        {"quad", [&] { g.drawImageQuad(&stripes, {100, 100}, {132, 100}, {132, 101}, {100, 101}, whole, Color::white); },
         true},
        {"whole-pixel move after the pops",
         [&] {
             for (int i = 0; i < 40; ++i) g.pushTransform();
             g.scale(8.0f, 1.0f);
             for (int i = 0; i < 40; ++i) g.popTransform();
             g.translate(1.0f, 0.0f);
             g.drawImage(99, 100, &stripes, Color::white);
             g.resetTransform();
         },
         false},
    };
    for (const Case& c : cases) {
        g.clear();
        c.draw();
        EXPECT_EQ(greysInRow(w, 96, 100, 40) > 0, c.smoothed) << c.what;
    }
    g.clear();
    g.drawImage(100, 100, &stripes, Color::white);
    for (int x = 0; x < 4; ++x)
        EXPECT_TRUE(pixelIs(w, 100 + x, 100, x % 2 ? Color::white : Color(0, 0, 0))) << "texel " << x;
}

// A picture scaled into a larger window: drawing stays in logical pixels and
// lands at twice the size between bars, clip boxes follow it, and pictures drawn
// one to one in logical pixels are filtered, since they no longer are on screen.
TEST_F(GLGraphicsTest, ScaledPictureLandsInItsPlaceWithClipsAndFiltering) {
    const GLTestWindow& w = *window;
    g.initialise(LetterboxMapping(512, 256, 1024, 768), 1000);
    g.clear();
    g.fillRect(0, 0, 512, 256, kGreen);
    EXPECT_TRUE(pixelIs(w, 0, 128, kGreen));
    EXPECT_TRUE(pixelIs(w, 1023, 639, kGreen));
    EXPECT_TRUE(pixelIs(w, 500, 127, kBlack)) << "bar above";
    EXPECT_TRUE(pixelIs(w, 500, 640, kBlack)) << "bar below";

    g.setClipRect(10, 10, 50, 20);
    int box[4];
    w.scissorBox(box);
    EXPECT_EQ(std::vector<int>(box, box + 4), (std::vector<int>{20, 768 - 148 - 40, 100, 40}));
    g.setClipping(true);
    g.fillRect(0, 0, 512, 256, kBlue);
    g.setClipping(false);
    EXPECT_TRUE(pixelIs(w, 20, 148, kBlue));
    EXPECT_TRUE(pixelIs(w, 119, 187, kBlue));
    EXPECT_TRUE(pixelIs(w, 120, 187, kGreen));
    EXPECT_TRUE(pixelIs(w, 20, 188, kGreen));

    auto* image = new SDLSurfaceImage(4, 1);
    for (int x = 0; x < 4; ++x) image->setPixel(x, 0, x % 2 ? Color::white : Color(0, 0, 0, 255));
    GLTexture stripes(image, nullptr);
    g.clear();
    g.drawImage(100, 100, &stripes, Color::white);
    EXPECT_GT(greysInRow(w, 196, 329, 16), 0) << "scaled, so filtered";

    g.initialise(1024, 768, 1000);
}
