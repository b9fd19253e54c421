// The tea table, the kitchen and the tavern.
#include <cmath>

#include "tools/contentgen/art/objects/ObjectFamilies.h"

using namespace ink;
namespace pal = palette;

namespace {

// Paints back to front, so each layer covers the ones before it: saucer, handle, bowl, band, rim,
// tea, then steam and glint on top. The handle spans x 68 to 92 and the bowl's right edge reaches
// x 76, so the bowl hides the handle's root.
void drawTeacup(cairo_t* cr) {
    // Saucer.
    ellipse(cr, 48, 78, 42, 12);
    shade(cr, kPorcelain, 20, 66, 80, 90);
    outline(cr);
    ellipse(cr, 48, 77, 26, 6);
    stroke(cr, pal::kSlateBlue, 1.4);
    // Handle loop on the right.
    cairo_move_to(cr, 70, 46);
    // The outer curve swings out to x 92 and back to (68,68), then the inner curve returns to
    // (71,52). The closed region is only the band between them, so the space inside the handle
    // stays unpainted.
    cairo_curve_to(cr, 90, 40, 92, 66, 68, 68);
    cairo_line_to(cr, 68, 62);
    cairo_curve_to(cr, 84, 60, 82, 48, 71, 52);
    cairo_close_path(cr);
    shade(cr, kPorcelain, 70, 40, 90, 68);
    outline(cr, 2.2);
    // Bowl of the cup.
    cairo_move_to(cr, 20, 40);
    cairo_curve_to(cr, 20, 64, 30, 78, 48, 78);
    cairo_curve_to(cr, 66, 78, 76, 64, 76, 40);
    cairo_close_path(cr);
    shade(cr, kPorcelain, 22, 40, 76, 78);
    outline(cr);
    // A painted band under the rim.
    cairo_move_to(cr, 21, 48);
    cairo_curve_to(cr, 34, 54, 62, 54, 75, 48);
    cairo_line_to(cr, 74, 54);
    cairo_curve_to(cr, 62, 60, 34, 60, 22, 54);
    cairo_close_path(cr);
    flat(cr, pal::kSlateBlue);
    // flat keeps the path, as the rim below shows by outlining after flat. Without cairo_new_path
    // the band would join the rim ellipse.
    cairo_new_path(cr);
    // Rim and the tea inside.
    ellipse(cr, 48, 40, 28, 8);
    flat(cr, kPorcelain);
    outline(cr, 2.2);
    // The tea ellipse is smaller than the rim (23 by 5.5 against 28 by 8) and sits 1 unit lower,
    // so a ring of porcelain stays visible above it.
    ellipse(cr, 48, 41, 23, 5.5);
    shade(cr, pal::kSepia, 48, 36, 48, 46);
    cairo_new_path(cr);
    // Steam.
    cairo_move_to(cr, 42, 30);
    cairo_curve_to(cr, 36, 24, 48, 20, 42, 12);
    // Each wisp is its own subpath, one copy 12 units right of the other, and one stroke paints
    // both.
    cairo_move_to(cr, 54, 30);
    cairo_curve_to(cr, 48, 24, 60, 20, 54, 12);
    stroke(cr, pal::kSepiaLight, 1.8, 0.8);
    glint(cr, 26, 52, 34, 70, -2, 2.4);
}

// Spout, handle and foot come before the body so the body ellipse covers all three joins.
void drawTeapot(cairo_t* cr) {
    // Spout rising to the left.
    cairo_move_to(cr, 30, 58);
    cairo_curve_to(cr, 20, 56, 16, 40, 6, 34);
    cairo_line_to(cr, 10, 30);
    cairo_curve_to(cr, 22, 36, 26, 46, 32, 46);
    cairo_close_path(cr);
    shade(cr, kPorcelain, 6, 30, 32, 58);
    outline(cr);
    // Handle on the right.
    cairo_move_to(cr, 74, 42);
    cairo_curve_to(cr, 98, 38, 98, 74, 72, 74);
    cairo_line_to(cr, 72, 67);
    cairo_curve_to(cr, 88, 66, 88, 48, 74, 50);
    cairo_close_path(cr);
    shade(cr, kPorcelain, 74, 38, 96, 74);
    outline(cr);
    // Round body on a foot.
    roundRect(cr, 34, 80, 32, 8, 3);
    shade(cr, kPorcelain, 34, 80, 66, 88);
    outline(cr);
    // The body spans y 36 to 84 and overlaps the top of the foot drawn at y 80 to 88.
    ellipse(cr, 50, 60, 28, 24);
    shadeRound(cr, kPorcelain, 40, 50, 34);
    outline(cr);
    // Painted bands and a sprig.
    cairo_save(cr);
    ellipse(cr, 50, 60, 27, 23);
    cairo_clip(cr);
    line(cr, 20, 46, 80, 46);
    line(cr, 20, 76, 80, 76);
    stroke(cr, pal::kSlateBlue, 2.4);
    cairo_restore(cr);
    for (int i = 0; i < 5; ++i) {
        // Five petals sit at 72° steps starting from -π/2, which puts the first straight above the
        // centre at (50,56.5). For i=1 the angle is -18°, giving about (54.3,59.6).
        const double a = i * 2.0 * M_PI / 5.0 - M_PI / 2.0;
        ellipse(cr, 50 + 4.5 * std::cos(a), 61 + 4.5 * std::sin(a), 3, 3);
    }
    flat(cr, pal::kSlateBlue);
    cairo_new_path(cr);
    ellipse(cr, 50, 61, 2, 2);
    flat(cr, pal::kBrass);
    cairo_new_path(cr);
    // Lid with its knob.
    ellipse(cr, 50, 38, 18, 5);
    shade(cr, kPorcelain, 32, 33, 68, 43);
    outline(cr, 2.2);
    ellipse(cr, 50, 30, 5, 5);
    shade(cr, pal::kBrass, 46, 26, 54, 34);
    outline(cr, 2.0);
    glint(cr, 30, 54, 36, 72, -3, 2.6);
}

// A piece of silver cutlery along the diagonal; the head is drawn by `head`.
void cutleryHandle(cairo_t* cr) {
    // Works in local units with the neck at the origin and the handle running down +y to about y
    // 50, widening from ±2.6 to ±6. Callers translate and rotate first, then draw the head toward
    // -y.
    cairo_move_to(cr, -2.6, 0);
    cairo_curve_to(cr, -3, 20, -6, 34, -6, 44);
    cairo_curve_to(cr, -6, 52, 6, 52, 6, 44);
    cairo_curve_to(cr, 6, 34, 3, 20, 2.6, 0);
    cairo_close_path(cr);
    shade(cr, kSilver, -6, 0, 6, 0);
    outline(cr, 2.2);
    glint(cr, -3, 30, -3.5, 44, 0, 1.4);
}

void drawSpoon(cairo_t* cr) {
    // Rotating by -π/4 turns local +y toward the lower right, so the handle points down-right and
    // the bowl up-left. drawFork uses +π/4 instead, so the fork mirrors this.
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -M_PI / 4.0);
    cairo_translate(cr, 0, 2);
    cutleryHandle(cr);
    ellipse(cr, 0, -22, 14, 21);
    shade(cr, kSilver, -14, -40, 14, 0);
    outline(cr);
    ellipse(cr, 0, -20, 9.5, 15);
    // This span runs in the opposite direction to the outer bowl's span from (-14,-40) to (14,0).
    shade(cr, kSteelLight, 10, 0, -10, -36);
    cairo_new_path(cr);
    glint(cr, -6, -32, -7, -14, -1, 2.2);
}

void drawFork(cairo_t* cr) {
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, M_PI / 4.0);
    cairo_translate(cr, 0, 2);
    cutleryHandle(cr);
    // Neck widening to four tines.
    cairo_move_to(cr, -3, 2);
    cairo_curve_to(cr, -4, -6, -12, -8, -12, -16);
    cairo_line_to(cr, -12, -44);
    cairo_line_to(cr, -8.5, -44);
    cairo_line_to(cr, -8.5, -22);
    cairo_line_to(cr, -5.5, -22);
    cairo_line_to(cr, -5.5, -44);
    cairo_line_to(cr, -1.5, -44);
    cairo_line_to(cr, -1.5, -22);
    cairo_line_to(cr, 1.5, -22);
    cairo_line_to(cr, 1.5, -44);
    cairo_line_to(cr, 5.5, -44);
    cairo_line_to(cr, 5.5, -22);
    cairo_line_to(cr, 8.5, -22);
    cairo_line_to(cr, 8.5, -44);
    cairo_line_to(cr, 12, -44);
    cairo_line_to(cr, 12, -16);
    cairo_curve_to(cr, 12, -8, 4, -6, 3, 2);
    cairo_close_path(cr);
    shade(cr, kSilver, -12, -40, 12, 0);
    outline(cr, 2.0);
    glint(cr, -10, -38, -9, -18, 0, 1.4);
}

void drawMug(cairo_t* cr) {
    // Thick handle.
    cairo_move_to(cr, 68, 30);
    cairo_curve_to(cr, 96, 28, 96, 72, 68, 72);
    cairo_line_to(cr, 68, 62);
    cairo_curve_to(cr, 84, 62, 84, 40, 68, 40);
    cairo_close_path(cr);
    shade(cr, kPorcelain, 68, 28, 94, 72);
    outline(cr);
    // Straight stoneware body with brown bands.
    cairo_move_to(cr, 16, 22);
    cairo_line_to(cr, 18, 82);
    cairo_curve_to(cr, 18, 90, 68, 90, 68, 82);
    cairo_line_to(cr, 70, 22);
    cairo_close_path(cr);
    shade(cr, mixRgb(kPorcelain, pal::kPaperShade, 0.6), 16, 22, 70, 88);
    outline(cr);
    cairo_save(cr);
    // The same body path is traced again because outline has used up the first one and the clip
    // needs it. Both copies must match, or the bands would spill past or fall short of the body
    // edge.
    cairo_move_to(cr, 16, 22);
    cairo_line_to(cr, 18, 82);
    cairo_curve_to(cr, 18, 90, 68, 90, 68, 82);
    cairo_line_to(cr, 70, 22);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (double y : {34.0, 72.0}) {
        // Each band starts at x 14 and ends at x 72, past the body's edges at 16 and 70, so the
        // clip trims the ends. Each band sags 5 units in the middle.
        cairo_move_to(cr, 14, y);
        cairo_curve_to(cr, 30, y + 5, 56, y + 5, 72, y);
    }
    stroke(cr, pal::kSepia, 5.0);
    cairo_restore(cr);
    // The rim is drawn after the body and covers its straight top edge at y 22.
    ellipse(cr, 43, 22, 27, 7);
    flat(cr, mixRgb(kPorcelain, pal::kPaperShade, 0.3));
    outline(cr);
    ellipse(cr, 43, 23, 22, 4.6);
    shade(cr, pal::kWoodDark, 43, 18, 43, 28);
    cairo_new_path(cr);
    glint(cr, 24, 40, 25, 66, 0, 2.6);
}

void drawBottle(cairo_t* cr) {
    // Green glass, shouldered, with a cork and a paper label.
    cairo_move_to(cr, 43, 16);
    cairo_line_to(cr, 43, 32);
    cairo_curve_to(cr, 43, 40, 28, 40, 28, 52);
    cairo_line_to(cr, 28, 88);
    cairo_curve_to(cr, 28, 92, 72, 92, 72, 88);
    cairo_line_to(cr, 72, 52);
    cairo_curve_to(cr, 72, 40, 57, 40, 57, 32);
    cairo_line_to(cr, 57, 16);
    cairo_close_path(cr);
    shade(cr, pal::kBottleGreen, 28, 30, 72, 90);
    outline(cr);
    // The cork spans y 5 to 18 and overlaps the neck top at y 16. The seal band at y 18 to 23 is
    // drawn over that join.
    roundRect(cr, 44, 5, 12, 13, 2);
    shade(cr, pal::kSepiaLight, 44, 5, 56, 18);
    outline(cr, 2.0);
    roundRect(cr, 41, 18, 18, 5, 2);
    shade(cr, kSealRed, 41, 18, 59, 23);
    outline(cr, 1.8);
    roundRect(cr, 31, 56, 38, 24, 2);
    shade(cr, pal::kPaper, 31, 56, 69, 80);
    outline(cr, 1.8);
    line(cr, 37, 64, 63, 64);
    line(cr, 40, 70, 60, 70);
    stroke(cr, pal::kOxblood, 1.6);
    glint(cr, 33, 48, 33, 84, 0, 2.8);
    glint(cr, 46, 20, 46, 32, 0, 1.6);
}

void drawApple(cairo_t* cr) {
    // Leaf and stalk first, so the fruit's dimple overlaps them.
    cairo_move_to(cr, 52, 26);
    cairo_curve_to(cr, 56, 12, 70, 6, 84, 12);
    cairo_curve_to(cr, 76, 26, 62, 28, 52, 26);
    cairo_close_path(cr);
    shade(cr, kLeafGreen, 56, 10, 80, 26);
    outline(cr, 2.0);
    cairo_move_to(cr, 54, 25);
    cairo_curve_to(cr, 62, 18, 70, 15, 80, 13);
    stroke(cr, scaleRgb(kLeafGreen, 0.6), 1.0);
    cairo_move_to(cr, 48, 32);
    cairo_curve_to(cr, 48, 24, 46, 16, 42, 10);
    stroke(cr, pal::kWood, 3.0);
    cairo_move_to(cr, 50, 32);
    // The path starts and ends at (50,32), the top dimple. Along the bottom it dips between
    // (42,90) and (58,90) to form a small notch at y 88.
    cairo_curve_to(cr, 36, 22, 12, 28, 12, 54);
    cairo_curve_to(cr, 12, 80, 30, 94, 42, 90);
    cairo_curve_to(cr, 46, 88, 54, 88, 58, 90);
    cairo_curve_to(cr, 70, 94, 88, 80, 88, 54);
    cairo_curve_to(cr, 88, 28, 64, 22, 50, 32);
    cairo_close_path(cr);
    shadeRound(cr, kAppleRed, 34, 44, 52);
    outline(cr);
    // Faint streaks of the skin.
    for (double x : {30.0, 60.0, 72.0}) {
        // Each streak ends 2 units right of where it starts; for example, x 30 at y 40 becomes x
        // 32 at y 82.
        cairo_move_to(cr, x, 40);
        cairo_curve_to(cr, x - 4, 56, x - 2, 70, x + 2, 82);
    }
    stroke(cr, pal::kOxblood, 1.0, 0.6);
    glint(cr, 22, 56, 30, 40, 3, 3.0);
    sparkle(cr, 34, 38, 1.8);
}

}  // namespace

void addTablewareObjects(std::vector<DrawnObject>& out) {
    // Entries are appended, not cleared, so the caller decides where this family lands in out. The
    // order of these seven calls fixes their relative positions.
    out.push_back({"teacup", "Teacup", guardedDraw<drawTeacup>});
    out.push_back({"teapot", "Teapot", guardedDraw<drawTeapot>});
    out.push_back({"spoon", "Spoon", guardedDraw<drawSpoon>});
    out.push_back({"fork", "Fork", guardedDraw<drawFork>});
    out.push_back({"mug", "Mug", guardedDraw<drawMug>});
    out.push_back({"bottle", "Bottle", guardedDraw<drawBottle>});
    out.push_back({"apple", "Apple", guardedDraw<drawApple>});
}
