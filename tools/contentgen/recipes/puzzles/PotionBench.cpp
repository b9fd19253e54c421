// The potion puzzle's bench: the brass apparatus that holds the funnels, the
// flask and the sample glass, the recipe book at the left edge, and the three
// laboratory backdrops of the puzzle's variants.
#include <cmath>
#include <string>

#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Materials.h"
#include "tools/contentgen/art/Noise.h"
#include "tools/contentgen/recipes/puzzles/PuzzleArtFamilies.h"
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"

namespace pal = palette;
using namespace puzzlepaint;

namespace {

// The apparatus picture is placed at (165, 65); its parts line up with the
// flask at (235, 231), the sample glass at (459, 253) and the tubes above.
constexpr double kMainX = 165, kMainY = 65;

void brassBar(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    cairo_pattern_t* g =
        w > h ? cairo_pattern_create_linear(0, y, 0, y + h) : cairo_pattern_create_linear(x, 0, x + w, 0);
    addStop(g, 0.0, pal::kBrassLight);
    addStop(g, 0.45, pal::kBrass);
    addStop(g, 1.0, pal::kBrassDark);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setSourceRgb(cr, pal::kInk, 0.85);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void brassRing(cairo_t* cr, double cx, double cy, double r, double width) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setSourceRgb(cr, pal::kInk, 0.85);
    cairo_set_line_width(cr, width + 2.5);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
    addStop(g, 0.0, pal::kBrassLight);
    addStop(g, 1.0, pal::kBrassDark);
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
}

void screwKnob(cairo_t* cr, double cx, double cy) {
    cairo_arc(cr, cx, cy, 6, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - 2, cy - 2, 1, cx, cy, 6);
    addStop(g, 0.0, pal::kBrassLight);
    addStop(g, 1.0, pal::kBrassDark);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setSourceRgb(cr, pal::kInk, 0.85);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// In screen coordinates, translated by the caller to the picture's corner.
void paintApparatus(cairo_t* cr, int, int) {
    cairo_translate(cr, -kMainX, -kMainY);
    // Heavy base on the bench.
    paintContactShadow(cr, 390, 530, 230, 14, 0.6);
    SurfacePtr wood = makeWood(420, 30, 0xA99A);
    roundedRectPath(cr, 180, 500, 420, 30, 5);
    useMaterial(cr, wood.get(), 180, 500);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kInk, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    brassBar(cr, 180, 496, 420, 6);
    // Upright rod with the funnel rack and the flask clamp.
    brassBar(cr, 190, 84, 12, 414);
    brassBar(cr, 186, 110, 290, 12);
    for (double x : {270.0, 310.0, 455.0}) {
        brassBar(cr, x - 11, 106, 22, 20);
        screwKnob(cr, x, 116);
    }
    screwKnob(cr, 196, 116);
    brassBar(cr, 196, 268, 98, 10);
    screwKnob(cr, 196, 273);
    // Clamp jaws about the flask's neck.
    brassBar(cr, 294, 262, 8, 22);
    brassBar(cr, 342, 262, 8, 22);
    // Spirit lamp under the flask, its small blue flame licking the glass.
    cairo_save(cr);
    cairo_translate(cr, 320, 478);
    cairo_scale(cr, 34, 24);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_line_to(cr, 1, 0.9);
    cairo_line_to(cr, -1, 0.9);
    cairo_close_path(cr);
    cairo_restore(cr);
    cairo_pattern_t* lamp = cairo_pattern_create_linear(286, 0, 354, 0);
    cairo_pattern_add_color_stop_rgba(lamp, 0.0, 0.15, 0.22, 0.2, 0.95);
    cairo_pattern_add_color_stop_rgba(lamp, 0.4, 0.55, 0.68, 0.62, 0.9);
    cairo_pattern_add_color_stop_rgba(lamp, 1.0, 0.12, 0.17, 0.16, 0.95);
    cairo_set_source(cr, lamp);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(lamp);
    setSourceRgb(cr, pal::kInk, 0.85);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    brassBar(cr, 312, 446, 16, 10);
    cairo_move_to(cr, 320, 446);
    cairo_curve_to(cr, 310, 440, 314, 430, 320, 424);
    cairo_curve_to(cr, 326, 430, 330, 440, 320, 446);
    cairo_pattern_t* flame = cairo_pattern_create_linear(0, 424, 0, 446);
    cairo_pattern_add_color_stop_rgba(flame, 0.0, 0.7, 0.85, 1.0, 0.7);
    cairo_pattern_add_color_stop_rgba(flame, 1.0, 0.2, 0.35, 0.9, 0.95);
    cairo_set_source(cr, flame);
    cairo_fill(cr);
    cairo_pattern_destroy(flame);
    paintCandleLight(cr, 320, 436, 40, 0.25);
    // The sample glass on its own stand, with its label.
    brassBar(cr, 509, 372, 10, 126);
    brassRing(cr, 514, 308, 58, 6);
    for (double a : {0.0, M_PI / 2, M_PI, 3 * M_PI / 2}) screwKnob(cr, 514 + 58 * std::cos(a), 308 + 58 * std::sin(a));
    roundedRectPath(cr, 470, 384, 88, 26, 3);
    setSourceRgb(cr, pal::kPaper);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kSepia);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    paintTextCentred(cr, kHandFace, 19, "Sample", 514, 403, pal::kInk);
}

// The right-hand page of the recipe book at the left edge of the screen. The
// poem is set on the plain page at (12, 114) - (205, 487) of the screen.
void paintRecipeBook(cairo_t* cr, int w, int h) {
    SurfacePtr leather = makeCloth(w, h, 0xB00C, scaleRgb(pal::kOxblood, 0.9));
    paintDropShadow(cr, 0, 4, w - 6, h - 8, 6, 8, 3, 4, 0.6);
    roundedRectPath(cr, -10, 0, w + 10 - 2, h, 7);
    useMaterial(cr, leather.get(), 0, 0);
    cairo_fill(cr);
    strokeBrassRim(cr, -10, 2, w + 6, h - 4, 6, 2, 0.7);
    // Page block, its edges showing at the right and the bottom.
    for (int i = 3; i >= 0; --i) {
        cairo_rectangle(cr, 0, 8 + i, w - 12 + i * 1.5, h - 18 + i * 0.5);
        setSourceRgb(cr, mixRgb(pal::kPaperShade, pal::kSepia, i * 0.12));
        cairo_fill(cr);
    }
    SurfacePtr paper = makePaper(w - 12, h - 18, 0xB00D);
    cairo_rectangle(cr, 0, 8, w - 12, h - 18);
    useMaterial(cr, paper.get(), 0, 8);
    cairo_fill(cr);
    // Shadow of the gutter at the left, foxing at the corners.
    cairo_pattern_t* gutter = cairo_pattern_create_linear(0, 0, 26, 0);
    addStop(gutter, 0.0, pal::kSepia, 0.55);
    addStop(gutter, 1.0, pal::kSepia, 0.0);
    cairo_rectangle(cr, 0, 8, 26, h - 18);
    cairo_set_source(cr, gutter);
    cairo_fill(cr);
    cairo_pattern_destroy(gutter);
    const ValueNoise fox(0xF0C5);
    for (int i = 0; i < 18; ++i) {
        const bool top = i % 2 == 0;
        cairo_arc(cr, 120 + fox.hash(i, 0) * 60, top ? 14 + fox.hash(i, 1) * 14 : h - 40 + fox.hash(i, 1) * 24,
                  0.8 + fox.hash(i, 2) * 2.2, 0, 2 * M_PI);
        setSourceRgb(cr, pal::kSepiaLight, 0.35);
        cairo_fill(cr);
    }
    // The ribbon marker hangs below the page, clear of the poem.
    cairo_move_to(cr, 150, h - 12);
    cairo_line_to(cr, 162, h - 12);
    cairo_line_to(cr, 162, h);
    cairo_line_to(cr, 156, h - 5);
    cairo_line_to(cr, 150, h);
    cairo_close_path(cr);
    setSourceRgb(cr, pal::kBottleGreen);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kInk, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

struct Laboratory {
    const char* path;
    Rgb wall;
    uint32_t seed;
    bool roses;  // the variant that ends with the jar of petals
};

// A chart of how the three tinctures darken one another, on the wall.
void paintMixingChart(cairo_t* cr, double x, double y) {
    drawPaperPanel(cr, x, y, 230, 250, 0xC4A7);
    paintTextCentred(cr, kCapitalsFace, 20, "TABULA COLORUM", x + 115, y + 36, pal::kInk);
    const Rgb tinctures[] = {rgbHex(0xa8221d), rgbHex(0x2f8040), rgbHex(0x2b50a0)};
    const double cx = x + 115, cy = y + 140;
    for (int i = 0; i < 3; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 3;
        cairo_arc(cr, cx + 30 * std::cos(a), cy + 30 * std::sin(a), 44, 0, 2 * M_PI);
        setSourceRgb(cr, tinctures[i], 0.45);
        cairo_fill(cr);
    }
    for (int i = 0; i < 3; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 3;
        cairo_arc(cr, cx + 30 * std::cos(a), cy + 30 * std::sin(a), 44, 0, 2 * M_PI);
        setSourceRgb(cr, pal::kInk, 0.6);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    paintTextCentred(cr, kHandFace, 17, "all three make the black draught", x + 115, y + 232, pal::kInkSoft);
}

void paintLaboratory(cairo_t* cr, int w, int h, const Laboratory& lab) {
    constexpr double kBenchTop = 440;
    SurfacePtr wall = makeCloth(w, int(kBenchTop), lab.seed, lab.wall);
    useMaterial(cr, wall.get(), 0, 0);
    cairo_rectangle(cr, 0, 0, w, kBenchTop);
    cairo_fill(cr);
    // Striped paper with a picture rail, so the wall is not one flat colour.
    for (double x = 0; x < w; x += 64) {
        cairo_rectangle(cr, x, 24, 30, kBenchTop - 24);
        cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.05);
        cairo_fill(cr);
        cairo_rectangle(cr, x + 30, 24, 1.2, kBenchTop - 24);
        setSourceRgb(cr, pal::kBrassLight, 0.12);
        cairo_fill(cr);
    }
    SurfacePtr rail = makeWood(w, 16, lab.seed + 4);
    useMaterial(cr, rail.get(), 0, 10);
    cairo_rectangle(cr, 0, 10, w, 16);
    cairo_fill(cr);
    paintDropShadow(cr, 0, 24, w, 3, 0, 5, 0, 3, 0.5);
    // Wainscot panels along the foot of the wall.
    SurfacePtr panel = makeWood(w, 110, lab.seed + 1);
    useMaterial(cr, panel.get(), 0, kBenchTop - 110);
    cairo_rectangle(cr, 0, kBenchTop - 110, w, 110);
    cairo_fill(cr);
    for (double x = 20; x < w; x += 170) paintInnerShadow(cr, x, kBenchTop - 96, 150, 82, 3, 8, 0.7);
    // A shelf of jars above the apparatus' right.
    SurfacePtr shelfWood = makeWood(380, 14, lab.seed + 2);
    paintDropShadow(cr, 620, 330, 380, 14, 0, 8, 0, 5, 0.6);
    useMaterial(cr, shelfWood.get(), 620, 330);
    cairo_rectangle(cr, 620, 330, 380, 14);
    cairo_fill(cr);
    // The chart hangs left of the puzzle's top-right button, which would
    // otherwise cover its title, and behind the shelf's jars.
    cairo_save(cr);
    cairo_translate(cr, 612, 36);
    cairo_scale(cr, 0.85, 0.85);
    paintMixingChart(cr, 0, 0);
    cairo_restore(cr);
    paintObject(cr, "bottle", 630, 240, 96);
    paintObject(cr, "perfume_bottle", 710, 262, 72);
    paintObject(cr, "mug", 780, 268, 66);
    paintObject(cr, lab.roses ? "teapot" : "hourglass", 850, 244, 92);
    paintObject(cr, "bottle", 930, 252, 80, 0);
    // The bench: boards seen from above, a lighter front edge.
    SurfacePtr bench = makeWood(w, int(h - kBenchTop), lab.seed + 3, pal::kWoodDark, pal::kWood);
    useMaterial(cr, bench.get(), 0, kBenchTop);
    cairo_rectangle(cr, 0, kBenchTop, w, h - kBenchTop);
    cairo_fill(cr);
    paintDropShadow(cr, 0, kBenchTop - 6, w, 10, 0, 10, 0, 6, 0.7);
    cairo_rectangle(cr, 0, kBenchTop, w, 5);
    setSourceRgb(cr, pal::kWoodLight, 0.7);
    cairo_fill(cr);
    if (lab.roses) {
        // Stray petals from the jar by the bench's left end.
        const ValueNoise noise(lab.seed);
        for (int i = 0; i < 7; ++i) {
            cairo_save(cr);
            cairo_translate(cr, 210 + noise.hash(i, 0) * 160, 690 + noise.hash(i, 1) * 50);
            cairo_rotate(cr, noise.hash(i, 2) * 6.28);
            cairo_scale(cr, 10, 5);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            setSourceRgb(cr, rgbHex(0x8a2433), 0.9);
            cairo_fill(cr);
        }
        paintObjectOnSurface(cr, "scissors", 956, 600, 70, 60);
    } else {
        paintObjectOnSurface(cr, "spoon", 890, 700, 90, 70);
    }
    paintCandleLight(cr, 380, 300, 520, 0.25);
    paintVignette(cr, w, h, 0.6);
}

const Laboratory kLaboratories[] = {
    {"content/images/minigames/1_1_mixing/mixingv1_bg.jpg", scaleRgb(pal::kBottleGreen, 0.7), 0x1AB1, false},
    {"content/images/minigames/1_5_mixing_diff/mixing_v2_bg.jpg", scaleRgb(pal::kSlateBlue, 0.7), 0x1AB2, false},
    {"content/images/minigames/6_4_mixing_diff/mixing_v3_bg.jpg", scaleRgb(pal::kOxblood, 0.75), 0x1AB3, true},
};

}  // namespace

void addPotionBenchRecipes(RecipeRegistry& registry) {
    registry.add("content/images/minigames/1_1_mixing/Main.jpg", PictureRecipe{440, 470, paintApparatus});
    registry.add("content/images/minigames/1_1_mixing/Book.jpg", PictureRecipe{200, 400, paintRecipeBook});
    for (const Laboratory& lab : kLaboratories) {
        const Laboratory* l = &lab;
        registry.add(lab.path,
                     PictureRecipe{1024, 768, [l](cairo_t* cr, int w, int h) { paintLaboratory(cr, w, h, *l); }});
    }
}
