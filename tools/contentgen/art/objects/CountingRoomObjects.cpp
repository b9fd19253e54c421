// The shipping clerk's desk and counting room: ledgers and the tools of the
// pen, the stamp and the scales for letters, the spike bills are kept on, the
// cash box and the line's own kestrel. Shapes kept bold so a pen still reads
// as a pen at thirty pixels.
#include <cmath>

#include "tools/contentgen/art/objects/ObjectFamilies.h"

using namespace ink;
namespace pal = palette;

namespace {

const Rgb kClothGreen = rgbHex(0x3d5a3a);
const Rgb kBlotterPink = rgbHex(0xc98f8a);
const Rgb kJapanned = rgbHex(0x2b2a2e);
const Rgb kTwine = rgbHex(0xc9ae78);
const Rgb kFeatherBrown = rgbHex(0x8a5a32);
const Rgb kLead = rgbHex(0x3c3d40);

void drawLedger(cairo_t* cr) {
    // A tall account book lying flat: marbled boards, leather spine and corners.
    cairo_move_to(cr, 18, 20);
    cairo_line_to(cr, 80, 14);
    cairo_line_to(cr, 86, 80);
    cairo_line_to(cr, 24, 88);
    cairo_close_path(cr);
    shade(cr, pal::kPaper, 18, 14, 86, 88);
    outline(cr);
    cairo_move_to(cr, 14, 16);
    cairo_line_to(cr, 76, 10);
    cairo_line_to(cr, 82, 76);
    cairo_line_to(cr, 20, 84);
    cairo_close_path(cr);
    shade(cr, rgbHex(0x4a5e78), 14, 10, 82, 84);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (int i = 0; i < 9; ++i) {
        cairo_move_to(cr, 20 + i * 7, 10);
        cairo_curve_to(cr, 30 + i * 7, 30, 10 + i * 7, 55, 26 + i * 7, 86);
    }
    stroke(cr, rgbHex(0x8fa2b8), 1.4, 0.55);
    cairo_restore(cr);
    outline(cr);
    // Spine and corners in brown leather.
    cairo_move_to(cr, 14, 16);
    cairo_line_to(cr, 28, 15);
    cairo_line_to(cr, 34, 82);
    cairo_line_to(cr, 20, 84);
    cairo_close_path(cr);
    shade(cr, kLeather, 14, 15, 34, 84);
    outline(cr);
    cairo_move_to(cr, 64, 11);
    cairo_line_to(cr, 76, 10);
    cairo_line_to(cr, 77, 22);
    cairo_close_path(cr);
    shade(cr, kLeather, 64, 10, 77, 22);
    outline(cr, 1.8);
    cairo_move_to(cr, 82, 76);
    cairo_line_to(cr, 70, 78);
    cairo_line_to(cr, 81, 64);
    cairo_close_path(cr);
    shade(cr, kLeather, 70, 64, 82, 78);
    outline(cr, 1.8);
    // The paper label on the front board.
    cairo_move_to(cr, 42, 36);
    cairo_line_to(cr, 66, 34);
    cairo_line_to(cr, 67, 48);
    cairo_line_to(cr, 43, 50);
    cairo_close_path(cr);
    flat(cr, pal::kPaper);
    outline(cr, 1.6);
    line(cr, 46, 41, 63, 39.5);
    line(cr, 46, 45, 60, 44);
    stroke(cr, pal::kInkSoft, 1.2);
    glint(cr, 18, 22, 20, 70, -1, 1.6);
}

void drawSteelPen(cairo_t* cr) {
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -M_PI / 4.0);
    // A slim black holder, a brass grip and the split steel nib.
    cairo_move_to(cr, -46, -3.5);
    cairo_curve_to(cr, -30, -5, 0, -5.5, 14, -5.5);
    cairo_line_to(cr, 14, 5.5);
    cairo_curve_to(cr, 0, 5.5, -30, 5, -46, 3.5);
    cairo_curve_to(cr, -49, 2, -49, -2, -46, -3.5);
    cairo_close_path(cr);
    shade(cr, kJapanned, -40, -6, -40, 6);
    outline(cr);
    glint(cr, -42, -1.5, 8, -2.5, 0, 1.6);
    roundRect(cr, 14, -6.5, 12, 13, 2);
    shade(cr, pal::kBrass, 14, -6.5, 26, 6.5);
    outline(cr, 2.0);
    cairo_move_to(cr, 26, -5.5);
    cairo_curve_to(cr, 36, -5, 42, -2, 48, 0);
    cairo_curve_to(cr, 42, 2, 36, 5, 26, 5.5);
    cairo_close_path(cr);
    shade(cr, kSteelLight, 26, -5, 40, 5);
    outline(cr, 2.0);
    line(cr, 34, 0, 48, 0);
    stroke(cr, pal::kInk, 1.2);
    ellipse(cr, 33, 0, 1.4, 1.4);
    flat(cr, pal::kInk);
    cairo_new_path(cr);
}

void drawBlotter(cairo_t* cr) {
    // A rocker blotter: the curved foot wrapped in pink blotting paper, a
    // wooden top plate and a round brass knob.
    cairo_move_to(cr, 12, 56);
    cairo_curve_to(cr, 30, 82, 70, 82, 88, 56);
    cairo_line_to(cr, 88, 50);
    cairo_line_to(cr, 12, 50);
    cairo_close_path(cr);
    shade(cr, kBlotterPink, 20, 50, 70, 82);
    outline(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 26 + i * 14, 70 + (i == 0 || i == 3 ? -2 : 2));
        cairo_line_to(cr, 34 + i * 14, 68 + (i == 0 || i == 3 ? -2 : 2));
    }
    stroke(cr, pal::kInkSoft, 1.2, 0.7);
    roundRect(cr, 8, 40, 84, 12, 3);
    shade(cr, pal::kWoodLight, 8, 40, 92, 52);
    outline(cr);
    line(cr, 12, 44, 88, 44);
    stroke(cr, pal::kBrassLight, 1.2, 0.6);
    roundRect(cr, 45, 30, 10, 11, 2);
    shade(cr, pal::kBrass, 45, 30, 55, 41);
    outline(cr, 2.0);
    ellipse(cr, 50, 24, 11, 9);
    shadeRound(cr, pal::kBrass, 46, 20, 12);
    outline(cr);
    sparkle(cr, 46, 20, 2.4);
}

void drawLetterScales(cairo_t* cr) {
    // A brass post scale: a base, a pillar and a beam with a pan each end.
    roundRect(cr, 22, 80, 56, 10, 3);
    shade(cr, pal::kWood, 22, 80, 78, 90);
    outline(cr);
    cairo_rectangle(cr, 47, 32, 6, 48);
    shade(cr, pal::kBrass, 47, 32, 53, 80);
    outline(cr, 2.0);
    cairo_move_to(cr, 12, 36);
    cairo_line_to(cr, 88, 30);
    stroke(cr, pal::kInk, 6.0);
    cairo_move_to(cr, 12, 36);
    cairo_line_to(cr, 88, 30);
    stroke(cr, pal::kBrass, 3.0);
    ellipse(cr, 50, 32, 5, 5);
    shadeRound(cr, pal::kBrassLight, 48, 30, 6);
    outline(cr, 2.0);
    for (const double side : {0.0, 1.0}) {
        const double px = side ? 82 : 18, py = side ? 30.5 : 35.5;
        line(cr, px, py, px - 10, py + 26);
        line(cr, px, py, px + 10, py + 26);
        stroke(cr, pal::kInkSoft, 1.4);
        cairo_move_to(cr, px - 13, py + 26);
        cairo_curve_to(cr, px - 9, py + 36, px + 9, py + 36, px + 13, py + 26);
        cairo_close_path(cr);
        shade(cr, pal::kBrass, px - 13, py + 26, px + 13, py + 34);
        outline(cr, 2.0);
    }
    // A letter in the right-hand pan.
    cairo_move_to(cr, 72, 53);
    cairo_line_to(cr, 92, 50);
    cairo_line_to(cr, 93, 57);
    cairo_line_to(cr, 74, 60);
    cairo_close_path(cr);
    flat(cr, pal::kPaper);
    outline(cr, 1.6);
    glint(cr, 48.5, 36, 48.5, 74, 0, 1.4);
}

void drawBillSpike(cairo_t* cr) {
    // Papers skewered on a tall iron spike standing in a round lead foot.
    ellipse(cr, 50, 86, 26, 8);
    shade(cr, kLead, 24, 78, 76, 94);
    outline(cr);
    line(cr, 50, 84, 50, 8);
    tube(cr, kSteel, 4.0, 48, 0, 52, 0);
    const double tilt[] = {-6, 5, -3, 8};
    for (int i = 0; i < 4; ++i) {
        const double y = 70 - i * 8;
        cairo_save(cr);
        cairo_translate(cr, 50, y);
        cairo_rotate(cr, tilt[i] * M_PI / 180.0);
        cairo_move_to(cr, -26, -3);
        cairo_line_to(cr, 26, -4);
        cairo_line_to(cr, 25, 3);
        cairo_line_to(cr, -25, 4);
        cairo_close_path(cr);
        flat(cr, i % 2 ? pal::kPaperShade : pal::kPaper);
        outline(cr, 1.6);
        cairo_restore(cr);
    }
    line(cr, 50, 40, 50, 8);
    tube(cr, kSteel, 4.0, 48, 0, 52, 0);
    sparkle(cr, 49, 14, 1.6);
}

void drawPaperKnife(cairo_t* cr) {
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -M_PI / 4.0);
    // A long thin bone blade and a carved handle with a brass band.
    cairo_move_to(cr, -12, -5);
    cairo_curve_to(cr, 10, -6, 34, -4, 48, 0);
    cairo_curve_to(cr, 34, 4, 10, 6, -12, 5);
    cairo_close_path(cr);
    shade(cr, kPorcelain, 0, -6, 0, 6);
    outline(cr);
    line(cr, -8, 0, 40, 0);
    stroke(cr, pal::kPaperShade, 1.2);
    roundRect(cr, -16, -7, 5, 14, 1.5);
    shade(cr, pal::kBrass, -16, -7, -11, 7);
    outline(cr, 2.0);
    cairo_move_to(cr, -16, -6);
    cairo_curve_to(cr, -28, -8, -40, -8, -46, -4);
    cairo_curve_to(cr, -49, -1, -49, 1, -46, 4);
    cairo_curve_to(cr, -40, 8, -28, 8, -16, 6);
    cairo_close_path(cr);
    shade(cr, pal::kWood, -46, -8, -16, 8);
    outline(cr);
    for (int i = 0; i < 3; ++i) line(cr, -22 - i * 8, -6, -22 - i * 8, 6);
    stroke(cr, pal::kWoodDark, 1.4);
    glint(cr, 0, -2.5, 36, -1.5, 0, 1.6);
}

void drawDeskSeal(cairo_t* cr) {
    // A desk seal: a turned ebony handle on a brass die, and a stick of red
    // wax lying across its foot.
    ellipse(cr, 50, 16, 11, 10);
    shadeRound(cr, kJapanned, 46, 12, 13);
    outline(cr);
    cairo_move_to(cr, 44, 24);
    cairo_curve_to(cr, 38, 36, 46, 46, 42, 60);
    cairo_line_to(cr, 58, 60);
    cairo_curve_to(cr, 54, 46, 62, 36, 56, 24);
    cairo_close_path(cr);
    shade(cr, kJapanned, 40, 24, 60, 60);
    outline(cr);
    glint(cr, 46, 30, 45, 54, -1, 1.6);
    cairo_move_to(cr, 40, 60);
    cairo_line_to(cr, 60, 60);
    cairo_line_to(cr, 64, 74);
    cairo_line_to(cr, 36, 74);
    cairo_close_path(cr);
    shade(cr, pal::kBrass, 36, 60, 64, 74);
    outline(cr);
    sparkle(cr, 42, 64, 1.8);
    cairo_save(cr);
    cairo_translate(cr, 50, 84);
    cairo_rotate(cr, -0.12);
    roundRect(cr, -36, -5, 66, 10, 2);
    shade(cr, kSealRed, -36, -5, -36, 5);
    outline(cr, 2.0);
    cairo_move_to(cr, 30, -2);
    cairo_line_to(cr, 36, 0);
    cairo_line_to(cr, 30, 2);
    stroke(cr, pal::kInk, 1.8);
    cairo_restore(cr);
}

void drawStringBall(cairo_t* cr) {
    // A ball of parcel twine, its wound strands crossing, a loose end trailing.
    ellipse(cr, 48, 48, 32, 30);
    shadeRound(cr, kTwine, 38, 38, 40);
    outline(cr);
    cairo_save(cr);
    ellipse(cr, 48, 48, 31, 29);
    cairo_clip(cr);
    for (int i = 0; i < 7; ++i) {
        const double a = -0.9 + i * 0.3;
        cairo_save(cr);
        cairo_translate(cr, 48, 48);
        cairo_rotate(cr, a);
        ellipse(cr, 0, 0, 32, 10 + i * 2.5);
        cairo_restore(cr);
    }
    stroke(cr, rgbHex(0x7a6236), 1.3, 0.8);
    cairo_restore(cr);
    cairo_move_to(cr, 74, 64);
    cairo_curve_to(cr, 84, 72, 70, 82, 84, 90);
    cairo_curve_to(cr, 90, 93, 94, 88, 96, 92);
    stroke(cr, pal::kInk, 3.6);
    cairo_move_to(cr, 74, 64);
    cairo_curve_to(cr, 84, 72, 70, 82, 84, 90);
    cairo_curve_to(cr, 90, 93, 94, 88, 96, 92);
    stroke(cr, kTwine, 1.8);
    glint(cr, 30, 34, 44, 24, -2, 2.0);
}

void drawCashBox(cairo_t* cr) {
    // A black japanned cash box seen from above the front: lid, gold lines,
    // a keyhole plate and the folding brass handle.
    cairo_move_to(cr, 12, 42);
    cairo_line_to(cr, 80, 42);
    cairo_line_to(cr, 80, 82);
    cairo_line_to(cr, 12, 82);
    cairo_close_path(cr);
    shade(cr, kJapanned, 12, 42, 80, 82);
    outline(cr);
    cairo_move_to(cr, 80, 42);
    cairo_line_to(cr, 92, 32);
    cairo_line_to(cr, 92, 70);
    cairo_line_to(cr, 80, 82);
    cairo_close_path(cr);
    flat(cr, rgbHex(0x18171a));
    outline(cr);
    cairo_move_to(cr, 12, 42);
    cairo_line_to(cr, 24, 32);
    cairo_line_to(cr, 92, 32);
    cairo_line_to(cr, 80, 42);
    cairo_close_path(cr);
    shade(cr, rgbHex(0x4a484e), 24, 32, 80, 42);
    outline(cr);
    cairo_rectangle(cr, 16, 46, 60, 32);
    stroke(cr, pal::kBrass, 1.4, 0.9);
    line(cr, 12, 52, 80, 52);
    stroke(cr, pal::kInk, 1.6);
    roundRect(cr, 39, 56, 14, 16, 2);
    shade(cr, pal::kBrass, 39, 56, 53, 72);
    outline(cr, 1.8);
    ellipse(cr, 46, 62, 2, 2);
    flat(cr, pal::kInk);
    cairo_new_path(cr);
    line(cr, 46, 63, 46, 68);
    stroke(cr, pal::kInk, 1.8);
    cairo_move_to(cr, 40, 36);
    cairo_curve_to(cr, 40, 24, 66, 24, 66, 36);
    stroke(cr, pal::kInk, 4.4);
    cairo_move_to(cr, 40, 36);
    cairo_curve_to(cr, 40, 24, 66, 24, 66, 36);
    stroke(cr, pal::kBrass, 2.2);
    glint(cr, 16, 58, 16, 76, 0, 1.6);
}

void drawKestrelFigurine(cairo_t* cr) {
    // The line's kestrel in painted bronze: perched on a round plinth, head
    // turned, the dark moustache stripe and the barred tail.
    roundRect(cr, 26, 82, 48, 10, 3);
    shade(cr, pal::kWood, 26, 82, 74, 92);
    outline(cr);
    // Tail down behind the perch.
    cairo_move_to(cr, 46, 58);
    cairo_line_to(cr, 36, 84);
    cairo_line_to(cr, 48, 84);
    cairo_line_to(cr, 56, 60);
    cairo_close_path(cr);
    shade(cr, kFeatherBrown, 36, 58, 56, 84);
    outline(cr, 2.0);
    for (int i = 0; i < 3; ++i) line(cr, 40 + i * 3, 80 - i * 7, 50 + i * 2, 80 - i * 7);
    stroke(cr, pal::kInk, 1.6);
    // Body, wing and breast.
    cairo_move_to(cr, 52, 24);
    cairo_curve_to(cr, 70, 30, 70, 58, 58, 68);
    cairo_curve_to(cr, 50, 72, 42, 66, 42, 56);
    cairo_curve_to(cr, 40, 42, 44, 30, 52, 24);
    cairo_close_path(cr);
    shade(cr, pal::kSepiaLight, 46, 28, 66, 68);
    outline(cr);
    cairo_move_to(cr, 60, 32);
    cairo_curve_to(cr, 48, 40, 44, 56, 50, 70);
    cairo_curve_to(cr, 60, 62, 66, 46, 60, 32);
    cairo_close_path(cr);
    shade(cr, kFeatherBrown, 48, 34, 64, 68);
    outline(cr, 2.0);
    for (int i = 0; i < 4; ++i) ellipse(cr, 55 + (i % 2) * 3, 42 + i * 6, 1.4, 1.0);
    flat(cr, pal::kInk);
    cairo_new_path(cr);
    // Head, hooked beak, eye and cheek stripe.
    ellipse(cr, 50, 22, 11, 10);
    shadeRound(cr, rgbHex(0x7a8a96), 46, 18, 12);
    outline(cr);
    cairo_move_to(cr, 40, 20);
    cairo_line_to(cr, 32, 23);
    cairo_curve_to(cr, 33, 26, 36, 27, 40, 26);
    cairo_close_path(cr);
    shade(cr, pal::kBrassLight, 32, 20, 40, 27);
    outline(cr, 1.8);
    ellipse(cr, 45, 20, 2.2, 2.2);
    flat(cr, pal::kInk);
    cairo_new_path(cr);
    line(cr, 45, 24, 44, 31);
    stroke(cr, pal::kInk, 2.2);
    // Feet gripping the plinth's post.
    cairo_rectangle(cr, 47, 70, 8, 12);
    shade(cr, pal::kBrass, 47, 70, 55, 82);
    outline(cr, 1.8);
    sparkle(cr, 46, 17, 1.6);
}

void drawSandShaker(cairo_t* cr) {
    // A pounce pot: a waisted brass shaker with a domed, pierced top.
    cairo_move_to(cr, 30, 40);
    cairo_curve_to(cr, 40, 56, 40, 66, 28, 84);
    cairo_line_to(cr, 72, 84);
    cairo_curve_to(cr, 60, 66, 60, 56, 70, 40);
    cairo_close_path(cr);
    shade(cr, pal::kBrass, 30, 40, 72, 84);
    outline(cr);
    roundRect(cr, 24, 82, 52, 8, 2);
    shade(cr, pal::kBrassDark, 24, 82, 76, 90);
    outline(cr);
    ellipse(cr, 50, 38, 22, 8);
    shade(cr, pal::kBrassLight, 28, 30, 72, 46);
    outline(cr);
    cairo_move_to(cr, 30, 38);
    cairo_curve_to(cr, 32, 22, 68, 22, 70, 38);
    cairo_close_path(cr);
    shade(cr, pal::kBrass, 30, 24, 70, 38);
    outline(cr);
    for (int i = 0; i < 9; ++i) ellipse(cr, 38 + (i % 3) * 12, 27 + (i / 3) * 4, 1.4, 1.0);
    flat(cr, pal::kInk);
    cairo_new_path(cr);
    // A spill of sand at its foot.
    ellipse(cr, 84, 88, 10, 3);
    flat(cr, rgbHex(0xd8c08a));
    cairo_new_path(cr);
    glint(cr, 36, 48, 38, 76, 2, 1.8);
}

}  // namespace

void addCountingRoomObjects(std::vector<DrawnObject>& out) {
    out.push_back({"ledger", "Ledger", guardedDraw<drawLedger>});
    out.push_back({"steel_pen", "Steel pen", guardedDraw<drawSteelPen>});
    out.push_back({"blotter", "Blotter", guardedDraw<drawBlotter>});
    out.push_back({"letter_scales", "Letter scales", guardedDraw<drawLetterScales>});
    out.push_back({"bill_spike", "Bill spike", guardedDraw<drawBillSpike>});
    out.push_back({"paper_knife", "Paper knife", guardedDraw<drawPaperKnife>});
    out.push_back({"desk_seal", "Desk seal", guardedDraw<drawDeskSeal>});
    out.push_back({"string_ball", "Ball of string", guardedDraw<drawStringBall>});
    out.push_back({"cash_box", "Cash box", guardedDraw<drawCashBox>});
    out.push_back({"kestrel_figurine", "Kestrel figurine", guardedDraw<drawKestrelFigurine>});
    out.push_back({"sand_shaker", "Sand shaker", guardedDraw<drawSandShaker>});
}
