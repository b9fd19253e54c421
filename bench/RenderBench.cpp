/*
 * Times texture loading from a PNG and a JPEG against decoding the same files with IMG_Load alone,
 * and a frame of 200 textured quads drawn through the engine's graphics against the same quads in
 * immediate-mode GL. GL benchmarks check the window opened by main and skip without it; file
 * benchmarks skip when the picture cannot be read. DrawScene holds the graphics, the test texture
 * and the quad positions shared by both drawing benchmarks.
 */
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <SDL/SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/core/Color.h"
#include "engine/render/GLGraphics.h"
#include "engine/render/GLTexture.h"
#include "tests/support/TestTexture.h"

namespace {

// SkipWithError does not end the benchmark, so callers return when this gives false.
bool needGL(benchmark::State& state) {
    if (cvbench::glAvailable()) return true;
    state.SkipWithError("no GL window");
    return false;
}

bool readable(const std::string& path) { return access(path.c_str(), R_OK) == 0; }

const std::string& pngPath() {
    // A function-local static: the path is built on first use and then kept for the whole run.
    static const std::string path = cvbench::contentRoot() + "/images/objects/teapot.png";
    return path;
}

// A JPEG button face whose alpha comes from its grey companion (DefBtnN_.JPG).
const std::string& jpegPath() {
    static const std::string path = cvbench::contentRoot() + "/images/menus/DefBtnN.jpg";
    return path;
}

void loadTexture(benchmark::State& state, const std::string& path) {
    if (!needGL(state)) return;
    if (!readable(path)) {
        state.SkipWithError("picture not found: set CV_CONTENT to the generated content folder");
        return;
    }
    // The texture destructor reports the live count on stdout each time.
    cvbench::QuietStdout quiet;
    // Each iteration constructs and destroys the texture, so the time covers both loading and
    // releasing it.
    for (auto _ : state) {
        GLTexture texture(path);
        benchmark::DoNotOptimize(texture.getGLName());
    }
}

// Needs no GL: it measures only turning the file into a surface.
void decodeOnly(benchmark::State& state, const std::string& path) {
    if (!readable(path)) {
        state.SkipWithError("picture not found: set CV_CONTENT to the generated content folder");
        return;
    }
    for (auto _ : state) {
        SDL_Surface* surface = IMG_Load(path.c_str());
        benchmark::DoNotOptimize(surface);
        // IMG_Load gives null on failure; only a surface it returned is freed, and a failed decode
        // is still timed.
        if (surface) SDL_FreeSurface(surface);
    }
}

void BM_TextureLoad_Png(benchmark::State& state) { loadTexture(state, pngPath()); }
BENCHMARK(BM_TextureLoad_Png)->Unit(benchmark::kMicrosecond);

void BM_TextureLoad_Png_IMGLoadBaseline(benchmark::State& state) { decodeOnly(state, pngPath()); }
BENCHMARK(BM_TextureLoad_Png_IMGLoadBaseline)->Unit(benchmark::kMicrosecond);

void BM_TextureLoad_JpegWithCompanion(benchmark::State& state) { loadTexture(state, jpegPath()); }
BENCHMARK(BM_TextureLoad_JpegWithCompanion)->Unit(benchmark::kMicrosecond);

void BM_TextureLoad_Jpeg_IMGLoadBaseline(benchmark::State& state) { decodeOnly(state, jpegPath()); }
BENCHMARK(BM_TextureLoad_Jpeg_IMGLoadBaseline)->Unit(benchmark::kMicrosecond);

constexpr int kImages = 200;

struct DrawScene {
    DrawScene() : texture(120, 120, 128, 128, TestTexture::solid(120, 120, Color(200, 140, 60, 255))) {
        graphics.initialise(1024, 768, 0);
        // x is i*97 mod 904 and y is i*61 mod 648, with 904 = 1024 - 120 and 648 = 768 - 120, so
        // every 120 px picture lies inside the 1024 x 768 frame; i = 10 gives (66, 610).
        for (int i = 0; i < kImages; ++i) spots.push_back(Point((i * 97) % 904, (i * 61) % 648));
    }
    GLGraphics graphics;
    TestTexture texture;
    std::vector<Point> spots;
};

// A busy frame: 200 overlapping 120 px pictures, waited for with glFinish.
void BM_DrawBusyFrame(benchmark::State& state) {
    if (!needGL(state)) return;
    DrawScene scene;
    const uint64_t before = cvbench::allocationCount();
    for (auto _ : state) {
        scene.graphics.clear();
        for (const Point& p : scene.spots) scene.graphics.drawImage(p.x, p.y, &scene.texture, Color::white);
        // glFinish waits until the GPU has drawn, so the time includes drawing and not only
        // issuing commands.
        glFinish();
    }
    cvbench::reportAllocations(state, before);
}
BENCHMARK(BM_DrawBusyFrame)->Unit(benchmark::kMicrosecond);

// Baseline: the same quads in bare immediate-mode GL with one bind.
void BM_DrawBusyFrame_RawGLBaseline(benchmark::State& state) {
    if (!needGL(state)) return;
    DrawScene scene;
    // The texture coordinate that covers 120 of 128 texels, the picture and storage sizes given to
    // TestTexture.
    const float u = 120.0f / 128.0f;
    for (auto _ : state) {
        scene.graphics.clear();
        glEnable(GL_TEXTURE_2D);
        // This baseline binds once and sends all 200 quads inside a single glBegin and glEnd pair.
        scene.texture.bind();
        glColor4ub(255, 255, 255, 255);
        glBegin(GL_QUADS);
        for (const Point& p : scene.spots) {
            const float x = float(p.x), y = float(p.y);
            glTexCoord2f(0, 0);
            glVertex2f(x, y);
            glTexCoord2f(u, 0);
            glVertex2f(x + 120, y);
            glTexCoord2f(u, u);
            glVertex2f(x + 120, y + 120);
            glTexCoord2f(0, u);
            glVertex2f(x, y + 120);
        }
        glEnd();
        glFinish();
    }
}
BENCHMARK(BM_DrawBusyFrame_RawGLBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
