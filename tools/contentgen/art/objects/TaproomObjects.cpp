// What is left about a taproom after closing: corks and corkscrews, the dice
// and the slate's wooden cousin, the landlady's cash box and candle snuffer.
#include <cmath>

#include "tools/contentgen/art/objects/ObjectFamilies.h"

using namespace ink;
namespace pal = palette;

namespace {

const Rgb kCork = rgbHex(0xb98a55);
const Rgb kCorkDark = rgbHex(0x7a5530);
const Rgb kIron = rgbHex(0x3e4246);
const Rgb kBone = rgbHex(0xeee3c8);

void drawCork(cairo_t* cr) {
    // A tapered plug lying on its side, the wide end towards the viewer's left.
    cairo_move_to(cr, 22, 24);
    cairo_line_to(cr, 80, 31);
    cairo_curve_to(cr, 92, 33, 92, 67, 80, 69);
    cairo_line_to(cr, 22, 76);
    cairo_close_path(cr);
    shade(cr, kCork, 40, 24, 60, 80);
    outline(cr);
    ellipse(cr, 22, 50, 12, 26);
    shade(cr, kCork, 14, 30, 30, 72);
    outline(cr);
    // Pores of the bark, and the stain where it met the wine.
    const double pores[][2] = {{40, 40}, {52, 58}, {64, 42}, {46, 66}, {70, 60}, {58, 34}, {20, 40}, {26, 60}, {16, 52}};
    for (const auto& p : pores) ellipse(cr, p[0], p[1], 1.8, 1.4);
    flat(cr, kCorkDark);
    cairo_new_path(cr);
    cairo_move_to(cr, 84, 32);
    cairo_curve_to(cr, 93, 38, 93, 62, 84, 68);
    cairo_line_to(cr, 78, 68);
    cairo_curve_to(cr, 86, 60, 86, 40, 78, 32);
    cairo_close_path(cr);
    flat(cr, pal::kOxblood, 0.8);
    cairo_new_path(cr);
    glint(cr, 34, 30, 74, 35, 0, 2.0);
}

void drawCorkscrew(cairo_t* cr) {
    // Wooden crossbar.
    roundRect(cr, 10, 10, 80, 16, 8);
    shade(cr, pal::kWoodLight, 10, 10, 90, 26);
    outline(cr);
    line(cr, 22, 14, 22, 22);
    line(cr, 78, 14, 78, 22);
    stroke(cr, pal::kWoodDark, 1.4);
    // Steel shank and the worm winding down to a point.
    roundRect(cr, 46, 24, 8, 20, 2);
    shade(cr, kSteel, 46, 24, 54, 44);
    outline(cr, 2.0);
    cairo_move_to(cr, 50, 44);
    for (int i = 0; i < 5; ++i) {
        const double y = 44 + i * 9;
        cairo_curve_to(cr, 66, y + 1, 66, y + 5, 50, y + 5);
        cairo_curve_to(cr, 34, y + 5, 34, y + 9, 50, y + 9);
    }
    cairo_line_to(cr, 51, 94);
    tube(cr, kSteelLight, 5, 40, 44, 60, 94);
    glint(cr, 20, 14, 60, 14, 0, 1.8);
}

void die(cairo_t* cr, double x, double y, double s, int pips) {
    roundRect(cr, x, y, s, s, s * 0.18);
    shade(cr, kBone, x, y, x + s, y + s);
    outline(cr, 2.0);
    const double c = s / 2, q = s * 0.26;
    const double spots[6][6][2] = {
        {{c, c}},
        {{q, q}, {s - q, s - q}},
        {{q, q}, {c, c}, {s - q, s - q}},
        {{q, q}, {s - q, q}, {q, s - q}, {s - q, s - q}},
        {{q, q}, {s - q, q}, {c, c}, {q, s - q}, {s - q, s - q}},
        {{q, q}, {s - q, q}, {q, c}, {s - q, c}, {q, s - q}, {s - q, s - q}},
    };
    for (int i = 0; i < pips; ++i) ellipse(cr, x + spots[pips - 1][i][0], y + spots[pips - 1][i][1], s * 0.08, s * 0.08);
    flat(cr, pal::kInk);
    cairo_new_path(cr);
}

void drawDiceCup(cairo_t* cr) {
    // A leather cup widening to its rim, stitched down the side.
    cairo_move_to(cr, 22, 16);
    cairo_line_to(cr, 30, 78);
    cairo_curve_to(cr, 36, 86, 58, 86, 64, 78);
    cairo_line_to(cr, 72, 16);
    cairo_close_path(cr);
    shade(cr, kLeather, 22, 16, 72, 84);
    outline(cr);
    for (double y = 24; y < 78; y += 8) line(cr, 58, y, 62, y + 4);
    stroke(cr, pal::kSepiaLight, 1.3);
    line(cr, 28, 62, 67, 62);
    line(cr, 27, 68, 66, 68);
    stroke(cr, pal::kBrass, 2.2);
    ellipse(cr, 47, 16, 25, 7);
    shade(cr, rgbHex(0x2a1a0e), 22, 10, 72, 22);
    outline(cr, 2.2);
    glint(cr, 29, 26, 35, 70, -2, 2.2);
    // Two dice thrown out in front.
    die(cr, 58, 64, 22, 5);
    die(cr, 12, 72, 18, 3);
}

void drawTallyStick(cairo_t* cr) {
    // A hazel stick split along its length, notched for every pint owed.
    cairo_move_to(cr, 6, 36);
    cairo_line_to(cr, 86, 34);
    cairo_curve_to(cr, 97, 34, 97, 64, 86, 64);
    cairo_line_to(cr, 32, 66);
    cairo_line_to(cr, 32, 58);
    cairo_line_to(cr, 6, 59);
    cairo_close_path(cr);
    shade(cr, pal::kSepiaLight, 6, 34, 6, 66);
    outline(cr);
    // The pale split face below the bark.
    cairo_move_to(cr, 32, 58);
    cairo_line_to(cr, 88, 56);
    cairo_line_to(cr, 86, 64);
    cairo_line_to(cr, 32, 66);
    cairo_close_path(cr);
    flat(cr, rgbHex(0xdcc59a));
    outline(cr, 1.6);
    for (int i = 0; i < 9; ++i) {
        const double x = 13 + i * 8;
        cairo_move_to(cr, x - 3, 35.6);
        cairo_line_to(cr, x, 45);
        cairo_line_to(cr, x + 3, 35.4);
    }
    stroke(cr, pal::kWoodDark, 2.2);
    // A deeper cut for each ten.
    line(cr, 53, 35, 53, 52);
    stroke(cr, pal::kWoodDark, 3.0);
    // A string through the hole at the end, to hang it on its peg.
    ellipse(cr, 87, 49, 3.4, 3.4);
    flat(cr, pal::kInk);
    cairo_new_path(cr);
    cairo_move_to(cr, 87, 49);
    cairo_curve_to(cr, 96, 64, 82, 78, 92, 92);
    stroke(cr, kRope, 2.4);
    glint(cr, 12, 40, 80, 38, 0, 1.6);
}

void drawTobaccoPouch(cairo_t* cr) {
    // Shreds of tobacco spilling from under the flap.
    for (int i = 0; i < 7; ++i) {
        cairo_move_to(cr, 18 + i * 3, 46);
        cairo_curve_to(cr, 10 + i * 2, 44 + i, 8, 52 + i * 2, 4 + i * 2, 50 + i * 3);
    }
    stroke(cr, rgbHex(0xa06a2a), 3.0);
    // Leather body, stitched round its edge.
    roundRect(cr, 14, 34, 74, 48, 12);
    shade(cr, rgbHex(0x7a5434), 14, 34, 88, 82);
    outline(cr);
    roundRect(cr, 19, 39, 64, 38, 9);
    cairo_save(cr);
    const double dash[] = {3.0, 3.0};
    cairo_set_dash(cr, dash, 2, 0);
    stroke(cr, pal::kSepiaLight, 1.3);
    cairo_restore(cr);
    // The flap folded over, with its strap and brass stud.
    cairo_move_to(cr, 14, 40);
    cairo_curve_to(cr, 14, 24, 88, 24, 88, 40);
    cairo_line_to(cr, 62, 64);
    cairo_curve_to(cr, 56, 70, 46, 70, 40, 64);
    cairo_close_path(cr);
    shade(cr, kLeather, 14, 26, 80, 70);
    outline(cr);
    ellipse(cr, 51, 62, 5, 5);
    shadeRound(cr, pal::kBrass, 49, 60, 6);
    outline(cr, 1.8);
    glint(cr, 24, 33, 60, 28, -3, 2.0);
}

void drawCandleSnuffer(cairo_t* cr) {
    // Drawn a little smaller than the box so the long rod keeps clear of its edge.
    cairo_translate(cr, 50, 50);
    cairo_scale(cr, 0.88, 0.88);
    cairo_translate(cr, -50, -50);
    // A long brass rod ending in a turned handle at the lower left.
    cairo_move_to(cr, 22, 84);
    cairo_line_to(cr, 70, 34);
    tube(cr, pal::kBrass, 6, 20, 40, 70, 84);
    cairo_save(cr);
    cairo_translate(cr, 20, 86);
    cairo_rotate(cr, -M_PI / 4.0);
    roundRect(cr, -14, -6, 26, 12, 6);
    shade(cr, pal::kWoodDark, -14, -6, 12, 6);
    outline(cr, 2.2);
    cairo_restore(cr);
    // The bell that hangs from the tip and smothers the flame.
    cairo_move_to(cr, 70, 34);
    cairo_line_to(cr, 74, 40);
    stroke(cr, pal::kBrassDark, 3.0);
    cairo_move_to(cr, 78, 8);
    cairo_curve_to(cr, 76, 24, 70, 40, 66, 54);
    cairo_curve_to(cr, 74, 58, 84, 58, 92, 54);
    cairo_curve_to(cr, 88, 40, 82, 24, 80, 8);
    cairo_close_path(cr);
    shade(cr, pal::kBrass, 66, 8, 92, 58);
    outline(cr);
    ellipse(cr, 79, 55, 13, 3.5);
    flat(cr, pal::kBrassDark);
    outline(cr, 1.8);
    // A finger ring on the rod, so it hangs on the candle stand.
    ellipse(cr, 40, 74, 7, 7);
    stroke(cr, pal::kBrassDark, 5.0);
    ellipse(cr, 40, 74, 7, 7);
    stroke(cr, pal::kBrass, 2.4);
    glint(cr, 76, 20, 70, 48, -2, 1.8);
}

void drawMoneyBox(cairo_t* cr) {
    // Front face, lid and right side of a small iron-bound cash box.
    cairo_move_to(cr, 10, 40);
    cairo_line_to(cr, 70, 40);
    cairo_line_to(cr, 70, 86);
    cairo_line_to(cr, 10, 86);
    cairo_close_path(cr);
    shade(cr, rgbHex(0x4a5a3a), 10, 40, 70, 86);
    outline(cr);
    cairo_move_to(cr, 10, 40);
    cairo_line_to(cr, 30, 22);
    cairo_line_to(cr, 90, 22);
    cairo_line_to(cr, 70, 40);
    cairo_close_path(cr);
    shade(cr, rgbHex(0x65784c), 30, 22, 70, 40);
    outline(cr);
    cairo_move_to(cr, 70, 40);
    cairo_line_to(cr, 90, 22);
    cairo_line_to(cr, 90, 68);
    cairo_line_to(cr, 70, 86);
    cairo_close_path(cr);
    shade(cr, rgbHex(0x2f3a26), 70, 22, 90, 86);
    outline(cr);
    // The coin slot in the lid, brass corners and the keyhole plate.
    cairo_move_to(cr, 40, 33);
    cairo_line_to(cr, 64, 29);
    stroke(cr, pal::kInk, 3.4);
    for (const double x : {10.0, 60.0}) {
        roundRect(cr, x, 40, 10, 10, 1);
        roundRect(cr, x, 76, 10, 10, 1);
    }
    shade(cr, pal::kBrass, 10, 40, 70, 86);
    outline(cr, 1.6);
    roundRect(cr, 32, 52, 16, 20, 3);
    shade(cr, pal::kBrassLight, 32, 52, 48, 72);
    outline(cr, 1.8);
    ellipse(cr, 40, 59, 2.6, 2.6);
    cairo_move_to(cr, 38.6, 60);
    cairo_line_to(cr, 37.6, 67);
    cairo_line_to(cr, 42.4, 67);
    cairo_line_to(cr, 41.4, 60);
    cairo_close_path(cr);
    flat(cr, pal::kInk);
    cairo_new_path(cr);
    // A lifting handle on the lid.
    cairo_move_to(cr, 48, 30);
    cairo_curve_to(cr, 50, 18, 66, 16, 70, 26);
    stroke(cr, kIron, 3.0);
    glint(cr, 14, 46, 14, 78, 0, 1.8);
}

}  // namespace

void addTaproomObjects(std::vector<DrawnObject>& out) {
    out.push_back({"cork", "Cork", guardedDraw<drawCork>});
    out.push_back({"corkscrew", "Corkscrew", guardedDraw<drawCorkscrew>});
    out.push_back({"dice_cup", "Dice cup", guardedDraw<drawDiceCup>});
    out.push_back({"tally_stick", "Tally stick", guardedDraw<drawTallyStick>});
    out.push_back({"tobacco_pouch", "Tobacco pouch", guardedDraw<drawTobaccoPouch>});
    out.push_back({"candle_snuffer", "Candle snuffer", guardedDraw<drawCandleSnuffer>});
    out.push_back({"money_box", "Money box", guardedDraw<drawMoneyBox>});
}
