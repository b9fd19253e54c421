// The harbour: ships' gear, the catch and what the tide leaves behind.
#include <cmath>

#include "tools/contentgen/art/objects/ObjectFamilies.h"

using namespace ink;
namespace pal = palette;

namespace {

// Adds the anchor's ring, shank, stock and lower arms to the current path without stroking it, so
// the caller can ink the whole frame as one tube. The ring at the top starts as a fresh sub-path
// so it never joins a point left on the path.
void anchorPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 16, 7, 0, 2.0 * M_PI);
    line(cr, 50, 23, 50, 84);
    line(cr, 30, 30, 70, 30);
    // Fresh sub-path so the arms' arc is not joined by a straight segment from the stock's right
    // end at (70, 30).
    cairo_new_sub_path(cr);
    // Centre (50, 48), radius 36, from 0.18 to 0.82 half turns. On the y-down canvas that is the
    // lower arc, whose ends fall at about (19.6, 67.3) and (80.4, 67.3).
    cairo_arc(cr, 50, 48, 36, M_PI * 0.18, M_PI * 0.82);
}

// Flukes are drawn before the arms' tube, so the tube's ink lies over each fluke's top and hides
// the join.
void drawAnchor(cairo_t* cr) {
    // Flukes at the ends of the arms.
    for (int side = -1; side <= 1; side += 2) {
        // Recomputes the arm arc's end point from anchorPath's centre, radius and start angle.
        // With side = 1 this gives ax ≈ 50 + 30.4 = 80.4 and ay ≈ 48 + 19.3 = 67.3; the two must
        // stay in step if the arc changes.
        const double ax = 50 + side * 36 * std::cos(M_PI * 0.18);
        const double ay = 48 + 36 * std::sin(M_PI * 0.18);
        // Triangle with its tip 16 units above the arm end and nudged 1 unit outward, and its base
        // 4 units below, 16 units wide.
        cairo_move_to(cr, ax + side * 1, ay - 16);
        cairo_line_to(cr, ax + side * 8, ay + 4);
        cairo_line_to(cr, ax - side * 8, ay + 4);
        cairo_close_path(cr);
        shade(cr, kSteel, ax - 8, ay - 16, ax + 8, ay + 4);
        outline(cr);
    }
    anchorPath(cr);
    // tube clears the path it strokes, so the knobs and crown below start on an empty path.
    tube(cr, kSteel, 7.0, 30, 20, 70, 80);
    // Knobs on the stock and the crown at the foot.
    for (double x : {28.0, 72.0}) ellipse(cr, x, 30, 4, 4);
    ellipse(cr, 50, 84, 5, 5);
    shade(cr, kSteel, 24, 26, 76, 88);
    outline(cr, 2.0);
    glint(cr, 47.5, 34, 47.5, 70, 0, 1.4);
    glint(cr, 22, 60, 36, 78, -2, 1.4);
}

void drawCompass(cairo_t* cr) {
    // Wooden box with a brass bowl holding the card.
    roundRect(cr, 10, 10, 80, 80, 8);
    shade(cr, pal::kWood, 10, 10, 90, 90);
    outline(cr);
    roundRect(cr, 15, 15, 70, 70, 5);
    stroke(cr, pal::kWoodLight, 1.2);
    ellipse(cr, 50, 50, 33, 33);
    shadeRound(cr, pal::kBrass, 40, 40, 40);
    outline(cr);
    ellipse(cr, 50, 50, 27, 27);
    shade(cr, pal::kPaper, 30, 30, 70, 70);
    outline(cr, 1.6);
    // Sixteen ticks at 22.5° steps, all ending at radius 26, inside the card's radius of 27. Every
    // fourth (0°, 90°, 180°, 270°) starts at 22 rather than 24, so the four main ticks are twice
    // as long.
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8.0;
        const double r0 = (i % 4 == 0) ? 22.0 : 24.0;
        line(cr, 50 + r0 * std::cos(a), 50 + r0 * std::sin(a), 50 + 26 * std::cos(a), 50 + 26 * std::sin(a));
    }
    stroke(cr, pal::kSepia, 1.0);
    // Rose: four long points, the north one in red.
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2.0 - M_PI / 2.0;
        const double c = std::cos(a), s = std::sin(a);
        cairo_move_to(cr, 50 + 21 * c, 50 + 21 * s);
        // (−s, c) is the direction perpendicular to the point's axis, putting this half's side
        // vertex 4.5 units to one side. The second half below uses (s, −c) for the other side.
        cairo_line_to(cr, 50 - 4.5 * s, 50 + 4.5 * c);
        cairo_line_to(cr, 50, 50);
        cairo_close_path(cr);
        flat(cr, i == 0 ? kAppleRed : pal::kInkSoft);
        // flat keeps the path, so it is cleared here; otherwise the next triangle would be filled
        // together with this one.
        cairo_new_path(cr);
        cairo_move_to(cr, 50 + 21 * c, 50 + 21 * s);
        cairo_line_to(cr, 50 + 4.5 * s, 50 - 4.5 * c);
        cairo_line_to(cr, 50, 50);
        cairo_close_path(cr);
        flat(cr, i == 0 ? mixRgb(kAppleRed, kWhite, 0.4) : pal::kSepiaLight);
        cairo_new_path(cr);
    }
    // Four shorter intercardinal points at radius 13, turned 45° from the main ones, with bases 3
    // units either side of the centre. All four are gathered on one path and filled once in sepia
    // below.
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2.0 - M_PI / 4.0;
        cairo_move_to(cr, 50 + 13 * std::cos(a), 50 + 13 * std::sin(a));
        cairo_line_to(cr, 50 + 3 * std::cos(a + M_PI / 2), 50 + 3 * std::sin(a + M_PI / 2));
        cairo_line_to(cr, 50 + 3 * std::cos(a - M_PI / 2), 50 + 3 * std::sin(a - M_PI / 2));
        cairo_close_path(cr);
    }
    flat(cr, pal::kSepia);
    cairo_new_path(cr);
    ellipse(cr, 50, 50, 2.4, 2.4);
    shade(cr, pal::kBrass, 48, 48, 52, 52);
    outline(cr, 1.0);
    // An arc from 1.05 to 1.4 half turns runs over the card's upper left, the side the light comes
    // from.
    cairo_arc(cr, 50, 50, 22, M_PI * 1.05, M_PI * 1.4);
    stroke(cr, kWhite, 2.6, 0.75);
    // The four corner screws share one path, so a single gradient running across the whole box
    // shades them.
    for (double x : {18.0, 82.0})
        for (double y : {18.0, 82.0}) ellipse(cr, x, y, 1.8, 1.8);
    shade(cr, pal::kBrass, 16, 16, 84, 84);
    outline(cr, 0.8);
}

// The body outline from the snout at (8, 50) to the tail root near x = 68. It is built three
// times, for the fill, the scale clip and nothing else between, so the clip matches the inked body
// exactly.
void fishBody(cairo_t* cr) {
    cairo_move_to(cr, 8, 50);
    cairo_curve_to(cr, 18, 30, 46, 28, 66, 42);
    cairo_line_to(cr, 68, 44);
    cairo_line_to(cr, 68, 56);
    cairo_line_to(cr, 66, 58);
    cairo_curve_to(cr, 46, 72, 18, 70, 8, 50);
    cairo_close_path(cr);
}

void drawFish(cairo_t* cr) {
    // Turns the whole fish −0.2 radians about the box centre: move the origin to (50, 50), rotate,
    // then move back.
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -0.2);
    cairo_translate(cr, -50, -50);
    const Rgb fin = mixRgb(kFishScale, pal::kSepia, 0.5);
    // Forked tail.
    cairo_move_to(cr, 64, 50);
    cairo_curve_to(cr, 74, 44, 84, 34, 92, 28);
    cairo_curve_to(cr, 88, 40, 86, 46, 82, 50);
    cairo_curve_to(cr, 86, 54, 88, 60, 92, 72);
    cairo_curve_to(cr, 84, 66, 74, 56, 64, 50);
    cairo_close_path(cr);
    shade(cr, fin, 64, 30, 92, 72);
    outline(cr, 2.2);
    // Dorsal and belly fins.
    cairo_move_to(cr, 30, 36);
    cairo_curve_to(cr, 36, 22, 50, 22, 58, 38);
    cairo_close_path(cr);
    cairo_move_to(cr, 40, 63);
    cairo_curve_to(cr, 44, 72, 50, 74, 56, 60);
    cairo_close_path(cr);
    shade(cr, fin, 30, 22, 58, 74);
    outline(cr, 2.0);
    fishBody(cr);
    shade(cr, kFishScale, 30, 30, 30, 70);
    outline(cr);
    // Scales, clipped to the body.
    cairo_save(cr);
    fishBody(cr);
    cairo_clip(cr);
    // A grid of 7 columns by 6 rows, 42 half circles. Columns sit 5.5 units apart, from x = 30 to
    // 63; odd columns drop 3 units so the rows interlock.
    for (int col = 0; col < 7; ++col)
        for (int row = 0; row < 6; ++row) {
            const double x = 30 + col * 5.5;
            const double y = 36 + row * 6 + ((col % 2) ? 3 : 0);
            cairo_new_sub_path(cr);
            // From −π/2 to π/2 is the half circle bulging towards the tail. The fresh sub-path
            // stops each arc being joined to the previous one by a line.
            cairo_arc(cr, x, y, 3.2, -M_PI / 2.0, M_PI / 2.0);
        }
    stroke(cr, scaleRgb(kFishScale, 0.7), 0.9);
    // The region below the belly curve, down to y = 70, is washed with paper at 35% so the
    // underside reads paler. The clip trims it to the body.
    cairo_move_to(cr, 12, 52);
    cairo_curve_to(cr, 30, 60, 50, 60, 66, 52);
    cairo_line_to(cr, 66, 70);
    cairo_line_to(cr, 10, 70);
    cairo_close_path(cr);
    flat(cr, pal::kPaper, 0.35);
    cairo_new_path(cr);
    cairo_restore(cr);
    // Gill and eye.
    cairo_move_to(cr, 24, 38);
    cairo_curve_to(cr, 30, 44, 30, 56, 24, 62);
    stroke(cr, pal::kInkSoft, 1.6);
    ellipse(cr, 16, 46, 3.4, 3.4);
    // flat keeps the ellipse, so outline can ink the same eye white without rebuilding it.
    flat(cr, kWhite);
    outline(cr, 1.2);
    ellipse(cr, 16.6, 46, 1.8, 1.8);
    flat(cr, pal::kInk);
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 52);
    cairo_line_to(cr, 13, 53);
    stroke(cr, pal::kInkSoft, 1.4);
    glint(cr, 24, 36, 50, 34, -2, 2.0);
}

// Three full turns in 180 steps, so each step is 6°. The radius grows from 5 to 36, and y is
// squashed to 0.9 for a slight tilt.
void spiralPath(cairo_t* cr) {
    // An Archimedean coil seen from above, its end running off to the right.
    const double cx = 48, cy = 50;
    const int steps = 180;
    for (int i = 0; i <= steps; ++i) {
        const double t = i / static_cast<double>(steps);
        const double a = t * 3.0 * 2.0 * M_PI;
        const double r = 5 + t * 31;
        const double x = cx + r * std::cos(a);
        const double y = cy + r * std::sin(a) * 0.9;
        // At i = 180 the angle is 6π, so the coil ends at (48 + 36, 50) = (84, 50). The curve
        // below leaves from there to (90, 86).
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    // Both control points sit at x = 84, so the loose end leaves the coil heading straight down
    // before swinging out to the frayed tip.
    cairo_curve_to(cr, 84, 56, 84, 72, 90, 86);
}

void drawRopeCoil(cairo_t* cr) {
    spiralPath(cr);
    // tube clears the path, which is why spiralPath is called again before the strand bars.
    tube(cr, kRope, 11.0, 10, 10, 90, 90);
    // Twist of the strands: short bars across the rope.
    const double lay[] = {1.4, 4.0};
    // A dash of 1.4 on and 4 off, stroked 6 wide in a darker rope colour inside the 11-wide tube,
    // leaves short bars across the rope. It is cleared straight after, so it applies to that
    // stroke alone.
    cairo_set_dash(cr, lay, 2, 0.0);
    spiralPath(cr);
    stroke(cr, scaleRgb(kRope, 0.6), 6.0);
    cairo_set_dash(cr, nullptr, 0, 0.0);
    // Frayed end.
    for (int i = -1; i <= 1; ++i) line(cr, 90 + i * 2, 86, 90 + i * 3.5, 94);
    stroke(cr, kRope, 1.4);
    glint(cr, 22, 36, 36, 20, 2, 1.6);
}

void drawSeashell(cairo_t* cr) {
    // Scallop: ribs fanning up from the hinge to a wavy edge.
    const int ribs = 9;
    const double hx = 50, hy = 80, r = 43;
    // Angles run from 1.06 to 1.94 half turns, a fan opening upward from the hinge on the y-down
    // canvas. The 9 ribs give 10 rim points.
    const double from = 1.06, span = 0.88;  // in half turns
    cairo_move_to(cr, hx, hy);
    for (int i = 0; i <= ribs; ++i) {
        const double a = M_PI * (from + span * i / ribs);
        const double x = hx + r * std::cos(a);
        const double y = hy + r * std::sin(a);
        if (i == 0) {
            cairo_line_to(cr, x, y);
        } else {
            // Between two rim points, the edge bulges out through control points at radius 48,
            // 0.04 radians either side of the midpoint angle. This puts a scallop on each rib,
            // with the rim points themselves as the valleys.
            const double am = M_PI * (from + span * (i - 0.5) / ribs);
            cairo_curve_to(cr, hx + (r + 5) * std::cos(am - 0.04), hy + (r + 5) * std::sin(am - 0.04),
                           hx + (r + 5) * std::cos(am + 0.04), hy + (r + 5) * std::sin(am + 0.04), x, y);
        }
    }
    cairo_close_path(cr);
    // The radial gradient is centred on the hinge and runs from radius 4 to 49. The shell is
    // darker at the hinge, plain in the middle and pale at the scalloped edge.
    cairo_pattern_t* p = cairo_pattern_create_radial(hx, hy, 4, hx, hy, r + 6);
    addStop(p, 0.0, mixRgb(kShell, pal::kOxblood, 0.35));
    addStop(p, 0.6, kShell);
    addStop(p, 1.0, mixRgb(kShell, kWhite, 0.3));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    outline(cr);
    // The eight inner rib lines (i = 1 to 8) run from the hinge to radius 42, one short of the rim
    // points at 43.
    for (int i = 1; i < ribs; ++i) {
        const double a = M_PI * (from + span * i / ribs);
        line(cr, hx, hy, hx + (r - 1) * std::cos(a), hy + (r - 1) * std::sin(a));
    }
    stroke(cr, pal::kSepia, 1.3);
    // Growth rings across the ribs.
    for (double k : {0.4, 0.62, 0.82}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, hx, hy, r * k, M_PI * (from + 0.04), M_PI * (from + span - 0.04));
    }
    stroke(cr, pal::kSepiaLight, 0.9, 0.8);
    // The two ears at the hinge.
    cairo_move_to(cr, 50, 90);
    cairo_line_to(cr, 37, 88);
    cairo_line_to(cr, 39, 76);
    cairo_line_to(cr, 61, 76);
    cairo_line_to(cr, 63, 88);
    cairo_close_path(cr);
    shade(cr, mixRgb(kShell, pal::kOxblood, 0.25), 37, 76, 63, 90);
    outline(cr, 2.2);
    glint(cr, 24, 54, 36, 38, 2, 2.2);
}

void drawTelescope(cairo_t* cr) {
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -M_PI / 5.0);
    // Drawn sections, narrowest at the eyepiece on the left.
    roundRect(cr, -46, -5, 14, 10, 2);
    shade(cr, pal::kBrass, 0, -5, 0, 5);
    outline(cr, 2.0);
    roundRect(cr, -34, -7, 22, 14, 2);
    shade(cr, pal::kBrass, 0, -7, 0, 7);
    outline(cr);
    roundRect(cr, -14, -9, 24, 18, 2);
    shade(cr, pal::kBrass, 0, -9, 0, 9);
    outline(cr);
    // Main barrel in leather with a brass hood.
    roundRect(cr, 8, -12, 30, 24, 2);
    shade(cr, kLeather, 0, -12, 0, 12);
    outline(cr);
    cairo_move_to(cr, 36, -12);
    cairo_line_to(cr, 46, -14);
    cairo_line_to(cr, 46, 14);
    cairo_line_to(cr, 36, 12);
    cairo_close_path(cr);
    shade(cr, pal::kBrass, 0, -14, 0, 14);
    outline(cr);
    ellipse(cr, 46, 0, 3.5, 13);
    shade(cr, kGlass, 43, -13, 49, 13);
    outline(cr, 2.0);
    // Rings sit at the three joins, x = −32, −12 and 10. Their half height grows 0.1 per unit from
    // x = −32: ±8, ±10 and ±12.2.
    for (double x : {-32.0, -12.0, 10.0}) line(cr, x, -8 - (x + 32) * 0.1, x, 8 + (x + 32) * 0.1);
    stroke(cr, pal::kBrassDark, 1.2);
    glint(cr, -30, -4, -14, -4, 0, 1.6);
    glint(cr, 12, -7, 34, -7, 0, 2.0);
    sparkle(cr, 45.5, -6, 1.3);
}

void drawSextant(cairo_t* cr) {
    const double ax = 50, ay = 12, r = 74;
    // Pivot (50, 12), radius 74, angles π/3 to 2π/3: a 60° sector hanging straight down.
    const double a0 = M_PI / 2.0 - M_PI / 6.0, a1 = M_PI / 2.0 + M_PI / 6.0;
    // Frame: a brass sector pierced with three round openings.
    cairo_move_to(cr, ax, ay);
    cairo_arc(cr, ax, ay, r - 2, a0, a1);
    cairo_close_path(cr);
    const double holes[3][3] = {{50, 40, 8}, {38, 64, 9}, {62, 64, 9}};
    for (const auto& h : holes) ellipse(cr, h[0], h[1], h[2], h[2]);
    // The three round openings are extra sub-paths, so even-odd filling leaves them as holes in
    // the plate.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shade(cr, pal::kBrass, 30, 12, 70, 86);
    outline(cr);
    // The fill rule stays on the context, so it is set back to winding before the arc band and
    // later shapes are filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Forward arc at radius 70 and backward arc at 78, closed: an 8-wide strip for the scale. It
    // is widened 0.02 radians past each side of the plate.
    cairo_arc(cr, ax, ay, r - 4, a0 - 0.02, a1 + 0.02);
    cairo_arc_negative(cr, ax, ay, r + 4, a1 + 0.02, a0 - 0.02);
    cairo_close_path(cr);
    shade(cr, pal::kBrass, 20, 80, 80, 90);
    outline(cr, 2.2);
    for (int i = 0; i <= 20; ++i) {
        const double a = a0 + (a1 - a0) * i / 20.0;
        // 21 ticks over the 60° arc. Each fifth one (i = 0, 5, 10, 15, 20) starts at 70.5 instead
        // of 73; all end at 77.
        const double in = (i % 5 == 0) ? r - 3.5 : r - 1;
        line(cr, ax + in * std::cos(a), ay + in * std::sin(a), ax + (r + 3) * std::cos(a), ay + (r + 3) * std::sin(a));
    }
    stroke(cr, pal::kInkSoft, 0.8);
    // Wooden handle behind the frame.
    roundRect(cr, 60, 40, 10, 26, 4);
    shade(cr, pal::kWood, 60, 40, 70, 40);
    outline(cr, 2.0);
    // Sighting telescope across the frame.
    roundRect(cr, 26, 44, 32, 9, 3);
    shade(cr, pal::kBrass, 26, 44, 26, 53);
    outline(cr, 2.0);
    // Index arm swung a little off the centre line, with its mirror at the pivot.
    const double ia = M_PI / 2.0 - 0.2;
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, ax + (r + 2) * std::cos(ia), ay + (r + 2) * std::sin(ia));
    tube(cr, pal::kBrassLight, 4.0, 40, 12, 60, 88);
    roundRect(cr, 42, 6, 16, 12, 2);
    shade(cr, kGlass, 42, 6, 58, 18);
    outline(cr, 2.0);
    ellipse(cr, ax, ay + 8, 3, 3);
    shade(cr, pal::kBrassDark, 47, 17, 53, 23);
    outline(cr, 1.2);
    glint(cr, 44, 8, 50, 8, 0, 1.4);
}

// The bottle lies on its side with its neck to the right, ending at x = 86 where the cork goes. It
// is rebuilt for the glass tint, the sea clip and the final outline.
void shipBottlePath(cairo_t* cr) {
    cairo_move_to(cr, 10, 42);
    cairo_curve_to(cr, 10, 32, 14, 28, 22, 28);
    cairo_line_to(cr, 60, 28);
    cairo_curve_to(cr, 70, 28, 72, 42, 80, 42);
    cairo_line_to(cr, 86, 42);
    cairo_line_to(cr, 86, 58);
    cairo_line_to(cr, 80, 58);
    cairo_curve_to(cr, 72, 58, 70, 72, 60, 72);
    cairo_line_to(cr, 22, 72);
    cairo_curve_to(cr, 14, 72, 10, 68, 10, 58);
    cairo_close_path(cr);
}

void drawShipInBottle(cairo_t* cr) {
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -0.25);
    cairo_translate(cr, -50, -50);
    // Glass, with the sea and the ship inside it.
    shipBottlePath(cr);
    flat(cr, kGlass, 0.35);
    cairo_new_path(cr);
    cairo_save(cr);
    shipBottlePath(cr);
    cairo_clip(cr);
    cairo_move_to(cr, 8, 62);
    // Six waves, each 10 units wide, carry the surface from (8, 62) to (70, 62). The path then
    // drops to y = 76 and returns, and the clip trims it to the glass.
    for (int i = 0; i < 6; ++i) cairo_curve_to(cr, 12 + i * 10, 58, 16 + i * 10, 66, 20 + i * 10, 62);
    cairo_line_to(cr, 70, 76);
    cairo_line_to(cr, 8, 76);
    cairo_close_path(cr);
    shade(cr, pal::kSlateBlue, 40, 58, 40, 74);
    // shade keeps the path, so it is cleared before the restore drops the clip.
    cairo_new_path(cr);
    cairo_restore(cr);
    // Hull.
    cairo_move_to(cr, 20, 56);
    cairo_line_to(cr, 62, 56);
    cairo_curve_to(cr, 58, 62, 54, 64, 48, 64);
    cairo_line_to(cr, 28, 64);
    cairo_curve_to(cr, 24, 62, 22, 60, 20, 56);
    cairo_close_path(cr);
    shade(cr, pal::kWood, 20, 56, 20, 64);
    outline(cr, 1.8);
    // Masts and sails.
    line(cr, 32, 56, 32, 32);
    line(cr, 46, 56, 46, 30);
    line(cr, 46, 40, 64, 54);
    stroke(cr, pal::kInkSoft, 1.4);
    for (double x : {32.0, 46.0}) {
        cairo_move_to(cr, x - 8, 35);
        cairo_curve_to(cr, x - 6, 39, x - 6, 44, x - 8, 48);
        cairo_line_to(cr, x + 6, 48);
        cairo_curve_to(cr, x + 8, 44, x + 8, 39, x + 6, 35);
        cairo_close_path(cr);
        shade(cr, kWhite, x - 8, 35, x + 8, 48);
        outline(cr, 1.4);
    }
    cairo_move_to(cr, 48, 40);
    cairo_line_to(cr, 60, 52);
    cairo_line_to(cr, 48, 52);
    cairo_close_path(cr);
    shade(cr, kWhite, 48, 40, 60, 52);
    outline(cr, 1.4);
    // Open triangle for the pennant; cairo's fill closes it implicitly.
    cairo_move_to(cr, 46, 30);
    cairo_line_to(cr, 52, 32);
    cairo_line_to(cr, 46, 34);
    flat(cr, kAppleRed);
    cairo_new_path(cr);
    // Bottle outline over it all, then the cork.
    shipBottlePath(cr);
    outline(cr);
    roundRect(cr, 84, 43, 10, 14, 2);
    shade(cr, pal::kSepiaLight, 84, 43, 94, 57);
    outline(cr, 2.0);
    glint(cr, 20, 33, 56, 33, 0, 2.6);
    glint(cr, 14, 46, 14, 56, 0, 1.8);
}

void drawShipsWheel(cairo_t* cr) {
    const int spokes = 8;
    // Spokes run through the rim and end in turned handles.
    for (int i = 0; i < spokes; ++i) {
        // The extra π/8 (22.5°) turns the eight spokes so none lies exactly horizontal or
        // vertical.
        const double a = i * 2.0 * M_PI / spokes + M_PI / 8.0;
        line(cr, 50 + 8 * std::cos(a), 50 + 8 * std::sin(a), 50 + 34 * std::cos(a), 50 + 34 * std::sin(a));
    }
    // All eight spokes, running from radius 8 to 34, are inked as one tube. The hub and the rim
    // drawn later cover the spoke ends and the crossings.
    tube(cr, pal::kWood, 5.0, 20, 20, 80, 80);
    for (int i = 0; i < spokes; ++i) {
        const double a = i * 2.0 * M_PI / spokes + M_PI / 8.0;
        const double c = std::cos(a), s = std::sin(a);
        // The transform is undone before shading. The handle's path stays where it was built, and
        // the gradient is given in plain box coordinates, running from radius 34 to 44 along the
        // spoke.
        cairo_save(cr);
        cairo_translate(cr, 50 + 39 * c, 50 + 39 * s);
        cairo_rotate(cr, a);
        ellipse(cr, 0, 0, 6.5, 3.6);
        cairo_restore(cr);
        shade(cr, pal::kWoodLight, 50 + 34 * c, 50 + 34 * s - 4, 50 + 44 * c, 50 + 44 * s + 4);
        outline(cr, 2.0);
    }
    // Rim: a thick wooden ring with brass studs.
    ellipse(cr, 50, 50, 31, 31);
    ellipse(cr, 50, 50, 24, 24);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shade(cr, pal::kWood, 22, 22, 78, 78);
    outline(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int i = 0; i < spokes; ++i) {
        const double a = i * 2.0 * M_PI / spokes + M_PI / 8.0;
        // Each stud sits at radius 27.5, the middle of the rim, on its spoke's angle.
        ellipse(cr, 50 + 27.5 * std::cos(a), 50 + 27.5 * std::sin(a), 1.8, 1.8);
    }
    flat(cr, pal::kBrassLight);
    outline(cr, 0.8);
    cairo_arc(cr, 50, 50, 29, M_PI * 1.05, M_PI * 1.45);
    stroke(cr, pal::kWoodLight, 1.6);
    // Brass hub.
    ellipse(cr, 50, 50, 10, 10);
    shadeRound(cr, pal::kBrass, 46, 46, 12);
    outline(cr);
    ellipse(cr, 50, 50, 3.5, 3.5);
    flat(cr, pal::kBrassDark);
    outline(cr, 1.2);
    sparkle(cr, 46, 46, 1.5);
}

void drawCrab(cairo_t* cr) {
    const Rgb shell = mixRgb(kCopper, pal::kOxblood, 0.35);
    // Four walking legs a side, drawn as jointed tubes.
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 4; ++i) {
            // Leg i starts at y = 52 + 7i, bends at a knee at y = 46 + 9i and ends at y = 62 + 9i.
            // Feet draw in from 42 to 39 units out as i goes from 0 to 3; for i = 0 that is (68,
            // 52), (84, 46), (92, 62) on the right.
            const double y = 52 + i * 7;
            cairo_move_to(cr, 50 + side * 18, y);
            cairo_line_to(cr, 50 + side * 34, y - 6 + i * 2);
            cairo_line_to(cr, 50 + side * (42 - i), y + 10 + i * 2);
        }
    // All eight legs are on the path, so one tube inks them together.
    tube(cr, shell, 4.2, 20, 40, 80, 90);
    // Claws on bent arms reaching forward.
    for (int side = -1; side <= 1; side += 2) {
        // The arm is a two-segment tube from the body to the pincer's base. The pincer is then a
        // closed shape whose notch at 34 out, y = 18, splits it into two fingers.
        cairo_move_to(cr, 50 + side * 16, 50);
        cairo_line_to(cr, 50 + side * 30, 40);
        cairo_line_to(cr, 50 + side * 30, 30);
        tube(cr, shell, 6.0, 30, 30, 70, 50);
        cairo_move_to(cr, 50 + side * 30, 32);
        cairo_curve_to(cr, 50 + side * 44, 32, 50 + side * 46, 14, 50 + side * 36, 8);
        cairo_line_to(cr, 50 + side * 34, 18);
        cairo_line_to(cr, 50 + side * 28, 10);
        cairo_curve_to(cr, 50 + side * 20, 14, 50 + side * 20, 28, 50 + side * 30, 32);
        cairo_close_path(cr);
        shade(cr, shell, 50 + side * 20, 8, 50 + side * 44, 32);
        outline(cr, 2.2);
    }
    // Shell with eyes on short stalks.
    line(cr, 44, 44, 43, 36);
    line(cr, 56, 44, 57, 36);
    stroke(cr, pal::kInk, 2.2);
    for (double x : {43.0, 57.0}) ellipse(cr, x, 35, 2.6, 2.6);
    flat(cr, pal::kInk);
    cairo_new_path(cr);
    // The shell is drawn after the legs, claws and stalks, so it covers all their roots.
    cairo_move_to(cr, 28, 56);
    cairo_curve_to(cr, 28, 42, 40, 40, 50, 40);
    cairo_curve_to(cr, 60, 40, 72, 42, 72, 56);
    cairo_curve_to(cr, 72, 70, 60, 74, 50, 74);
    cairo_curve_to(cr, 40, 74, 28, 70, 28, 56);
    cairo_close_path(cr);
    shadeRound(cr, shell, 42, 50, 30);
    outline(cr);
    cairo_move_to(cr, 38, 52);
    cairo_curve_to(cr, 44, 56, 56, 56, 62, 52);
    stroke(cr, scaleRgb(shell, 0.6), 1.2);
    for (double x : {40.0, 50.0, 60.0}) ellipse(cr, x, 63, 1.4, 1.4);
    flat(cr, scaleRgb(shell, 0.6));
    cairo_new_path(cr);
    glint(cr, 34, 52, 42, 44, 1, 2.2);
}

}  // namespace

void addNauticalObjects(std::vector<DrawnObject>& out) {
    out.push_back({"anchor", "Anchor", guardedDraw<drawAnchor>});
    out.push_back({"compass", "Compass", guardedDraw<drawCompass>});
    out.push_back({"fish", "Fish", guardedDraw<drawFish>});
    out.push_back({"rope_coil", "Coil of rope", guardedDraw<drawRopeCoil>});
    out.push_back({"seashell", "Seashell", guardedDraw<drawSeashell>});
    out.push_back({"telescope", "Telescope", guardedDraw<drawTelescope>});
    out.push_back({"sextant", "Sextant", guardedDraw<drawSextant>});
    out.push_back({"ship_in_bottle", "Ship in a bottle", guardedDraw<drawShipInBottle>});
    out.push_back({"ships_wheel", "Ship's wheel", guardedDraw<drawShipsWheel>});
    out.push_back({"crab", "Crab", guardedDraw<drawCrab>});
}
