// Things from drawers, pockets and the stable: keys, locks, tools, small brass.
#include <cmath>

#include "tools/contentgen/art/objects/ObjectFamilies.h"

using namespace ink;
namespace pal = palette;

namespace {

// Draws in a frame centred on (50,50) and turned 45 degrees; nothing undoes it, so every later
// call here, the final glint included, uses that frame.
void drawKey(cairo_t* cr) {
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, M_PI / 4.0);
    // Bit with its wards, at the far end of the shank.
    cairo_move_to(cr, 22, 2);
    cairo_line_to(cr, 22, 18);
    cairo_line_to(cr, 27, 18);
    cairo_line_to(cr, 27, 12);
    cairo_line_to(cr, 31, 12);
    cairo_line_to(cr, 31, 18);
    cairo_line_to(cr, 38, 18);
    cairo_line_to(cr, 38, 2);
    cairo_close_path(cr);
    shade(cr, pal::kBrass, 22, 2, 38, 18);
    outline(cr);
    // Shank.
    roundRect(cr, -20, -4, 60, 8, 3.5);
    shade(cr, pal::kBrass, 0, -4, 0, 4);
    outline(cr);
    // Collar rings.
    for (double x : {-20.0, -15.0}) {
        roundRect(cr, x, -6, 4, 12, 1.5);
        shade(cr, pal::kBrass, x, -6, x + 4, 6);
        outline(cr, 2.0);
    }
    // Bow: a trefoil of three loops round an open middle. The holes are cut in
    // a group of its own so they never erase what lies under the key.
    cairo_push_group(cr);
    // For i = 0, 1, 2 the angle is pi/3, pi and 5pi/3, so one loop centres at (-42, 0), away from
    // the shank, and two at about (-28.5, ±7.8); with the middle circle they fill as one shape
    // under the winding rule.
    for (int i = 0; i < 3; ++i) {
        const double a = M_PI + (i - 1) * 2.0 * M_PI / 3.0;
        ellipse(cr, -33 + 9 * std::cos(a), 9 * std::sin(a), 9, 9);
    }
    ellipse(cr, -33, 0, 7, 7);
    shade(cr, pal::kBrass, -45, -12, -22, 12);
    outline(cr);
    // Holes use the same angles at radius 10 instead of 9, so each 3.2-radius hole stays inside
    // its 9-radius loop; the 4-radius centre hole sits in the 7-radius middle.
    for (int i = 0; i < 3; ++i) {
        const double a = M_PI + (i - 1) * 2.0 * M_PI / 3.0;
        ellipse(cr, -33 + 10 * std::cos(a), 10 * std::sin(a), 3.2, 3.2);
    }
    ellipse(cr, -33, 0, 4, 4);
    // CLEAR makes the hole pixels transparent within the group only; the operator returns to OVER
    // before the rims are stroked, or the outline would erase as well.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill_preserve(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    outline(cr, 1.8);
    // Popping and painting lays the finished bow over whatever the surface already holds.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    glint(cr, -10, -2, 34, -2, 0, 1.6);
}

void drawPadlock(cairo_t* cr) {
    // Steel shackle.
    cairo_move_to(cr, 30, 50);
    cairo_line_to(cr, 30, 32);
    cairo_arc(cr, 50, 32, 20, M_PI, 2.0 * M_PI);
    cairo_line_to(cr, 70, 50);
    cairo_line_to(cr, 61, 50);
    cairo_line_to(cr, 61, 32);
    cairo_arc_negative(cr, 50, 32, 11, 2.0 * M_PI, M_PI);
    cairo_line_to(cr, 39, 50);
    cairo_close_path(cr);
    shade(cr, kSteel, 30, 12, 70, 50);
    outline(cr);
    glint(cr, 34, 34, 42, 18, 3, 1.8);
    // Brass body with its keyhole.
    roundRect(cr, 18, 44, 64, 46, 8);
    shade(cr, pal::kBrass, 18, 44, 82, 90);
    outline(cr);
    // Inset border, stroked only.
    roundRect(cr, 22, 48, 56, 38, 6);
    stroke(cr, pal::kBrassDark, 1.2);
    // Circle and trapezoid (47 to 53 at the top, 45 to 55 at y 77) fill as one keyhole; the path
    // is then dropped so it gets no outline.
    ellipse(cr, 50, 62, 5, 5);
    cairo_move_to(cr, 47, 64);
    cairo_line_to(cr, 45, 77);
    cairo_line_to(cr, 55, 77);
    cairo_line_to(cr, 53, 64);
    cairo_close_path(cr);
    flat(cr, pal::kInk);
    cairo_new_path(cr);
    glint(cr, 24, 52, 24, 80, 0, 2.4);
    sparkle(cr, 74, 52, 1.6);
}

void scissorHalf(cairo_t* cr, double side) {
    // One blade and its finger loop, drawn for the right half; side = -1 mirrors.
    cairo_save(cr);
    cairo_translate(cr, 50, 46);
    // Scaling by side before rotating means the mirrored half leans the other way on the page, so
    // the two halves cross.
    cairo_scale(cr, side, 1.0);
    cairo_rotate(cr, -0.32);
    // The pivot is this frame's origin, page point (50,46); the blade runs from y 4 up to its tip
    // at y -42.
    cairo_move_to(cr, -4, 4);
    cairo_curve_to(cr, -4, -16, -2, -30, 0, -42);
    cairo_curve_to(cr, 4, -30, 6, -14, 5, 4);
    cairo_close_path(cr);
    shade(cr, kSteelLight, -4, -40, 6, 0);
    outline(cr, 2.2);
    // Shank from the pivot down to y 26, where the finger loop begins.
    cairo_move_to(cr, -3, 0);
    cairo_curve_to(cr, -5, 12, -4, 20, -2, 26);
    cairo_line_to(cr, 4, 26);
    cairo_curve_to(cr, 5, 18, 6, 10, 5, 0);
    cairo_close_path(cr);
    shade(cr, kSteel, -4, 0, 6, 26);
    outline(cr, 2.2);
    // Outer 11 by 10 and inner 6.5 by 5.5 ellipses about (1,36); even-odd leaves the inner one
    // open, and outline inks both rims.
    ellipse(cr, 1, 36, 11, 10);
    ellipse(cr, 1, 36, 6.5, 5.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shade(cr, pal::kInkSoft, -10, 26, 12, 46);
    outline(cr, 2.2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_restore(cr);
}

void drawScissors(cairo_t* cr) {
    // Mirrored half first, the other over it; the rivet comes last at (50,46), the point both
    // halves turn about, so it sits on top.
    scissorHalf(cr, -1.0);
    scissorHalf(cr, 1.0);
    glint(cr, 56, 14, 52, 36, 0, 1.4);
    ellipse(cr, 50, 46, 3.5, 3.5);
    shade(cr, pal::kBrass, 47, 43, 53, 49);
    outline(cr, 1.6);
}

void drawPocketKnife(cairo_t* cr) {
    // Frame centred on (50,52), turned -0.35, kept for the rest of the function.
    cairo_translate(cr, 50, 52);
    cairo_rotate(cr, -0.35);
    // Blade opened out to the upper right from the pivot.
    cairo_save(cr);
    // Origin moved to the pivot at x 12 and opened a further -0.55; drawn before the handle so the
    // handle hides the blade's root.
    cairo_translate(cr, 12, 0);
    cairo_rotate(cr, -0.55);
    cairo_move_to(cr, -2, -6);
    cairo_line_to(cr, 30, -6);
    cairo_curve_to(cr, 38, -6, 42, -2, 44, 4);
    cairo_curve_to(cr, 30, 6, 14, 6, -2, 6);
    cairo_close_path(cr);
    shade(cr, kSteelLight, 0, -6, 0, 6);
    outline(cr, 2.2);
    line(cr, 4, 2, 36, 2);
    stroke(cr, kSteel, 1.0);
    cairo_restore(cr);
    // Handle with wooden scales and brass bolsters.
    roundRect(cr, -42, -9, 58, 18, 8);
    shade(cr, pal::kWoodLight, -42, -9, -42, 9);
    outline(cr);
    for (double x : {-42.0, 6.0}) {
        // The left bolster takes radius 8 to match the handle's rounded end at x -42; the right
        // one, x 6 to 16, closes the handle round the pivot.
        roundRect(cr, x, -9, 10, 18, x < 0 ? 8 : 4);
        shade(cr, pal::kBrass, x, -9, x, 9);
        outline(cr, 2.0);
    }
    // Both rivet heads go in one path and are filled and outlined together.
    for (double x : {-24.0, -8.0}) ellipse(cr, x, 0, 1.6, 1.6);
    flat(cr, pal::kBrassLight);
    outline(cr, 1.0);
    // Pivot pin at (12,0), the same point the blade turns about.
    ellipse(cr, 12, 0, 2.2, 2.2);
    flat(cr, pal::kBrassLight);
    outline(cr, 1.2);
    glint(cr, -28, -5, 0, -5, 0, 1.8);
}

void drawThimble(cairo_t* cr) {
    cairo_move_to(cr, 26, 84);
    cairo_line_to(cr, 30, 36);
    cairo_curve_to(cr, 32, 12, 68, 12, 70, 36);
    cairo_line_to(cr, 74, 84);
    cairo_close_path(cr);
    shade(cr, kSilver, 28, 30, 74, 80);
    outline(cr);
    // Rows of dimples, clipped to the cap.
    cairo_save(cr);
    // The clip repeats the cap but stops at y 72, the rim's top, so no dimples fall where the rim
    // is drawn.
    cairo_move_to(cr, 26, 72);
    cairo_line_to(cr, 30, 36);
    cairo_curve_to(cr, 32, 12, 68, 12, 70, 36);
    cairo_line_to(cr, 73, 72);
    cairo_close_path(cr);
    cairo_clip(cr);
    // 12 rows by 11 columns, 132 dimples, 4.6 apart across and 4.2 down; odd rows shift by 2.3,
    // half a step, to stagger. Row 1, column 0 lands at (29.3, 26.2).
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 11; ++col) {
            const double x = 27 + col * 4.6 + ((row % 2) ? 2.3 : 0.0);
            const double y = 22 + row * 4.2;
            ellipse(cr, x, y, 1.2, 1.0);
        }
    // One fill for all dimples; the path is dropped before restore lifts the clip.
    flat(cr, scaleRgb(kSilver, 0.55));
    cairo_new_path(cr);
    cairo_restore(cr);
    // Rolled rim.
    roundRect(cr, 23, 72, 54, 14, 5);
    shade(cr, kSilver, 23, 72, 23, 86);
    outline(cr);
    glint(cr, 36, 30, 33, 66, -2, 2.6);
    glint(cr, 28, 76, 50, 76, 0, 1.8);
}

void drawButton(cairo_t* cr) {
    ellipse(cr, 50, 50, 40, 40);
    // Centred at (38,36), up and left of the button's centre, so the highlight falls there.
    shadeRound(cr, pal::kBottleGreen, 38, 36, 48);
    outline(cr);
    // Sunken middle and a raised lip.
    ellipse(cr, 50, 50, 30, 30);
    // The gradient runs from (70,70) to (30,30), against the outer face's light, so the middle
    // reads as sunken.
    shade(cr, pal::kBottleGreen, 70, 70, 30, 30);
    outline(cr, 1.6);
    // Four holes sewn through with a cross of thread.
    const double holes[4][2] = {{42, 42}, {58, 42}, {42, 58}, {58, 58}};
    // First thread pass runs hole centre to hole centre; the holes painted next cover its ends.
    line(cr, 42, 42, 58, 58);
    line(cr, 58, 42, 42, 58);
    stroke(cr, pal::kPaper, 3.0);
    for (const auto& h : holes) {
        ellipse(cr, h[0], h[1], 4.2, 4.2);
        flat(cr, pal::kInk);
        cairo_new_path(cr);
    }
    // The thinner second pass stops at 43 and 57, inside each 4.2-radius hole, so the thread shows
    // running into the holes over their ink.
    line(cr, 43, 43, 57, 57);
    line(cr, 57, 43, 43, 57);
    stroke(cr, pal::kPaper, 2.4);
    glint(cr, 20, 46, 38, 18, 4, 2.6);
}

void drawWhistle(cairo_t* cr) {
    // Frame centred on (50,50), turned -0.3, kept throughout.
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -0.3);
    // Ring for the chain.
    ellipse(cr, 34, 10, 9, 9);
    ellipse(cr, 34, 10, 5, 5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shade(cr, pal::kBrass, 26, 2, 42, 18);
    outline(cr, 2.0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Mouthpiece narrowing to the lips.
    cairo_move_to(cr, -16, -9);
    cairo_line_to(cr, -44, -6);
    cairo_curve_to(cr, -47, -6, -47, 6, -44, 6);
    cairo_line_to(cr, -16, 9);
    cairo_close_path(cr);
    shade(cr, pal::kBrass, 0, -9, 0, 9);
    outline(cr);
    // Barrel.
    roundRect(cr, -18, -14, 48, 28, 12);
    shade(cr, pal::kBrass, 0, -14, 0, 14);
    outline(cr);
    // Sound window.
    cairo_move_to(cr, -10, -14);
    cairo_line_to(cr, -2, -14);
    cairo_line_to(cr, -2, -5);
    cairo_line_to(cr, -12, -5);
    cairo_close_path(cr);
    flat(cr, pal::kInk);
    cairo_new_path(cr);
    // Dark line marking where the mouthpiece meets the barrel.
    line(cr, -16, -10, -16, 10);
    stroke(cr, pal::kBrassDark, 1.4);
    glint(cr, 0, -8, 24, -8, 0, 2.2);
    glint(cr, -40, -3, -22, -4, 0, 1.4);
}

void drawBell(cairo_t* cr) {
    // Turned wooden handle.
    cairo_move_to(cr, 45, 34);
    cairo_curve_to(cr, 44, 26, 40, 22, 42, 14);
    cairo_curve_to(cr, 44, 4, 56, 4, 58, 14);
    cairo_curve_to(cr, 60, 22, 56, 26, 55, 34);
    cairo_close_path(cr);
    shade(cr, pal::kWood, 42, 10, 58, 34);
    outline(cr);
    // Clapper peeping below the mouth.
    ellipse(cr, 50, 86, 6, 6);
    shade(cr, pal::kBrassDark, 46, 82, 56, 92);
    outline(cr, 2.0);
    // Bell body flaring to a rolled lip.
    cairo_move_to(cr, 40, 34);
    cairo_curve_to(cr, 40, 30, 60, 30, 60, 34);
    cairo_curve_to(cr, 68, 40, 70, 64, 88, 78);
    cairo_curve_to(cr, 90, 86, 10, 86, 12, 78);
    cairo_curve_to(cr, 30, 64, 32, 40, 40, 34);
    cairo_close_path(cr);
    shade(cr, pal::kBrass, 26, 34, 80, 84);
    outline(cr);
    // Lip line, stroked only.
    cairo_move_to(cr, 16, 74);
    cairo_curve_to(cr, 30, 80, 70, 80, 84, 74);
    stroke(cr, pal::kBrassDark, 1.4);
    glint(cr, 40, 40, 28, 72, -4, 2.6);
    sparkle(cr, 56, 40, 1.6);
}

void drawHorseshoe(cairo_t* cr) {
    // An iron shoe, open end up for luck.
    cairo_move_to(cr, 16, 16);
    cairo_curve_to(cr, 6, 50, 14, 90, 50, 90);
    cairo_curve_to(cr, 86, 90, 94, 50, 84, 16);
    cairo_line_to(cr, 68, 16);
    cairo_curve_to(cr, 76, 46, 70, 74, 50, 74);
    cairo_curve_to(cr, 30, 74, 24, 46, 32, 16);
    cairo_close_path(cr);
    shade(cr, kSteel, 14, 16, 86, 90);
    outline(cr);
    // Groove and nail holes.
    cairo_move_to(cr, 24, 22);
    cairo_curve_to(cr, 16, 52, 24, 82, 50, 82);
    cairo_curve_to(cr, 76, 82, 84, 52, 76, 22);
    stroke(cr, scaleRgb(kSteel, 0.6), 1.2);
    // Three holes a side, mirrored about x 50; each is a 4 by 6 rectangle centred on its point,
    // inked without outline.
    const double nails[6][2] = {{21, 34}, {20, 52}, {27, 70}, {79, 34}, {80, 52}, {73, 70}};
    for (const auto& n : nails) {
        roundRect(cr, n[0] - 2, n[1] - 3, 4, 6, 1);
        flat(cr, pal::kInk);
        cairo_new_path(cr);
    }
    glint(cr, 18, 30, 28, 76, -4, 2.2);
}

void drawLantern(cairo_t* cr) {
    // Carrying ring.
    ellipse(cr, 50, 12, 10, 7);
    ellipse(cr, 50, 12, 7, 4.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shade(cr, pal::kBrass, 40, 5, 60, 19);
    outline(cr, 2.0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Glass globe with the flame's glow inside.
    cairo_move_to(cr, 34, 36);
    cairo_curve_to(cr, 22, 48, 22, 66, 34, 76);
    cairo_line_to(cr, 66, 76);
    cairo_curve_to(cr, 78, 66, 78, 48, 66, 36);
    cairo_close_path(cr);
    // From a 2-radius circle at (50,58) to a 26-radius one at (50,56); the outer two stops are
    // partly transparent. cairo keeps its own reference while the pattern is the source, so
    // destroying it after the fill is allowed.
    cairo_pattern_t* glow = cairo_pattern_create_radial(50, 58, 2, 50, 56, 26);
    addStop(glow, 0.0, pal::kCandle);
    addStop(glow, 0.5, pal::kCandleGlow, 0.85);
    addStop(glow, 1.0, pal::kSepia, 0.75);
    cairo_set_source(cr, glow);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glow);
    outline(cr);
    cairo_move_to(cr, 50, 48);
    cairo_curve_to(cr, 54, 54, 54, 60, 50, 64);
    cairo_curve_to(cr, 46, 60, 46, 54, 50, 48);
    flat(cr, kWhite);
    stroke(cr, pal::kCandleGlow, 1.0);
    glint(cr, 32, 46, 32, 66, -2, 2.4);
    // Wire guards over the glass.
    for (double x : {38.0, 50.0, 62.0}) line(cr, x, 36, x + (x - 50) * 0.2, 76);
    stroke(cr, pal::kInkSoft, 1.4);
    cairo_move_to(cr, 26, 56);
    cairo_curve_to(cr, 40, 60, 60, 60, 74, 56);
    stroke(cr, pal::kInkSoft, 1.4);
    // Chimney cap and base.
    cairo_move_to(cr, 30, 38);
    cairo_curve_to(cr, 32, 24, 68, 24, 70, 38);
    cairo_close_path(cr);
    shade(cr, pal::kBrass, 30, 24, 70, 38);
    outline(cr);
    roundRect(cr, 43, 17, 14, 10, 2);
    shade(cr, pal::kBrass, 43, 17, 57, 27);
    outline(cr, 2.0);
    roundRect(cr, 24, 74, 52, 14, 4);
    shade(cr, pal::kBrass, 24, 74, 24, 88);
    outline(cr);
    line(cr, 28, 80, 72, 80);
    stroke(cr, pal::kBrassDark, 1.2);
}

void drawHammer(cairo_t* cr) {
    // Frame about (55,55) turned -pi/7, kept throughout.
    cairo_translate(cr, 55, 55);
    cairo_rotate(cr, -M_PI / 7.0);
    // Ash handle running down from the head.
    cairo_move_to(cr, -5, -22);
    cairo_line_to(cr, 5, -22);
    cairo_curve_to(cr, 6, 0, 8, 26, 7, 36);
    cairo_curve_to(cr, 6, 40, -6, 40, -7, 36);
    cairo_curve_to(cr, -8, 26, -6, 0, -5, -22);
    cairo_close_path(cr);
    shade(cr, pal::kWoodLight, -8, 0, 8, 0);
    outline(cr);
    line(cr, -2, -12, -3, 32);
    stroke(cr, mixRgb(pal::kWoodLight, kWhite, 0.3), 1.4);
    // Iron head: a round striking face on the left, a split claw curling
    // down on the right.
    cairo_move_to(cr, -26, -36);
    cairo_line_to(cr, 8, -36);
    cairo_curve_to(cr, 20, -36, 30, -30, 34, -16);
    cairo_curve_to(cr, 26, -22, 18, -24, 8, -24);
    cairo_line_to(cr, -26, -24);
    cairo_close_path(cr);
    shade(cr, kSteel, 0, -36, 0, -24);
    outline(cr);
    line(cr, 14, -30, 31, -19);
    stroke(cr, pal::kInkSoft, 1.2);
    roundRect(cr, -34, -40, 10, 20, 2.5);
    shade(cr, kSteel, -34, -40, -24, -20);
    outline(cr);
    // Eye collar, y -38 to -22, covers the join of head and handle.
    roundRect(cr, -9, -38, 18, 16, 2);
    shade(cr, kSteel, -9, -38, 9, -22);
    outline(cr, 2.0);
    glint(cr, -22, -33, -12, -33, 0, 1.8);
}

}  // namespace

void addHouseholdObjects(std::vector<DrawnObject>& out) {
    // Appends eleven entries in this order, each an id, a display name and its guardedDraw
    // instantiation; entries already in out are kept.
    out.push_back({"key", "Key", guardedDraw<drawKey>});
    out.push_back({"padlock", "Padlock", guardedDraw<drawPadlock>});
    out.push_back({"scissors", "Scissors", guardedDraw<drawScissors>});
    out.push_back({"pocket_knife", "Pocket knife", guardedDraw<drawPocketKnife>});
    out.push_back({"thimble", "Thimble", guardedDraw<drawThimble>});
    out.push_back({"button", "Button", guardedDraw<drawButton>});
    out.push_back({"whistle", "Whistle", guardedDraw<drawWhistle>});
    out.push_back({"bell", "Bell", guardedDraw<drawBell>});
    out.push_back({"horseshoe", "Horseshoe", guardedDraw<drawHorseshoe>});
    out.push_back({"lantern", "Lantern", guardedDraw<drawLantern>});
    out.push_back({"hammer", "Hammer", guardedDraw<drawHammer>});
}
