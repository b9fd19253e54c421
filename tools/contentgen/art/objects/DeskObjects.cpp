// The study and the writing desk: books, letters, maps and the detective's
// own tools.
#include <cmath>

#include "tools/contentgen/art/objects/ObjectFamilies.h"

using namespace ink;
namespace pal = palette;

namespace {

// Builds a closed heart path around (cx, cy) scaled by s, without setting a source or filling. The
// tip sits at cy + 0.9s and the notch at cy - 0.35s. With s = 14 at (50, 50), the tip lands at y
// 62.6 and the notch at y 45.1.
void heartPath(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.2, cy + s * 0.1, cx - s * 0.9, cy - s * 0.9, cx, cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 0.9, cy - s * 0.9, cx + s * 1.2, cy + s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

// Parts are drawn back to front: the page block, then the spine, then the cover, so each later
// part hides the edge of the one before.
void drawBook(cairo_t* cr) {
    // Page block showing below and to the right of the cover.
    cairo_move_to(cr, 30, 80);
    cairo_line_to(cr, 80, 80);
    cairo_line_to(cr, 84, 86);
    cairo_line_to(cr, 34, 90);
    cairo_close_path(cr);
    shade(cr, pal::kPaper, 30, 80, 30, 90);
    outline(cr);
    // i runs 1 to 3, giving t = 0.25, 0.5 and 0.75 for three page-edge lines. t = 0.5 runs from
    // (32.5, 84) to (82.5, 82.5), following the slant of the block.
    for (int i = 1; i < 4; ++i) {
        const double t = i / 4.0;
        line(cr, 31 + 3 * t, 80 + 8 * t, 81 + 3 * t, 80 + 5 * t);
    }
    stroke(cr, pal::kSepiaLight, 0.8);
    // Spine seen at an angle.
    cairo_move_to(cr, 16, 16);
    cairo_line_to(cr, 30, 10);
    cairo_line_to(cr, 34, 90);
    cairo_line_to(cr, 18, 86);
    cairo_close_path(cr);
    shade(cr, scaleRgb(pal::kOxblood, 0.8), 16, 50, 34, 50);
    outline(cr);
    // The band endpoints shift with y so each band leans with the spine. For y = 24 the band runs
    // from (17.16, 23.5) to (32.2, 20).
    for (double y : {24.0, 30.0, 70.0, 76.0}) line(cr, 17 + (y - 16) * 0.02, y - 0.5, 31.5 + (y - 10) * 0.05, y - 4.0);
    stroke(cr, pal::kBrass, 1.6);
    // Front cover.
    roundRect(cr, 30, 10, 54, 72, 3);
    shade(cr, pal::kOxblood, 30, 10, 84, 82);
    outline(cr);
    // Gilt frame and title plate.
    roundRect(cr, 36, 16, 42, 60, 2);
    stroke(cr, pal::kBrass, 1.2);
    roundRect(cr, 44, 30, 26, 14, 1.5);
    shade(cr, pal::kBrass, 44, 30, 70, 44);
    stroke(cr, pal::kInkSoft, 1.0);
    for (double y : {35.0, 39.0}) line(cr, 48, y, 66, y);
    stroke(cr, pal::kBrassDark, 1.0);
    // Ribbon marker hanging from the pages.
    cairo_move_to(cr, 62, 84);
    cairo_line_to(cr, 60, 95);
    cairo_line_to(cr, 63, 92);
    cairo_line_to(cr, 66, 95);
    cairo_line_to(cr, 66, 84);
    cairo_close_path(cr);
    flat(cr, pal::kBottleGreen);
    outline(cr, kFineLine);
    glint(cr, 35, 20, 35, 60, 0, 2.0);
}

void drawLetter(cairo_t* cr) {
    cairo_rotate(cr, 0.0);
    roundRect(cr, 8, 22, 84, 56, 2);
    shade(cr, pal::kPaper, 8, 22, 92, 78);
    outline(cr);
    // Side and bottom folds.
    cairo_move_to(cr, 9, 77);
    cairo_line_to(cr, 44, 50);
    cairo_move_to(cr, 91, 77);
    cairo_line_to(cr, 56, 50);
    stroke(cr, pal::kSepiaLight, 1.4);
    // Top flap, shaded as it lies over the body.
    cairo_move_to(cr, 9, 23);
    cairo_line_to(cr, 50, 56);
    cairo_line_to(cr, 91, 23);
    cairo_close_path(cr);
    shade(cr, pal::kPaperShade, 50, 23, 50, 56);
    outline(cr, 2.0);
    // Wax seal with its blobby edge.
    cairo_new_path(cr);
    // Builds 25 points from i = 0 to 24. Odd points sit 1.4 further out and every fifth point adds
    // 0.8, so the radius ranges from 11 to 13.2; i = 5 gives 13.2 and i = 10 gives 11.8. Point i =
    // 24 shares the angle of i = 0 at radius 11, and close_path joins the two.
    for (int i = 0; i <= 24; ++i) {
        const double a = i * 2.0 * M_PI / 24.0;
        const double r = 11.0 + ((i % 2) ? 1.4 : 0.0) + ((i % 5) == 0 ? 0.8 : 0.0);
        if (i == 0) cairo_move_to(cr, 50 + r * std::cos(a), 56 + r * std::sin(a));
        else cairo_line_to(cr, 50 + r * std::cos(a), 56 + r * std::sin(a));
    }
    cairo_close_path(cr);
    shadeRound(cr, kSealRed, 46, 52, 14);
    outline(cr, 2.0);
    ellipse(cr, 50, 56, 6.5, 6.5);
    stroke(cr, scaleRgb(kSealRed, 0.6), 1.3);
    line(cr, 47, 53, 53, 59);
    line(cr, 53, 53, 47, 59);
    stroke(cr, scaleRgb(kSealRed, 0.55), 1.3);
    sparkle(cr, 45, 51, 1.4);
    glint(cr, 14, 27, 30, 27, 0, 1.6);
}

void drawScrollMap(cairo_t* cr) {
    // The sheet between its two rolls.
    cairo_move_to(cr, 16, 20);
    cairo_line_to(cr, 84, 20);
    cairo_curve_to(cr, 82, 40, 86, 60, 84, 80);
    cairo_line_to(cr, 16, 80);
    cairo_curve_to(cr, 18, 60, 14, 40, 16, 20);
    cairo_close_path(cr);
    shade(cr, mixRgb(pal::kPaper, pal::kPaperShade, 0.5), 20, 20, 80, 80);
    outline(cr);
    // Coast in slate blue, the route in oxblood ink, X marks the place.
    cairo_move_to(cr, 22, 32);
    cairo_curve_to(cr, 36, 30, 32, 46, 44, 48);
    cairo_curve_to(cr, 56, 50, 50, 64, 62, 70);
    cairo_line_to(cr, 78, 72);
    stroke(cr, pal::kSlateBlue, 2.0);
    cairo_move_to(cr, 22, 32);
    cairo_curve_to(cr, 36, 30, 32, 46, 44, 48);
    cairo_curve_to(cr, 56, 50, 50, 64, 62, 70);
    cairo_line_to(cr, 78, 72);
    cairo_line_to(cr, 78, 76);
    cairo_line_to(cr, 20, 76);
    cairo_line_to(cr, 20, 32);
    cairo_close_path(cr);
    flat(cr, pal::kSlateBlue, 0.25);
    cairo_new_path(cr);
    // The dash pattern stays on the context until it is reset. Removing the reset at the next call
    // would dash the X and every later stroke in this function.
    const double dashes[] = {2.5, 2.5};
    cairo_set_dash(cr, dashes, 2, 0.0);
    cairo_move_to(cr, 30, 68);
    cairo_curve_to(cr, 38, 58, 52, 38, 66, 36);
    stroke(cr, pal::kOxblood, 1.6);
    cairo_set_dash(cr, nullptr, 0, 0.0);
    line(cr, 63, 31, 71, 39);
    line(cr, 71, 31, 63, 39);
    stroke(cr, pal::kOxblood, 2.4);
    // Little compass star in a corner.
    cairo_move_to(cr, 30, 26);
    cairo_line_to(cr, 31.5, 33);
    cairo_line_to(cr, 30, 40);
    cairo_line_to(cr, 28.5, 33);
    cairo_close_path(cr);
    cairo_move_to(cr, 23, 33);
    cairo_line_to(cr, 30, 31.5);
    cairo_line_to(cr, 37, 33);
    cairo_line_to(cr, 30, 34.5);
    cairo_close_path(cr);
    flat(cr, pal::kSepia);
    cairo_new_path(cr);
    // Rolled ends, each a cylinder seen side-on.
    for (double y : {20.0, 80.0}) {
        roundRect(cr, 10, y - 6, 80, 12, 6);
        shade(cr, mixRgb(pal::kPaper, pal::kSepiaLight, 0.35), 50, y - 6, 50, y + 6);
        outline(cr);
        ellipse(cr, 84, y, 3, 5);
        flat(cr, pal::kPaperShade);
        outline(cr, kFineLine);
        glint(cr, 16, y - 3, 76, y - 3, 0, 1.6);
    }
}

void drawQuill(cairo_t* cr) {
    // Vane: a long leaf along a curved shaft, the nib down at the lower left.
    cairo_move_to(cr, 30, 72);
    cairo_curve_to(cr, 30, 50, 56, 18, 90, 8);
    cairo_curve_to(cr, 84, 30, 62, 62, 36, 76);
    cairo_close_path(cr);
    shade(cr, kWhite, 80, 10, 34, 74);
    // cairo_clip consumes the current path, so the vane is copied first and appended again after
    // the restore so it can be outlined.
    cairo_path_t* vane = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Barbs.
    for (int i = 1; i < 8; ++i) {
        const double t = i / 8.0;
        const double sx = 30 + (88 - 30) * t;
        const double sy = 74 - (74 - 10) * t;
        line(cr, sx, sy, sx - 8 + t * 4, sy - 7 + t * 2);
        line(cr, sx, sy, sx + 6 - t * 2, sy + 6 - t * 2);
    }
    stroke(cr, pal::kSepiaLight, 0.9);
    cairo_restore(cr);
    cairo_append_path(cr, vane);
    cairo_path_destroy(vane);
    outline(cr, 2.2);
    // Shaft and the ink-dark nib.
    cairo_move_to(cr, 14, 90);
    cairo_curve_to(cr, 34, 70, 60, 38, 88, 10);
    stroke(cr, pal::kInkSoft, 2.0);
    // A small triangle forms the nib at the lower-left end of the shaft.
    cairo_move_to(cr, 10, 94);
    cairo_line_to(cr, 22, 78);
    cairo_line_to(cr, 26, 82);
    cairo_close_path(cr);
    shade(cr, pal::kInkSoft, 20, 80, 12, 92);
    outline(cr, 1.8);
    // A drop of ink still on the tip.
    ellipse(cr, 10, 90, 2.2, 2.8);
    flat(cr, pal::kInk);
    cairo_new_path(cr);
    glint(cr, 46, 48, 74, 22, -2, 1.6);
}

void drawInkwell(cairo_t* cr) {
    // Squat glass pot holding dark ink, with a brass collar.
    cairo_move_to(cr, 26, 48);
    cairo_curve_to(cr, 12, 50, 10, 86, 24, 88);
    cairo_line_to(cr, 76, 88);
    cairo_curve_to(cr, 90, 86, 88, 50, 74, 48);
    cairo_close_path(cr);
    shade(cr, pal::kBottleGreen, 24, 50, 80, 88);
    outline(cr);
    // Ink level seen through the glass.
    cairo_move_to(cr, 17, 64);
    cairo_curve_to(cr, 40, 68, 60, 68, 83, 64);
    cairo_curve_to(cr, 86, 80, 84, 86, 76, 87);
    cairo_line_to(cr, 24, 87);
    cairo_curve_to(cr, 16, 86, 14, 76, 17, 64);
    cairo_close_path(cr);
    flat(cr, pal::kInk, 0.55);
    cairo_new_path(cr);
    // Neck and collar.
    roundRect(cr, 36, 34, 28, 16, 2);
    shade(cr, pal::kBrass, 36, 34, 64, 50);
    outline(cr);
    ellipse(cr, 50, 34, 14, 4.5);
    shade(cr, pal::kBrassLight, 40, 30, 60, 38);
    outline(cr, 2.0);
    // A smaller dark ellipse inside the collar top forms the opening.
    ellipse(cr, 50, 34, 9, 2.8);
    flat(cr, pal::kInk);
    cairo_new_path(cr);
    glint(cr, 24, 56, 22, 78, -2, 2.4);
    glint(cr, 40, 37, 40, 46, 0, 1.6);
}

void drawFeather(cairo_t* cr) {
    // A gull's feather, soft grey with a dark tip and a split in the vane.
    cairo_move_to(cr, 22, 88);
    cairo_curve_to(cr, 14, 60, 30, 24, 70, 8);
    cairo_curve_to(cr, 90, 4, 92, 14, 86, 24);
    cairo_line_to(cr, 78, 28);
    cairo_line_to(cr, 82, 34);
    cairo_curve_to(cr, 70, 58, 50, 74, 30, 84);
    cairo_close_path(cr);
    // A three-stop gradient runs from pale slate at the base to ink at the tip. The pattern is
    // destroyed right after use, since cairo_set_source keeps its own reference.
    cairo_pattern_t* p = cairo_pattern_create_linear(30, 80, 84, 14);
    addStop(p, 0.0, mixRgb(pal::kSlateBlue, kWhite, 0.55));
    addStop(p, 0.7, mixRgb(pal::kSlateBlue, kWhite, 0.25));
    addStop(p, 1.0, pal::kInkSoft);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_path_t* vane = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // These down strands are drawn inside the clip here. The same strands are drawn again after
    // the restore, so they also spill past the vane's outline at the base.
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, 24 + i * 1.5, 84 - i * 3);
        cairo_curve_to(cr, 16 - i, 82 - i * 4, 14 - i, 76 - i * 3, 12 - i, 74 - i * 4);
    }
    stroke(cr, pal::kSlateBlue, 1.2, 0.8);
    // Barbs and shaft.
    for (int i = 1; i < 9; ++i) {
        const double t = i / 9.0;
        const double sx = 24 + 56 * t;
        const double sy = 86 - 72 * t - 8 * std::sin(t * M_PI);
        line(cr, sx, sy, sx - 10 + t * 6, sy - 4);
        line(cr, sx, sy, sx + 6 - t * 2, sy + 8 - t * 3);
    }
    stroke(cr, scaleRgb(pal::kSlateBlue, 0.8), 0.8);
    cairo_restore(cr);
    cairo_append_path(cr, vane);
    cairo_path_destroy(vane);
    outline(cr, 2.2);
    // Downy base.
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, 24 + i * 1.5, 84 - i * 3);
        cairo_curve_to(cr, 16 - i, 82 - i * 4, 14 - i, 76 - i * 3, 12 - i, 74 - i * 4);
    }
    stroke(cr, pal::kSlateBlue, 1.2, 0.8);
    // The white shaft is drawn over the vane and runs on to y 94, past the vane's end at the base.
    cairo_move_to(cr, 22, 94);
    cairo_curve_to(cr, 26, 64, 46, 36, 82, 14);
    stroke(cr, kWhite, 1.8);
    glint(cr, 32, 58, 50, 32, -3, 1.6);
}

void drawCandle(cairo_t* cr) {
    // Candle-light halo.
    cairo_pattern_t* halo = cairo_pattern_create_radial(50, 20, 1, 50, 20, 16);
    addStop(halo, 0.0, pal::kCandle, 0.7);
    addStop(halo, 1.0, pal::kCandleGlow, 0.0);
    cairo_set_source(cr, halo);
    ellipse(cr, 50, 20, 16, 16);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    // Brass chamberstick: dish, finger ring, socket.
    ellipse(cr, 78, 80, 9, 7);
    ellipse(cr, 78, 80, 4.5, 3.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shade(cr, pal::kBrass, 70, 74, 86, 86);
    outline(cr, 2.0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    ellipse(cr, 50, 82, 38, 11);
    shade(cr, pal::kBrass, 20, 74, 80, 92);
    outline(cr);
    ellipse(cr, 50, 79, 28, 6);
    shade(cr, pal::kBrassDark, 50, 84, 50, 74);
    stroke(cr, pal::kBrassDark, 1.2);
    // Wax candle with a drip.
    cairo_move_to(cr, 40, 32);
    cairo_line_to(cr, 40, 76);
    cairo_curve_to(cr, 44, 79, 56, 79, 60, 76);
    cairo_line_to(cr, 60, 32);
    cairo_curve_to(cr, 56, 35, 44, 35, 40, 32);
    cairo_close_path(cr);
    shade(cr, pal::kPaper, 40, 50, 60, 50);
    outline(cr);
    // The drip is an open path: the fill closes it implicitly, and the stroke inks only the drawn
    // curve.
    cairo_move_to(cr, 54, 34);
    cairo_curve_to(cr, 55, 40, 53, 44, 55, 48);
    cairo_curve_to(cr, 57, 50, 58, 44, 58, 34);
    flat(cr, kWhite);
    stroke(cr, pal::kSepiaLight, 1.0);
    // The socket is drawn after the candle so it covers the candle's foot.
    roundRect(cr, 36, 70, 28, 9, 3);
    shade(cr, pal::kBrass, 36, 70, 64, 79);
    outline(cr, 2.0);
    // Wick and flame.
    line(cr, 50, 33, 50, 28);
    stroke(cr, pal::kInk, 1.6);
    cairo_move_to(cr, 50, 8);
    cairo_curve_to(cr, 55, 16, 57, 22, 50, 29);
    cairo_curve_to(cr, 43, 22, 45, 16, 50, 8);
    cairo_close_path(cr);
    // The flame gradient runs vertically, from the glow colour at the tip (y 8) to white at the
    // base by the wick (y 29).
    cairo_pattern_t* flame = cairo_pattern_create_linear(50, 8, 50, 29);
    addStop(flame, 0.0, pal::kCandleGlow);
    addStop(flame, 0.6, pal::kCandle);
    addStop(flame, 1.0, kWhite);
    cairo_set_source(cr, flame);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(flame);
    stroke(cr, pal::kSepia, 1.4);
    glint(cr, 43, 40, 43, 70, 0, 2.0);
}

void drawMagnifyingGlass(cairo_t* cr) {
    // Turned wooden handle with a brass ferrule, lens to the upper left.
    cairo_save(cr);
    cairo_translate(cr, 40, 40);
    cairo_rotate(cr, M_PI / 4.0);
    roundRect(cr, 42, -7, 34, 14, 6);
    shade(cr, pal::kWood, 42, -7, 42, 7);
    outline(cr);
    roundRect(cr, 28, -5, 16, 10, 2);
    shade(cr, pal::kBrass, 28, -5, 28, 5);
    outline(cr, 2.0);
    line(cr, 48, -5, 72, -5);
    stroke(cr, pal::kWoodLight, 1.4);
    cairo_restore(cr);
    // Lens in its brass rim.
    ellipse(cr, 40, 40, 30, 30);
    ellipse(cr, 40, 40, 23, 23);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shade(cr, pal::kBrass, 14, 14, 66, 66);
    outline(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    ellipse(cr, 40, 40, 23, 23);
    // The gradient's inner circle is offset to (32, 32), which puts the white highlight toward the
    // upper left of the half-transparent glass.
    cairo_pattern_t* p = cairo_pattern_create_radial(32, 32, 2, 40, 40, 24);
    addStop(p, 0.0, kWhite, 0.8);
    addStop(p, 1.0, kGlass, 0.55);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    outline(cr, 1.6);
    // With y pointing down, angles from 1.05π to 1.45π trace the upper-left part of the circle,
    // where the curved reflection sits.
    cairo_arc(cr, 40, 40, 17, M_PI * 1.05, M_PI * 1.45);
    stroke(cr, kWhite, 3.0, 0.9);
    sparkle(cr, 51, 50, 1.8);
}

void drawHourglass(cairo_t* cr) {
    // Glass bulbs.
    cairo_move_to(cr, 30, 16);
    cairo_curve_to(cr, 30, 36, 46, 42, 47, 50);
    cairo_curve_to(cr, 46, 58, 30, 64, 30, 84);
    cairo_line_to(cr, 70, 84);
    cairo_curve_to(cr, 70, 64, 54, 58, 53, 50);
    cairo_curve_to(cr, 54, 42, 70, 36, 70, 16);
    cairo_close_path(cr);
    // The glass is filled at alpha 0.45 and its path cleared, so the sand drawn next shows through
    // it.
    flat(cr, kGlass, 0.45);
    cairo_new_path(cr);
    // Sand: a little left above, a mound below and the falling thread.
    cairo_move_to(cr, 38, 34);
    cairo_curve_to(cr, 44, 36, 56, 36, 62, 34);
    cairo_curve_to(cr, 58, 42, 52, 44, 50, 50);
    cairo_curve_to(cr, 48, 44, 42, 42, 38, 34);
    cairo_close_path(cr);
    cairo_move_to(cr, 31, 83);
    cairo_curve_to(cr, 34, 70, 44, 64, 50, 62);
    cairo_curve_to(cr, 56, 64, 66, 70, 69, 83);
    cairo_close_path(cr);
    shade(cr, pal::kBrassLight, 40, 62, 60, 84);
    stroke(cr, pal::kSepia, 1.0);
    line(cr, 50, 50, 50, 63);
    stroke(cr, pal::kBrass, 1.4);
    // The outline is rebuilt as two open side curves with no closing segment, so the top and
    // bottom edges are left to the end plates.
    cairo_move_to(cr, 30, 16);
    cairo_curve_to(cr, 30, 36, 46, 42, 47, 50);
    cairo_curve_to(cr, 46, 58, 30, 64, 30, 84);
    cairo_move_to(cr, 70, 84);
    cairo_curve_to(cr, 70, 64, 54, 58, 53, 50);
    cairo_curve_to(cr, 54, 42, 70, 36, 70, 16);
    outline(cr, 2.2);
    // Wooden posts and end plates.
    for (double x : {20.0, 80.0}) {
        roundRect(cr, x - 3, 14, 6, 72, 2);
        shade(cr, pal::kWood, x - 3, 50, x + 3, 50);
        outline(cr, 2.0);
    }
    // The end plates come after the posts and cover the posts' ends, since the plates span y 6 to
    // 16 and 84 to 94.
    for (double y : {6.0, 84.0}) {
        roundRect(cr, 12, y, 76, 10, 3);
        shade(cr, pal::kWood, 50, y, 50, y + 10);
        outline(cr);
        line(cr, 16, y + 3, 84, y + 3);
        stroke(cr, pal::kWoodLight, 1.2);
    }
    glint(cr, 34, 20, 36, 32, -1, 2.0);
    glint(cr, 34, 68, 33, 78, 0, 2.0);
}

void drawPlayingCard(cairo_t* cr) {
    // Translating to the centre, rotating, then translating back turns the card by -0.12 rad
    // (about 6.9°) about (50, 50).
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -0.12);
    cairo_translate(cr, -50, -50);
    roundRect(cr, 22, 8, 56, 84, 5);
    shade(cr, kWhite, 22, 8, 78, 92);
    outline(cr);
    roundRect(cr, 27, 13, 46, 74, 3);
    stroke(cr, pal::kSepiaLight, 0.8);
    heartPath(cr, 50, 50, 14);
    shade(cr, kAppleRed, 40, 40, 60, 62);
    outline(cr, 2.0);
    sparkle(cr, 44, 45, 1.6);
    // Corner indices: an "A" above a small heart, and the same turned round.
    for (int corner = 0; corner < 2; ++corner) {
        cairo_save(cr);
        if (corner == 1) {
            cairo_translate(cr, 100, 100);
            cairo_rotate(cr, M_PI);
        }
        cairo_move_to(cr, 27, 25);
        cairo_line_to(cr, 31, 13);
        cairo_line_to(cr, 35, 25);
        cairo_move_to(cr, 28.5, 21);
        cairo_line_to(cr, 33.5, 21);
        stroke(cr, kAppleRed, 1.8);
        heartPath(cr, 31, 31, 3.5);
        flat(cr, kAppleRed);
        cairo_new_path(cr);
        cairo_restore(cr);
    }
}

void drawChessKnight(cairo_t* cr) {
    // Base.
    ellipse(cr, 50, 86, 30, 7);
    shade(cr, pal::kWood, 20, 80, 80, 92);
    outline(cr);
    roundRect(cr, 24, 74, 52, 10, 4);
    shade(cr, pal::kWood, 24, 74, 76, 84);
    outline(cr);
    // Horse head and neck.
    cairo_move_to(cr, 32, 74);
    cairo_curve_to(cr, 30, 62, 40, 56, 44, 50);       // front of the neck
    cairo_curve_to(cr, 40, 48, 32, 52, 26, 54);       // jaw
    cairo_curve_to(cr, 20, 56, 14, 52, 16, 46);       // muzzle
    cairo_curve_to(cr, 18, 38, 28, 30, 36, 22);       // nose bridge
    cairo_line_to(cr, 38, 12);                        // ear
    cairo_line_to(cr, 44, 18);
    cairo_curve_to(cr, 62, 16, 74, 30, 74, 48);       // crest
    cairo_curve_to(cr, 74, 60, 68, 66, 68, 74);       // back of the neck
    cairo_close_path(cr);
    shade(cr, pal::kWoodLight, 24, 20, 74, 74);
    outline(cr);
    // Mane ridges, eye and nostril.
    for (int i = 0; i < 4; ++i) {
        // Four ridges step down the crest 10 units apart, each shifted slightly right to follow
        // the neck.
        const double y = 28 + i * 10;
        cairo_move_to(cr, 62 + i * 2, y);
        cairo_curve_to(cr, 66 + i * 2, y + 3, 68 + i, y + 6, 66 + i, y + 10);
    }
    stroke(cr, pal::kWoodDark, 1.3);
    ellipse(cr, 34, 32, 2.4, 2.0);
    flat(cr, pal::kInk);
    cairo_new_path(cr);
    ellipse(cr, 20, 47, 1.6, 1.3);
    flat(cr, pal::kInk);
    cairo_new_path(cr);
    cairo_move_to(cr, 26, 54);
    cairo_curve_to(cr, 28, 50, 32, 50, 34, 48);
    stroke(cr, pal::kWoodDark, 1.2);
    glint(cr, 46, 22, 62, 30, -2, 2.0);
    glint(cr, 30, 66, 34, 58, 0, 1.8);
}

void drawCoin(cairo_t* cr) {
    // Thick edge below the face so it reads as a coin, not a button.
    ellipse(cr, 50, 55, 38, 36);
    shade(cr, pal::kBrassDark, 50, 20, 50, 92);
    outline(cr);
    // Angles run from 0.05π to 0.95π, where sin is positive, so with y down the 40 reeding ticks
    // cover only the lower edge. i = 0 puts a 5-unit vertical tick at x ≈ 87.5.
    for (int i = 0; i < 40; ++i) {
        const double a = M_PI * (0.05 + 0.9 * i / 39.0);
        line(cr, 50 + 38 * std::cos(a), 55 + 36 * std::sin(a), 50 + 38 * std::cos(a), 50 + 36 * std::sin(a));
    }
    stroke(cr, pal::kBrassDark, 0.8);
    ellipse(cr, 50, 48, 38, 36);
    shadeRound(cr, pal::kBrass, 38, 36, 44);
    outline(cr);
    ellipse(cr, 50, 48, 31, 29);
    stroke(cr, pal::kBrassDark, 1.4);
    // Ring of beads and a crown in relief.
    for (int i = 0; i < 24; ++i) {
        const double a = i * 2.0 * M_PI / 24.0;
        ellipse(cr, 50 + 27 * std::cos(a), 48 + 25 * std::sin(a), 1.1, 1.1);
    }
    flat(cr, pal::kBrassDark);
    cairo_new_path(cr);
    // The crown is one closed polyline with three points, filled light and then stroked dark.
    cairo_move_to(cr, 36, 58);
    cairo_line_to(cr, 34, 38);
    cairo_line_to(cr, 42, 46);
    cairo_line_to(cr, 50, 34);
    cairo_line_to(cr, 58, 46);
    cairo_line_to(cr, 66, 38);
    cairo_line_to(cr, 64, 58);
    cairo_close_path(cr);
    shade(cr, pal::kBrassLight, 36, 36, 64, 58);
    stroke(cr, pal::kBrassDark, 1.6);
    line(cr, 37, 53, 63, 53);
    stroke(cr, pal::kBrassDark, 1.2);
    glint(cr, 22, 42, 36, 22, 4, 2.6);
    sparkle(cr, 66, 30, 1.6);
}

}  // namespace

// Appends twelve entries to out without clearing it. Each draw function is wrapped in guardedDraw,
// and the order of the pushes sets the order in the object list.
void addDeskObjects(std::vector<DrawnObject>& out) {
    out.push_back({"book", "Book", guardedDraw<drawBook>});
    out.push_back({"letter", "Sealed letter", guardedDraw<drawLetter>});
    out.push_back({"map", "Map", guardedDraw<drawScrollMap>});
    out.push_back({"quill", "Quill", guardedDraw<drawQuill>});
    out.push_back({"inkwell", "Inkwell", guardedDraw<drawInkwell>});
    out.push_back({"feather", "Feather", guardedDraw<drawFeather>});
    out.push_back({"candle", "Candle", guardedDraw<drawCandle>});
    out.push_back({"magnifying_glass", "Magnifying glass", guardedDraw<drawMagnifyingGlass>});
    out.push_back({"hourglass", "Hourglass", guardedDraw<drawHourglass>});
    out.push_back({"playing_card", "Playing card", guardedDraw<drawPlayingCard>});
    out.push_back({"chess_knight", "Chess knight", guardedDraw<drawChessKnight>});
    out.push_back({"coin", "Coin", guardedDraw<drawCoin>});
}
