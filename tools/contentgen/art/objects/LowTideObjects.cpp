// What the lowest tide leaves on the shore: the creatures of the rock pools,
// shells, bleached wood, and the small hard things a cart or a ship lets fall.
// Each drawn with a bold silhouette so it reads against wet sand and weed.
#include <cmath>

#include "tools/contentgen/art/objects/ObjectFamilies.h"

using namespace ink;
namespace pal = palette;

namespace {

const Rgb kStarfish = rgbHex(0xc8642e);
const Rgb kRazor = rgbHex(0xb7a27a);
const Rgb kLimpet = rgbHex(0x9c8f78);
const Rgb kBleached = rgbHex(0xcdbfa2);
const Rgb kIron = rgbHex(0x55585c);
const Rgb kCanvas = rgbHex(0xe2d6b8);

void starPath(cairo_t* cr, double r) {
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 == 0 ? r : r * 0.38;
        if (i == 0)
            cairo_move_to(cr, rr * std::cos(a), rr * std::sin(a));
        else
            cairo_line_to(cr, rr * std::cos(a), rr * std::sin(a));
    }
    cairo_close_path(cr);
}

void drawStarfish(cairo_t* cr) {
    cairo_translate(cr, 50, 52);
    starPath(cr, 46);
    shadeRound(cr, kStarfish, -12, -14, 56);
    outline(cr);
    // A row of pale knobs down each arm.
    for (int arm = 0; arm < 5; ++arm) {
        const double a = -M_PI / 2 + arm * 2 * M_PI / 5;
        for (double d = 10; d < 38; d += 7) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, d * std::cos(a), d * std::sin(a), 2.2, 0, 2 * M_PI);
        }
    }
    flat(cr, mixRgb(kStarfish, kWhite, 0.55));
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 5, 0, 2 * M_PI);
    flat(cr, mixRgb(kStarfish, pal::kOxblood, 0.5));
    cairo_new_path(cr);
    glint(cr, -6, -30, -3, -12, -1, 2.4);
    glint(cr, -34, -8, -16, -5, -1, 2.2);
}

void drawRazorShell(cairo_t* cr) {
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -M_PI / 4);
    // A long straight shell, square at both ends, with its growth bands.
    cairo_move_to(cr, -46, -8);
    cairo_line_to(cr, 44, -9);
    cairo_curve_to(cr, 48, -8, 48, 7, 44, 8);
    cairo_line_to(cr, -46, 7);
    cairo_curve_to(cr, -49, 6, -49, -7, -46, -8);
    cairo_close_path(cr);
    shade(cr, kRazor, 0, -9, 0, 8);
    outline(cr);
    for (double x = -40; x < 44; x += 9) line(cr, x, -8, x + 3, 7);
    stroke(cr, pal::kSepia, 1.1, 0.8);
    line(cr, -46, 0, 44, -1);
    stroke(cr, rgbHex(0x6b5a7a), 2.2, 0.7);
    glint(cr, -40, -5, 36, -6, 0, 1.6);
}

void drawLimpet(cairo_t* cr) {
    // A ribbed cone seen from the side, sitting on its own round foot.
    cairo_move_to(cr, 8, 78);
    cairo_curve_to(cr, 20, 60, 40, 24, 54, 22);
    cairo_curve_to(cr, 66, 26, 82, 60, 92, 78);
    cairo_curve_to(cr, 70, 86, 30, 86, 8, 78);
    cairo_close_path(cr);
    shade(cr, kLimpet, 36, 26, 80, 84);
    outline(cr);
    for (int i = 0; i < 7; ++i) {
        const double x = 16 + i * 12;
        cairo_move_to(cr, 54, 24);
        cairo_curve_to(cr, 54 + (x - 54) * 0.5, 44, x, 64, x, 80);
    }
    stroke(cr, pal::kSepia, 1.3, 0.85);
    cairo_move_to(cr, 14, 70);
    cairo_curve_to(cr, 36, 76, 66, 76, 88, 70);
    stroke(cr, mixRgb(kLimpet, kWhite, 0.5), 2, 0.8);
    cairo_arc(cr, 54, 23, 3, 0, 2 * M_PI);
    flat(cr, mixRgb(kLimpet, kWhite, 0.6));
    cairo_new_path(cr);
}

void drawDriftwood(cairo_t* cr) {
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -0.35);
    // A bleached branch worn smooth, with one snapped twig.
    cairo_move_to(cr, -46, -4);
    cairo_curve_to(cr, -20, -12, 14, -4, 44, -10);
    cairo_curve_to(cr, 49, -6, 49, 4, 44, 6);
    cairo_curve_to(cr, 14, 10, -20, 12, -46, 8);
    cairo_curve_to(cr, -50, 6, -50, -2, -46, -4);
    cairo_close_path(cr);
    shade(cr, kBleached, 0, -12, 0, 12);
    outline(cr);
    cairo_move_to(cr, -6, -6);
    cairo_line_to(cr, 6, -28);
    cairo_line_to(cr, 12, -25);
    cairo_line_to(cr, 4, -5);
    cairo_close_path(cr);
    shade(cr, kBleached, 0, -28, 10, -5);
    outline(cr, 2);
    for (double y : {-3.0, 1.5, 5.0}) {
        cairo_move_to(cr, -40, y);
        cairo_curve_to(cr, -10, y - 4, 14, y + 2, 40, y - 3);
    }
    stroke(cr, pal::kSepia, 1.0, 0.7);
    cairo_arc(cr, 20, 0, 3, 0, 2 * M_PI);
    flat(cr, pal::kSepia);
    cairo_new_path(cr);
}

void drawLinchpin(cairo_t* cr) {
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, M_PI / 5);
    // The iron pin that keeps a cart's wheel on its axle: a shank and a ring head.
    cairo_move_to(cr, -5, -22);
    cairo_line_to(cr, 5, -22);
    cairo_line_to(cr, 4, 38);
    cairo_line_to(cr, 0, 46);
    cairo_line_to(cr, -4, 38);
    cairo_close_path(cr);
    shade(cr, kIron, -5, 0, 5, 0);
    outline(cr);
    glint(cr, -2, -18, -1.5, 34, 0, 1.5);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -33, 14, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, -33, 7, 2 * M_PI, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shade(cr, kIron, -14, -47, 14, -19);
    outline(cr);
    // Rust bloom where the sea got at it.
    cairo_arc(cr, 2, 18, 3.5, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, -8, -38, 3, 0, 2 * M_PI);
    flat(cr, kCopper, 0.8);
    cairo_new_path(cr);
}

void drawLanternGlass(cairo_t* cr) {
    // The broken chimney of a lantern: a bulging glass with a jagged top.
    cairo_move_to(cr, 30, 90);
    cairo_curve_to(cr, 14, 70, 16, 44, 30, 30);
    cairo_line_to(cr, 36, 14);
    cairo_line_to(cr, 44, 26);
    cairo_line_to(cr, 52, 10);
    cairo_line_to(cr, 58, 24);
    cairo_line_to(cr, 66, 16);
    cairo_line_to(cr, 70, 30);
    cairo_curve_to(cr, 84, 44, 86, 70, 70, 90);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(16, 0, 86, 0);
    addStop(p, 0, mixRgb(kGlass, kWhite, 0.5), 0.95);
    addStop(p, 0.5, kGlass, 0.75);
    addStop(p, 1, mixRgb(kGlass, pal::kInk, 0.35), 0.95);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    outline(cr);
    // Soot inside the top, a crack, and the brass collar at the foot.
    cairo_move_to(cr, 30, 32);
    cairo_curve_to(cr, 44, 40, 58, 40, 70, 32);
    stroke(cr, pal::kInkSoft, 4, 0.5);
    cairo_move_to(cr, 52, 12);
    cairo_line_to(cr, 48, 40);
    cairo_line_to(cr, 56, 56);
    stroke(cr, pal::kInkSoft, 1.2, 0.8);
    roundRect(cr, 26, 84, 48, 10, 2);
    shade(cr, pal::kBrass, 26, 84, 74, 94);
    outline(cr, 2);
    glint(cr, 26, 44, 28, 78, -4, 2.6);
}

void drawSailcloth(cairo_t* cr) {
    // A torn scrap of canvas with a roped edge, a brass eyelet and a patch.
    cairo_move_to(cr, 10, 22);
    cairo_line_to(cr, 88, 12);
    cairo_line_to(cr, 84, 44);
    cairo_line_to(cr, 90, 56);
    cairo_line_to(cr, 78, 66);
    cairo_line_to(cr, 82, 82);
    cairo_line_to(cr, 62, 78);
    cairo_line_to(cr, 50, 90);
    cairo_line_to(cr, 38, 78);
    cairo_line_to(cr, 22, 86);
    cairo_curve_to(cr, 16, 60, 18, 40, 10, 22);
    cairo_close_path(cr);
    shade(cr, kCanvas, 20, 16, 80, 86);
    outline(cr);
    // Seams of the cloths, and the bolt rope along the top.
    for (double x : {36.0, 62.0}) line(cr, x, 18 - (x - 10) * 0.1, x - 4, 84);
    stroke(cr, pal::kSepia, 1.3, 0.8);
    line(cr, 11, 24, 87, 14);
    tube(cr, kRope, 5, 0, 12, 0, 24);
    roundRect(cr, 52, 44, 22, 18, 1.5);
    flat(cr, mixRgb(kCanvas, pal::kSepia, 0.3));
    const double stitches[] = {3, 2};
    cairo_set_dash(cr, stitches, 2, 0);
    outline(cr, 1.2);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_arc(cr, 20, 34, 4.5, 0, 2 * M_PI);
    flat(cr, pal::kBrass);
    outline(cr, 1.8);
}

void drawBosunWhistle(cairo_t* cr) {
    cairo_translate(cr, 50, 46);
    cairo_rotate(cr, -0.25);
    cairo_scale(cr, 0.9, 0.9);
    // The boatswain's call: a flat keel plate hung with a ring and chain, the
    // pipe running along its top into the round buoy with its hole.
    cairo_move_to(cr, -30, -6);
    cairo_curve_to(cr, -22, 14, 0, 22, 22, 16);
    cairo_line_to(cr, 26, 4);
    cairo_curve_to(cr, 6, 6, -14, 2, -24, -10);
    cairo_close_path(cr);
    shade(cr, kSilver, -20, -8, 12, 20);
    outline(cr, 2.2);
    cairo_arc(cr, -6, 24, 7, 0, 2 * M_PI);
    tube(cr, kSilver, 4, -12, 18, 0, 30);
    for (int i = 0; i < 3; ++i) ellipse(cr, -14 - i * 9, 30 + i * 4, 5, 3);
    tube(cr, kSilver, 2.6, -40, 26, -10, 40);
    cairo_move_to(cr, -46, -8);
    cairo_curve_to(cr, -20, -14, 6, -12, 20, -6);
    tube(cr, kSilver, 10, 0, -14, 0, -2);
    cairo_arc(cr, 28, 0, 16, 0, 2 * M_PI);
    shadeRound(cr, kSilver, 22, -6, 20);
    outline(cr);
    cairo_arc(cr, 30, -4, 5, 0, 2 * M_PI);
    flat(cr, pal::kInk);
    cairo_new_path(cr);
    glint(cr, -40, -11, 10, -12, -2, 2);
    sparkle(cr, 20, -8, 3);
}

}  // namespace

void addLowTideObjects(std::vector<DrawnObject>& out) {
    out.push_back({"starfish", "Starfish", guardedDraw<drawStarfish>});
    out.push_back({"razor_shell", "Razor shell", guardedDraw<drawRazorShell>});
    out.push_back({"limpet", "Limpet", guardedDraw<drawLimpet>});
    out.push_back({"driftwood", "Driftwood", guardedDraw<drawDriftwood>});
    out.push_back({"linchpin", "Linchpin", guardedDraw<drawLinchpin>});
    out.push_back({"lantern_glass", "Lantern glass", guardedDraw<drawLanternGlass>});
    out.push_back({"sailcloth", "Sailcloth", guardedDraw<drawSailcloth>});
    out.push_back({"bosun_whistle", "Bosun's whistle", guardedDraw<drawBosunWhistle>});
}
