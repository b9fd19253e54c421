// The harbour office: a clerk's and a chart-maker's tools, and what a
// harbourmaster keeps in his desk drawer.
#include <cmath>

#include "tools/contentgen/art/objects/ObjectFamilies.h"

using namespace ink;
namespace pal = palette;

namespace {

void drawDividers(cairo_t* cr) {
    // Two steel legs hinged at a brass head, opened to a narrow V.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 50 + side * 4, 22);
        cairo_line_to(cr, 50 + side * 28, 84);
        tube(cr, kSteel, 7.0, 40, 20, 60, 84);
        // Needle points.
        cairo_move_to(cr, 50 + side * 26.6, 80);
        cairo_line_to(cr, 50 + side * 30.5, 92);
        stroke(cr, pal::kInk, 2.2);
    }
    // The cross screw that sets the gap.
    line(cr, 36, 62, 64, 62);
    stroke(cr, pal::kInkSoft, 2.4);
    ellipse(cr, 64, 62, 3, 3);
    shade(cr, pal::kBrass, 61, 59, 67, 65);
    outline(cr, 1.4);
    // Head with its handle.
    roundRect(cr, 46, 6, 8, 10, 3);
    shade(cr, pal::kBrass, 46, 6, 54, 16);
    outline(cr, 2.0);
    ellipse(cr, 50, 22, 11, 11);
    shadeRound(cr, pal::kBrass, 46, 18, 14);
    outline(cr);
    ellipse(cr, 50, 22, 3, 3);
    flat(cr, pal::kInkSoft);
    cairo_new_path(cr);
    glint(cr, 44, 17, 47, 13, 0, 1.6);
    glint(cr, 43, 36, 33, 62, 0, 1.3);
}

void drawRubberStamp(cairo_t* cr) {
    // Turned wooden handle, a brass ferrule, and the block with its red rubber foot.
    ellipse(cr, 50, 16, 14, 12);
    shadeRound(cr, pal::kWoodLight, 44, 10, 18);
    outline(cr);
    cairo_move_to(cr, 44, 26);
    cairo_curve_to(cr, 40, 36, 40, 46, 42, 54);
    cairo_line_to(cr, 58, 54);
    cairo_curve_to(cr, 60, 46, 60, 36, 56, 26);
    cairo_close_path(cr);
    shade(cr, pal::kWoodLight, 40, 26, 60, 54);
    outline(cr);
    roundRect(cr, 36, 52, 28, 8, 2);
    shade(cr, pal::kBrass, 36, 52, 64, 60);
    outline(cr, 2.0);
    roundRect(cr, 14, 60, 72, 20, 3);
    shade(cr, pal::kWood, 14, 60, 86, 80);
    outline(cr);
    roundRect(cr, 16, 80, 68, 9, 2);
    shade(cr, pal::kOxblood, 16, 80, 84, 89);
    outline(cr, 2.0);
    glint(cr, 42, 30, 43, 48, -1, 1.8);
    glint(cr, 20, 64, 60, 64, 0, 1.4);
}

void drawSealingWax(cairo_t* cr) {
    // A stick of red wax lying across, its end melted and blackened by the flame.
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -0.5);
    roundRect(cr, -44, -9, 80, 18, 3);
    shade(cr, kSealRed, -44, -9, 36, 9);
    outline(cr);
    // Stamped maker's band.
    roundRect(cr, -30, -9, 12, 18, 0);
    flat(cr, pal::kBrass, 0.85);
    outline(cr, 1.4);
    // Drip at the burnt end.
    cairo_move_to(cr, 34, -9);
    cairo_curve_to(cr, 44, -10, 48, -2, 46, 4);
    cairo_curve_to(cr, 48, 12, 42, 14, 40, 10);
    cairo_curve_to(cr, 38, 12, 34, 10, 34, 9);
    cairo_close_path(cr);
    shade(cr, mixRgb(kSealRed, pal::kInk, 0.35), 34, -9, 48, 14);
    outline(cr, 2.0);
    ellipse(cr, 45, 2, 3, 4);
    flat(cr, pal::kInk, 0.7);
    cairo_new_path(cr);
    glint(cr, -40, -5, 28, -5, 0, 2.0);
    cairo_restore(cr);
    // The wafer of a seal it made, beside it.
    ellipse(cr, 26, 80, 13, 11);
    shadeRound(cr, kSealRed, 22, 76, 16);
    outline(cr, 2.0);
    ellipse(cr, 26, 80, 7, 6);
    stroke(cr, mixRgb(kSealRed, pal::kInk, 0.5), 1.4);
}

void drawOilCan(cairo_t* cr) {
    // A tin oiler: squat body, a long spout and a thumb lever.
    cairo_move_to(cr, 16, 88);
    cairo_curve_to(cr, 12, 70, 18, 56, 30, 52);
    cairo_line_to(cr, 64, 52);
    cairo_curve_to(cr, 76, 56, 82, 70, 78, 88);
    cairo_close_path(cr);
    shade(cr, kCopper, 14, 52, 82, 90);
    outline(cr);
    line(cr, 17, 78, 77, 78);
    stroke(cr, pal::kInkSoft, 1.2, 0.6);
    // Spout from the shoulder up to the right.
    cairo_move_to(cr, 52, 52);
    cairo_line_to(cr, 94, 8);
    tube(cr, kSteel, 6.0, 52, 8, 94, 52);
    cairo_move_to(cr, 46, 52);
    cairo_line_to(cr, 54, 40);
    cairo_line_to(cr, 62, 40);
    cairo_line_to(cr, 62, 52);
    cairo_close_path(cr);
    shade(cr, kSteel, 46, 40, 62, 52);
    outline(cr, 2.0);
    // Thumb lever and the handle on the back.
    cairo_move_to(cr, 28, 52);
    cairo_curve_to(cr, 18, 40, 6, 46, 8, 62);
    cairo_curve_to(cr, 9, 68, 13, 72, 16, 74);
    tube(cr, kSteel, 5.0, 6, 40, 30, 74);
    ellipse(cr, 28, 48, 6, 4);
    shade(cr, kSteel, 22, 44, 34, 52);
    outline(cr, 1.6);
    cairo_move_to(cr, 94, 8);
    cairo_line_to(cr, 96, 6);
    stroke(cr, pal::kInk, 3.0);
    glint(cr, 24, 64, 28, 84, -2, 2.4);
}

void drawMatchbox(cairo_t* cr) {
    // The sleeve with its label and striking strip, the tray pushed half out
    // with the match heads showing, and one spent match beside it.
    cairo_move_to(cr, 10, 46);
    cairo_line_to(cr, 30, 30);
    cairo_line_to(cr, 92, 30);
    cairo_line_to(cr, 72, 46);
    cairo_close_path(cr);
    shade(cr, pal::kPaperShade, 10, 30, 92, 46);
    outline(cr, 2.0);
    // Tray with the matches.
    for (int i = 0; i < 6; ++i) {
        const double y = 33 + i * 2.1, x = 32 - i * 2.6;
        line(cr, x, y, x + 42, y);
        stroke(cr, pal::kWoodLight, 2.0);
        ellipse(cr, x, y, 2.6, 1.5);
        flat(cr, pal::kOxblood);
        cairo_new_path(cr);
    }
    // Sleeve: top face with a label, front with the striking strip.
    cairo_move_to(cr, 40, 46);
    cairo_line_to(cr, 60, 30);
    cairo_line_to(cr, 96, 30);
    cairo_line_to(cr, 76, 46);
    cairo_close_path(cr);
    shade(cr, pal::kSlateBlue, 40, 30, 96, 46);
    outline(cr, 2.0);
    roundRect(cr, 4, 46, 72, 26, 1);
    shade(cr, pal::kSlateBlue, 4, 46, 76, 72);
    outline(cr);
    cairo_move_to(cr, 76, 46);
    cairo_line_to(cr, 96, 30);
    cairo_line_to(cr, 96, 56);
    cairo_line_to(cr, 76, 72);
    cairo_close_path(cr);
    shade(cr, mixRgb(pal::kSlateBlue, pal::kInk, 0.4), 76, 30, 96, 72);
    outline(cr, 2.0);
    roundRect(cr, 14, 50, 52, 18, 2);
    flat(cr, pal::kPaper);
    outline(cr, 1.4);
    ellipse(cr, 40, 59, 6, 6);
    flat(cr, pal::kOxblood);
    cairo_new_path(cr);
    // A spent match in front.
    line(cr, 12, 88, 62, 82);
    stroke(cr, pal::kWoodLight, 3.0);
    ellipse(cr, 12, 88, 3.4, 2.6);
    flat(cr, pal::kInk);
    cairo_new_path(cr);
}

void drawTobaccoTin(cairo_t* cr) {
    // A flat oval tin, its lid lifted and leaning on the back, showing the leaf.
    ellipse(cr, 50, 68, 40, 20);
    shade(cr, pal::kBottleGreen, 10, 52, 90, 88);
    outline(cr);
    cairo_rectangle(cr, 10, 62, 80, 6);
    flat(cr, pal::kBottleGreen);
    cairo_new_path(cr);
    ellipse(cr, 50, 62, 40, 18);
    shade(cr, mixRgb(pal::kBottleGreen, pal::kBrass, 0.3), 10, 44, 90, 80);
    outline(cr);
    ellipse(cr, 50, 62, 34, 14);
    shadeRound(cr, rgbHex(0x7a4a22), 46, 58, 30);
    outline(cr, 1.6);
    for (int i = 0; i < 7; ++i) {
        const double x = 24 + i * 8;
        line(cr, x, 56 + (i % 3) * 3, x + 6, 60 + (i % 2) * 5);
    }
    stroke(cr, rgbHex(0x4a2a12), 1.4);
    // The lid, standing open behind.
    ellipse(cr, 50, 28, 40, 22);
    shade(cr, pal::kBottleGreen, 10, 6, 90, 50);
    outline(cr);
    ellipse(cr, 50, 28, 30, 15);
    stroke(cr, pal::kBrass, 3.0);
    ellipse(cr, 50, 28, 18, 8);
    flat(cr, pal::kBrassLight);
    outline(cr, 1.4);
    glint(cr, 20, 20, 30, 12, 0, 2.0);
}

}  // namespace

void addOfficeObjects(std::vector<DrawnObject>& out) {
    out.push_back({"dividers", "Dividers", guardedDraw<drawDividers>});
    out.push_back({"rubber_stamp", "Rubber stamp", guardedDraw<drawRubberStamp>});
    out.push_back({"sealing_wax", "Sealing wax", guardedDraw<drawSealingWax>});
    out.push_back({"oil_can", "Oil can", guardedDraw<drawOilCan>});
    out.push_back({"matchbox", "Box of matches", guardedDraw<drawMatchbox>});
    out.push_back({"tobacco_tin", "Tobacco tin", guardedDraw<drawTobaccoTin>});
}
