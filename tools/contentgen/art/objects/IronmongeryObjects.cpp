// The ironmonger's stock: nails, screws, files and hinges, the tags keys are
// hung by, and the tools and weights of the counter. Drawn bold enough that a
// nail still reads as a nail at thirty pixels.
#include <cmath>

#include "tools/contentgen/art/objects/ObjectFamilies.h"

using namespace ink;
namespace pal = palette;

namespace {

const Rgb kIron = rgbHex(0x5d6166);
const Rgb kCard = rgbHex(0xe9dcbc);

void drawFile(cairo_t* cr) {
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -M_PI / 4.0);
    // Tapering steel blade with its cross-cut teeth.
    cairo_move_to(cr, -44, -6);
    cairo_line_to(cr, 14, -7);
    cairo_line_to(cr, 14, 7);
    cairo_line_to(cr, -44, 6);
    cairo_curve_to(cr, -47, 4, -47, -4, -44, -6);
    cairo_close_path(cr);
    shade(cr, kSteel, 0, -7, 0, 7);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (double x = -46; x < 14; x += 4) {
        line(cr, x, -8, x + 5, 8);
        line(cr, x + 5, -8, x, 8);
    }
    stroke(cr, pal::kInkSoft, 0.9, 0.8);
    cairo_restore(cr);
    cairo_move_to(cr, -44, -6);
    cairo_line_to(cr, 14, -7);
    cairo_line_to(cr, 14, 7);
    cairo_line_to(cr, -44, 6);
    cairo_curve_to(cr, -47, 4, -47, -4, -44, -6);
    cairo_close_path(cr);
    outline(cr);
    glint(cr, -40, -3, 10, -4, 0, 1.6);
    // Brass ferrule and the turned wooden handle.
    roundRect(cr, 13, -8, 7, 16, 1.5);
    shade(cr, pal::kBrass, 13, -8, 20, 8);
    outline(cr, 2.0);
    cairo_move_to(cr, 20, -7);
    cairo_curve_to(cr, 30, -10, 42, -9, 47, -5);
    cairo_curve_to(cr, 49, -2, 49, 2, 47, 5);
    cairo_curve_to(cr, 42, 9, 30, 10, 20, 7);
    cairo_close_path(cr);
    shade(cr, pal::kWoodLight, 20, -10, 20, 10);
    outline(cr);
    glint(cr, 24, -5, 42, -5, -1, 1.6);
}

void drawNail(cairo_t* cr) {
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -M_PI / 3.5);
    // A stout square-cut nail: shank to a point, and a broad flat head.
    cairo_move_to(cr, -34, -5.5);
    cairo_line_to(cr, 30, -4);
    cairo_line_to(cr, 46, 0);
    cairo_line_to(cr, 30, 4);
    cairo_line_to(cr, -34, 5.5);
    cairo_close_path(cr);
    shade(cr, kIron, 0, -6, 0, 6);
    outline(cr);
    glint(cr, -30, -2, 26, -1.5, 0, 1.8);
    roundRect(cr, -44, -15, 10, 30, 2.5);
    shade(cr, kSteel, -44, -15, -34, 15);
    outline(cr);
    line(cr, -40, -11, -40, 11);
    stroke(cr, kSteelLight, 1.6);
}

void drawScrew(cairo_t* cr) {
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -M_PI / 4.0);
    // Brass wood screw: domed slotted head, plain neck, thread to the point.
    cairo_move_to(cr, -26, -8);
    cairo_line_to(cr, 24, -6);
    cairo_line_to(cr, 46, 0);
    cairo_line_to(cr, 24, 6);
    cairo_line_to(cr, -26, 8);
    cairo_close_path(cr);
    shade(cr, pal::kBrass, 0, -8, 0, 8);
    outline(cr);
    for (double x = -14; x < 38; x += 7) {
        const double half = x < 24 ? 9.0 : 9.0 - (x - 24) * 0.38;
        line(cr, x - 3, -half, x + 3, half);
    }
    stroke(cr, pal::kBrassDark, 2.2);
    cairo_move_to(cr, -26, -17);
    cairo_curve_to(cr, -46, -14, -46, 14, -26, 17);
    cairo_close_path(cr);
    shade(cr, pal::kBrass, -44, -16, -26, 16);
    outline(cr);
    line(cr, -40, -1, -27, -1);
    stroke(cr, pal::kInk, 3.2);
    glint(cr, -38, -10, -30, -13, 0, 1.6);
}

void drawHinge(cairo_t* cr) {
    // Two iron leaves round a knuckle, each with three countersunk holes.
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, 50, 50);
        cairo_scale(cr, side, 1.0);
        cairo_move_to(cr, 4, -30);
        cairo_line_to(cr, 40, -24);
        cairo_curve_to(cr, 45, -23, 45, 23, 40, 24);
        cairo_line_to(cr, 4, 30);
        cairo_close_path(cr);
        shade(cr, kIron, 40, -24, 4, 30);
        outline(cr);
        for (double y : {-14.0, 0.0, 14.0}) {
            ellipse(cr, 24 + std::fabs(y) * 0.2, y, 4.2, 4.2);
            flat(cr, pal::kInkSoft);
            cairo_new_path(cr);
            ellipse(cr, 24 + std::fabs(y) * 0.2, y, 4.2, 4.2);
            outline(cr, 1.4);
            line(cr, 21 + std::fabs(y) * 0.2, y - 2, 27 + std::fabs(y) * 0.2, y + 2);
            stroke(cr, kSteelLight, 1.2);
        }
        cairo_restore(cr);
    }
    // The knuckle and its pin.
    roundRect(cr, 43, 16, 14, 68, 5);
    shade(cr, kSteel, 43, 16, 57, 16);
    outline(cr);
    for (double y : {33.0, 50.0, 67.0}) line(cr, 43, y, 57, y);
    stroke(cr, pal::kInk, 1.4);
    glint(cr, 47, 20, 47, 80, 0, 1.6);
}

void plierHalf(cairo_t* cr, double side) {
    cairo_save(cr);
    cairo_translate(cr, 50, 40);
    cairo_scale(cr, side, 1.0);
    // A stubby jaw with grip teeth above the pivot, crossing to a handle that
    // sweeps out below it.
    cairo_move_to(cr, 6, 4);
    cairo_curve_to(cr, 4, -12, 2, -24, -2, -34);
    cairo_curve_to(cr, -6, -36, -10, -32, -9, -26);
    cairo_curve_to(cr, -8, -14, -6, -4, -6, 4);
    cairo_close_path(cr);
    shade(cr, kSteel, -9, -36, 6, 4);
    outline(cr, 2.2);
    cairo_move_to(cr, -7, 2);
    cairo_curve_to(cr, 0, 20, 14, 36, 24, 54);
    cairo_curve_to(cr, 27, 59, 36, 57, 34, 50);
    cairo_curve_to(cr, 26, 32, 12, 16, 6, 0);
    cairo_close_path(cr);
    shade(cr, pal::kOxblood, -7, 2, 34, 56);
    outline(cr, 2.2);
    cairo_restore(cr);
}

void drawPliers(cairo_t* cr) {
    plierHalf(cr, -1.0);
    plierHalf(cr, 1.0);
    for (double y : {14.0, 21.0, 28.0}) line(cr, 45, y, 55, y);
    stroke(cr, pal::kInk, 1.4);
    // The rivet they turn on.
    ellipse(cr, 50, 41, 7, 7);
    shadeRound(cr, kSteelLight, 48, 39, 8);
    outline(cr, 2.0);
    sparkle(cr, 48, 39, 1.6);
}

void drawKeyTag(cairo_t* cr) {
    // A round card tag in a brass rim, a string through its eyelet, a number
    // written on it in ink.
    cairo_move_to(cr, 50, 40);
    cairo_curve_to(cr, 46, 26, 58, 16, 52, 4);
    stroke(cr, pal::kInk, 4.4);
    cairo_move_to(cr, 50, 40);
    cairo_curve_to(cr, 46, 26, 58, 16, 52, 4);
    stroke(cr, kRope, 2.4);
    ellipse(cr, 50, 62, 30, 30);
    shadeRound(cr, pal::kBrass, 42, 54, 36);
    outline(cr);
    ellipse(cr, 50, 62, 25, 25);
    shade(cr, kCard, 30, 40, 72, 86);
    outline(cr, 1.6);
    ellipse(cr, 50, 44, 4.5, 4.5);
    shade(cr, pal::kBrassLight, 46, 40, 54, 48);
    outline(cr, 1.6);
    ellipse(cr, 50, 44, 1.8, 1.8);
    flat(cr, pal::kInk);
    cairo_new_path(cr);
    // The number: a bold "7" under a stroke.
    cairo_move_to(cr, 40, 58);
    cairo_line_to(cr, 58, 58);
    cairo_line_to(cr, 47, 78);
    stroke(cr, pal::kInk, 4.0);
    line(cr, 38, 81, 62, 81);
    stroke(cr, pal::kSepia, 1.6);
}

void drawBrassWeight(cairo_t* cr) {
    // A bell-shaped scale weight with a knob to lift it by.
    cairo_move_to(cr, 22, 86);
    cairo_curve_to(cr, 22, 66, 32, 50, 40, 44);
    cairo_line_to(cr, 60, 44);
    cairo_curve_to(cr, 68, 50, 78, 66, 78, 86);
    cairo_curve_to(cr, 66, 92, 34, 92, 22, 86);
    cairo_close_path(cr);
    shade(cr, pal::kBrass, 22, 44, 78, 92);
    outline(cr);
    roundRect(cr, 40, 34, 20, 11, 3);
    shade(cr, pal::kBrass, 40, 34, 60, 45);
    outline(cr, 2.0);
    ellipse(cr, 50, 24, 10, 10);
    shadeRound(cr, pal::kBrassLight, 46, 20, 12);
    outline(cr);
    // Its stamp: "1 lb" struck into the front.
    ellipse(cr, 50, 72, 11, 8);
    stroke(cr, pal::kBrassDark, 1.6);
    line(cr, 46, 68, 48, 66);
    line(cr, 48, 66, 48, 77);
    line(cr, 53, 66, 53, 77);
    stroke(cr, pal::kBrassDark, 1.8);
    glint(cr, 30, 80, 38, 54, -2, 2.4);
    sparkle(cr, 45, 19, 1.8);
}

void drawChisel(cairo_t* cr) {
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, M_PI / 4.0);
    // Flat steel blade with a bevelled edge, in a round wooden handle.
    cairo_move_to(cr, -46, -8);
    cairo_line_to(cr, 2, -6);
    cairo_line_to(cr, 2, 6);
    cairo_line_to(cr, -46, 8);
    cairo_close_path(cr);
    shade(cr, kSteel, 0, -8, 0, 8);
    outline(cr);
    line(cr, -40, -8, -40, 8);
    stroke(cr, kSteelLight, 2.0);
    glint(cr, -36, -3, -2, -3, 0, 1.6);
    roundRect(cr, 1, -8, 7, 16, 2);
    shade(cr, pal::kBrass, 1, -8, 8, 8);
    outline(cr, 2.0);
    cairo_move_to(cr, 8, -9);
    cairo_curve_to(cr, 24, -12, 40, -11, 46, -7);
    cairo_curve_to(cr, 49, -3, 49, 3, 46, 7);
    cairo_curve_to(cr, 40, 11, 24, 12, 8, 9);
    cairo_close_path(cr);
    shade(cr, rgbHex(0xa0683a), 8, -12, 8, 12);
    outline(cr);
    glint(cr, 12, -6, 40, -6, -1, 1.8);
}

}  // namespace

void addIronmongeryObjects(std::vector<DrawnObject>& out) {
    out.push_back({"file", "File", guardedDraw<drawFile>});
    out.push_back({"nail", "Nail", guardedDraw<drawNail>});
    out.push_back({"screw", "Screw", guardedDraw<drawScrew>});
    out.push_back({"hinge", "Hinge", guardedDraw<drawHinge>});
    out.push_back({"pliers", "Pliers", guardedDraw<drawPliers>});
    out.push_back({"key_tag", "Key tag", guardedDraw<drawKeyTag>});
    out.push_back({"brass_weight", "Brass weight", guardedDraw<drawBrassWeight>});
    out.push_back({"chisel", "Chisel", guardedDraw<drawChisel>});
}
