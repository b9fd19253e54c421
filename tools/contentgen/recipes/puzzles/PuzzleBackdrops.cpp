// The three common mini-game backdrops: the desk the tile puzzles are laid out
// on, the workbench the memory cards are dealt on, and the study.
#include <cmath>

#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Materials.h"
#include "tools/contentgen/art/Noise.h"
#include "tools/contentgen/recipes/puzzles/PuzzleArtFamilies.h"
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"

namespace pal = palette;
using namespace puzzlepaint;

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// Boards of a desk or bench top running along x, seams darkened.
void paintBoards(cairo_t* cr, double w, double h, double boardHeight, uint32_t seed) {
    SurfacePtr wood = makeWood(int(w), int(h), seed);
    useMaterial(cr, wood.get(), 0, 0);
    cairo_paint(cr);
    for (double y = boardHeight; y < h; y += boardHeight) {
        cairo_rectangle(cr, 0, y - 1.5, w, 3);
        cairo_set_source_rgba(cr, 0.04, 0.02, 0.01, 0.7);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, y + 1.5, w, 1.2);
        setSourceRgb(cr, pal::kWoodLight, 0.35);
        cairo_fill(cr);
    }
}

// A sunk panel of cloth or leather with a gilt tooled line and brass corners.
void paintInsetMat(cairo_t* cr, double x, double y, double w, double h, Rgb colour, uint32_t seed) {
    SurfacePtr cloth = makeCloth(int(w), int(h), seed, colour);
    paintDropShadow(cr, x, y, w, h, 6, 8, 0, 2, 0.5);
    roundedRectPath(cr, x, y, w, h, 6);
    useMaterial(cr, cloth.get(), x, y);
    cairo_fill(cr);
    paintInnerShadow(cr, x, y, w, h, 6, 14, 0.8);
    roundedRectPath(cr, x + 10.5, y + 10.5, w - 21, h - 21, 3);
    setSourceRgb(cr, pal::kBrassLight, 0.35);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    strokeBrassRim(cr, x, y, w, h, 6, 4, 0.8);
    const double corner = 34;
    const double xs[] = {x - 2, x + w + 2};
    const double ys[] = {y - 2, y + h + 2};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            const double sx = i == 0 ? 1 : -1, sy = j == 0 ? 1 : -1;
            cairo_move_to(cr, xs[i], ys[j]);
            cairo_line_to(cr, xs[i] + sx * corner, ys[j]);
            cairo_line_to(cr, xs[i], ys[j] + sy * corner);
            cairo_close_path(cr);
            cairo_pattern_t* g = cairo_pattern_create_linear(xs[i], ys[j], xs[i] + sx * corner, ys[j] + sy * corner);
            addStop(g, 0.0, pal::kBrassLight);
            addStop(g, 1.0, pal::kBrassDark);
            cairo_set_source(cr, g);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(g);
            setSourceRgb(cr, pal::kInk, 0.8);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            cairo_arc(cr, xs[i] + sx * 9, ys[j] + sy * 9, 2.2, 0, 2 * M_PI);
            setSourceRgb(cr, pal::kBrassDark);
            cairo_fill(cr);
        }
}

// The desk of the tile puzzles: the picture is put together on the green
// blotter, whose faint guide lines show where the pieces meet.
void paintDesk(cairo_t* cr, int w, int h) {
    paintBoards(cr, w, h, 128, 0xB61D);
    paintCandleLight(cr, 70, 120, 620, 0.22);
    paintInsetMat(cr, 143, 25, 704, 685, scaleRgb(pal::kBottleGreen, 0.8), 0xB62);
    // Guide lines of the 3 x 4 piece grid, just visible on the leather.
    cairo_save(cr);
    const double dash[] = {6, 6};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1.0);
    setSourceRgb(cr, pal::kBrassLight, 0.16);
    for (int c = 0; c <= 4; ++c) {
        cairo_move_to(cr, 157 + 169 * c + 0.5, 39);
        cairo_line_to(cr, 157 + 169 * c + 0.5, 696);
    }
    for (int r = 0; r <= 3; ++r) {
        cairo_move_to(cr, 157, 39 + 219 * r + 0.5);
        cairo_line_to(cr, 833, 39 + 219 * r + 0.5);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // The detective's things, kept to the margins where the pieces land last.
    paintObjectOnSurface(cr, "candle", 12, 70, 118);
    paintObjectOnSurface(cr, "pocket_watch", 18, 420, 104, -12);
    paintObjectOnSurface(cr, "spectacles", 10, 600, 120, 18);
    paintObjectOnSurface(cr, "inkwell", 872, 70, 118);
    paintObjectOnSurface(cr, "quill", 862, 210, 140, 28);
    paintObjectOnSurface(cr, "magnifying_glass", 858, 430, 150, -24);
    paintObjectOnSurface(cr, "letter", 862, 610, 130, 8);
    paintCandleLight(cr, 70, 110, 140, 0.18);
    paintVignette(cr, w, h, 0.6);
}

// The workbench of the memory puzzles: the cards are dealt on a slate baize.
void paintWorkbench(cairo_t* cr, int w, int h) {
    paintBoards(cr, w, h, 96, 0xB2B2);
    paintCandleLight(cr, 940, 60, 640, 0.2);
    paintInsetMat(cr, 100, 66, 824, 640, scaleRgb(pal::kSlateBlue, 0.75), 0xB2C);
    // A brass rule laid along the top of the bench.
    SurfacePtr brass = makeBrass(560, 18, 0xB2D);
    paintDropShadow(cr, 232, 28, 560, 18, 2, 4, 1, 3, 0.5);
    cairo_rectangle(cr, 232, 28, 560, 18);
    useMaterial(cr, brass.get(), 232, 28);
    cairo_fill(cr);
    setSourceRgb(cr, pal::kInk, 0.75);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i <= 56; ++i) {
        const double x = 236.5 + i * 9.8;
        cairo_move_to(cr, x, 28);
        cairo_line_to(cr, x, 28 + (i % 5 == 0 ? 9 : 5));
    }
    cairo_stroke(cr);
    paintObjectOnSurface(cr, "hammer", -8, 150, 112, 80);
    paintObjectOnSurface(cr, "key", 0, 330, 96, 70);
    paintObjectOnSurface(cr, "thimble", 14, 470, 70);
    paintObjectOnSurface(cr, "rope_coil", -14, 600, 120);
    paintObjectOnSurface(cr, "lantern", 920, 80, 108);
    paintObjectOnSurface(cr, "scissors", 924, 300, 100, -70);
    paintObjectOnSurface(cr, "pocket_knife", 926, 460, 96, 100);
    paintObjectOnSurface(cr, "padlock", 930, 620, 90, -10);
    paintVignette(cr, w, h, 0.55);
}

// Leather-bound spines on a shelf from x0 to x1 with their feet on `base`.
void paintShelfOfBooks(cairo_t* cr, double x0, double x1, double base, double tallest, uint32_t seed) {
    const ValueNoise noise(seed);
    const Rgb bindings[] = {pal::kOxblood, pal::kBottleGreen, pal::kSlateBlue, pal::kWood, pal::kSepia,
                            scaleRgb(pal::kOxblood, 0.7)};
    int i = 0;
    for (double x = x0; x < x1 - 14; ++i) {
        const double width = 16 + noise.hash(i, 1) * 20;
        const double height = tallest * (0.72 + noise.hash(i, 2) * 0.28);
        const Rgb binding = bindings[int(noise.hash(i, 3) * 5.99)];
        cairo_rectangle(cr, x, base - height, width - 1.5, height);
        cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + width, 0);
        addStop(g, 0.0, scaleRgb(binding, 0.55));
        addStop(g, 0.35, scaleRgb(binding, 0.9));
        addStop(g, 1.0, scaleRgb(binding, 0.5));
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // Gilt bands across the spine.
        for (double band : {0.12, 0.2, 0.82}) {
            cairo_rectangle(cr, x + 1, base - height * (1 - band), width - 3.5, 2);
            setSourceRgb(cr, pal::kBrass, 0.8);
            cairo_fill(cr);
        }
        x += width;
    }
}

// The study: shelves of books above a broad desk lit by a lamp.
void paintStudy(cairo_t* cr, int w, int h) {
    SurfacePtr wall = makeWood(w, 300, 0x5701, scaleRgb(pal::kWoodDark, 0.8), pal::kWood);
    useMaterial(cr, wall.get(), 0, 0);
    cairo_rectangle(cr, 0, 0, w, 300);
    cairo_fill(cr);
    for (double base : {128.0, 270.0}) {
        paintShelfOfBooks(cr, 20, w - 20, base, 110, uint32_t(base) * 31u);
        SurfacePtr shelf = makeWood(w, 14, uint32_t(base) + 7u);
        cairo_rectangle(cr, 0, base, w, 14);
        useMaterial(cr, shelf.get(), 0, base);
        cairo_fill(cr);
        paintDropShadow(cr, 0, base + 12, w, 4, 0, 6, 0, 3, 0.6);
    }
    // The shelves sit in shadow; the lamp lights the desk.
    cairo_pattern_t* dusk = cairo_pattern_create_linear(0, 0, 0, 300);
    cairo_pattern_add_color_stop_rgba(dusk, 0.0, 0.03, 0.02, 0.01, 0.55);
    cairo_pattern_add_color_stop_rgba(dusk, 1.0, 0.03, 0.02, 0.01, 0.15);
    cairo_rectangle(cr, 0, 0, w, 300);
    cairo_set_source(cr, dusk);
    cairo_fill(cr);
    cairo_pattern_destroy(dusk);
    // The desk top in front of the shelves.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 300, w, h - 300);
    cairo_clip(cr);
    SurfacePtr desk = makeWood(w, h - 300, 0x5703);
    useMaterial(cr, desk.get(), 0, 300);
    cairo_paint(cr);
    cairo_restore(cr);
    paintDropShadow(cr, 0, 292, w, 14, 0, 10, 0, 6, 0.7);
    cairo_rectangle(cr, 0, 298, w, 8);
    setSourceRgb(cr, pal::kWoodLight, 0.6);
    cairo_fill(cr);
    paintInsetMat(cr, 170, 340, 684, 380, scaleRgb(pal::kOxblood, 0.85), 0x5704);
    paintObjectOnSurface(cr, "hourglass", 30, 330, 120);
    paintObjectOnSurface(cr, "book", 30, 520, 130, -8);
    paintObjectOnSurface(cr, "chess_knight", 880, 340, 110);
    paintObjectOnSurface(cr, "compass", 880, 520, 120, 12);
    paintCandleLight(cr, w / 2.0, 420, 520, 0.2);
    paintVignette(cr, w, h, 0.65);
}

void addScreen(RecipeRegistry& registry, const char* path, void (*paint)(cairo_t*, int, int)) {
    registry.add(path, PictureRecipe{kScreenWidth, kScreenHeight, paint});
}

}  // namespace

void addPuzzleBackdropRecipes(RecipeRegistry& registry) {
    addScreen(registry, "content/images/minigames/BG1.jpg", paintDesk);
    addScreen(registry, "content/images/minigames/BG2.jpg", paintWorkbench);
    addScreen(registry, "content/images/minigames/BG3.jpg", paintStudy);
}
