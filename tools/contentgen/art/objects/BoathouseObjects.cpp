// The boathouse: what is kept for hauling, mending and tarring small boats.
#include <cmath>

#include "tools/contentgen/art/objects/ObjectFamilies.h"

using namespace ink;
namespace pal = palette;

namespace {

const Rgb kTar = rgbHex(0x1f1a17);
const Rgb kIron = rgbHex(0x4e4a46);
const Rgb kCork = rgbHex(0xb58a58);
const Rgb kAsh = rgbHex(0xc4a374);
const Rgb kGalvanised = rgbHex(0x9aa0a0);

// An oar lying corner to corner: round loom and grip, a flat blade.
void drawOar(cairo_t* cr) {
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -M_PI / 4);
    // Blade.
    cairo_move_to(cr, 14, -3);
    cairo_curve_to(cr, 24, -10, 40, -11, 52, -10);
    cairo_curve_to(cr, 58, -9, 60, -5, 60, 0);
    cairo_curve_to(cr, 60, 5, 58, 9, 52, 10);
    cairo_curve_to(cr, 40, 11, 24, 10, 14, 3);
    cairo_close_path(cr);
    shade(cr, kAsh, 14, -10, 60, 10);
    outline(cr);
    line(cr, 20, 0, 56, 0);
    stroke(cr, scaleRgb(kAsh, 0.7), 1.4);
    // Loom, leather collar and grip.
    roundRect(cr, -62, -3.5, 78, 7, 3);
    shade(cr, kAsh, -62, -4, -62, 4);
    outline(cr);
    roundRect(cr, -30, -5, 14, 10, 2);
    shade(cr, kLeather, -30, -5, -16, 5);
    outline(cr, 2.0);
    roundRect(cr, -64, -4.5, 14, 9, 4);
    shade(cr, scaleRgb(kAsh, 0.8), -64, -5, -50, 5);
    outline(cr, 2.0);
    glint(cr, -46, -1.5, 10, -1.5, 0, 1.4);
    glint(cr, 24, -6, 48, -7, 0, 1.6);
}

// A bow shackle with its screw pin.
void drawShackle(cairo_t* cr) {
    cairo_move_to(cr, 28, 66);
    cairo_line_to(cr, 28, 44);
    cairo_curve_to(cr, 28, 6, 72, 6, 72, 44);
    cairo_line_to(cr, 72, 66);
    tube(cr, kSteel, 11.0, 20, 10, 80, 70);
    // Eyes at the feet and the pin through them.
    for (double x : {28.0, 72.0}) ellipse(cr, x, 72, 9, 9);
    shade(cr, kSteel, 18, 62, 82, 82);
    outline(cr, 2.2);
    roundRect(cr, 14, 68, 72, 8, 3);
    shade(cr, kSteelLight, 14, 68, 14, 76);
    outline(cr, 2.0);
    ellipse(cr, 14, 72, 6, 7);
    shade(cr, kSteel, 8, 66, 20, 78);
    outline(cr, 2.0);
    for (double x : {70.0, 75.0, 80.0}) line(cr, x, 68.5, x - 2, 75.5);
    stroke(cr, pal::kInkSoft, 1.0);
    glint(cr, 32, 40, 44, 20, 2, 1.8);
}

// A tar brush: a wooden handle, a ferrule, bristles clotted black.
void drawTarBrush(cairo_t* cr) {
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, M_PI / 5);
    cairo_translate(cr, -50, -50);
    roundRect(cr, 44, 6, 12, 52, 5);
    shade(cr, pal::kWoodLight, 44, 6, 56, 6);
    outline(cr);
    ellipse(cr, 50, 12, 2.5, 2.5);
    flat(cr, pal::kInk);
    cairo_new_path(cr);
    roundRect(cr, 38, 54, 24, 10, 2);
    shade(cr, kSilver, 38, 54, 62, 64);
    outline(cr, 2.2);
    cairo_move_to(cr, 38, 64);
    cairo_curve_to(cr, 36, 76, 34, 86, 36, 94);
    cairo_line_to(cr, 64, 94);
    cairo_curve_to(cr, 66, 86, 64, 76, 62, 64);
    cairo_close_path(cr);
    shade(cr, kTar, 38, 64, 62, 94);
    outline(cr);
    for (double x : {42.0, 48.0, 54.0, 60.0}) line(cr, x, 68, x - 1, 92);
    stroke(cr, rgbHex(0x5a5048), 1.0);
    // A drip of tar and its shine.
    ellipse(cr, 46, 97, 3, 2.5);
    flat(cr, kTar);
    cairo_new_path(cr);
    glint(cr, 41, 70, 41, 86, 0, 1.4);
    glint(cr, 47, 14, 47, 50, 0, 1.4);
}

// A caulker's mallet: a long barrel head on a short handle.
void drawMallet(cairo_t* cr) {
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -0.35);
    cairo_translate(cr, -50, -50);
    roundRect(cr, 45, 40, 10, 56, 4);
    shade(cr, pal::kWoodLight, 45, 40, 55, 40);
    outline(cr);
    roundRect(cr, 10, 16, 80, 28, 10);
    shade(cr, pal::kWood, 20, 16, 60, 44);
    outline(cr);
    // Iron rings round the ends.
    for (double x : {20.0, 80.0}) {
        roundRect(cr, x - 4, 15, 8, 30, 3);
        shade(cr, kIron, x - 4, 15, x + 4, 45);
        outline(cr, 2.0);
    }
    line(cr, 28, 30, 72, 30);
    stroke(cr, pal::kWoodLight, 1.2, 0.6);
    glint(cr, 28, 21, 70, 21, 0, 1.8);
}

// A cork float of a fishing net, strung on its rope.
void drawNetFloat(cairo_t* cr) {
    cairo_move_to(cr, 10, 60);
    cairo_curve_to(cr, 28, 52, 72, 46, 90, 38);
    tube(cr, kRope, 6.0, 10, 38, 90, 60);
    ellipse(cr, 50, 50, 30, 24);
    shadeRound(cr, kCork, 40, 40, 34);
    outline(cr);
    // Hole through the middle and the pitted cork.
    ellipse(cr, 50, 50, 7, 5);
    flat(cr, scaleRgb(kCork, 0.4));
    outline(cr, 1.8);
    for (int i = 0; i < 10; ++i) {
        const double a = i * 0.7, r = 12 + (i % 3) * 5;
        ellipse(cr, 50 + r * std::cos(a), 50 + r * 0.75 * std::sin(a), 1.3, 1.0);
    }
    flat(cr, scaleRgb(kCork, 0.55));
    cairo_new_path(cr);
    glint(cr, 30, 42, 42, 32, 1, 2.0);
}

// A wooden pulley block: a shell with its sheave, the hook above.
void drawPulleyBlock(cairo_t* cr) {
    cairo_move_to(cr, 50, 22);
    cairo_curve_to(cr, 50, 10, 62, 4, 66, 12);
    cairo_curve_to(cr, 68, 18, 62, 22, 58, 18);
    tube(cr, kIron, 7.0, 46, 4, 68, 22);
    ellipse(cr, 50, 26, 6, 6);
    shade(cr, kIron, 44, 20, 56, 32);
    outline(cr, 2.0);
    ellipse(cr, 50, 58, 26, 34);
    shade(cr, pal::kWoodLight, 30, 30, 74, 90);
    outline(cr);
    // The sheave's slot and rim.
    roundRect(cr, 44, 34, 12, 48, 6);
    flat(cr, pal::kWoodDark);
    outline(cr, 2.0);
    ellipse(cr, 50, 58, 5, 5);
    shade(cr, kSteel, 45, 53, 55, 63);
    outline(cr, 1.6);
    // Rope running through it.
    cairo_move_to(cr, 44, 88);
    cairo_line_to(cr, 44, 94);
    cairo_move_to(cr, 56, 88);
    cairo_line_to(cr, 56, 94);
    stroke(cr, kRope, 5.0);
    glint(cr, 30, 48, 34, 70, -1, 1.8);
}

// A galvanised pail with a wire handle.
void drawBucket(cairo_t* cr) {
    cairo_move_to(cr, 20, 36);
    cairo_curve_to(cr, 22, 4, 78, 4, 80, 36);
    stroke(cr, pal::kInk, 3.0);
    cairo_move_to(cr, 18, 36);
    cairo_line_to(cr, 28, 90);
    cairo_curve_to(cr, 40, 95, 60, 95, 72, 90);
    cairo_line_to(cr, 82, 36);
    cairo_close_path(cr);
    shade(cr, kGalvanised, 18, 36, 82, 36);
    outline(cr);
    ellipse(cr, 50, 36, 32, 7);
    shade(cr, scaleRgb(kGalvanised, 0.55), 20, 30, 80, 42);
    outline(cr, 2.2);
    for (double y : {52.0, 74.0}) {
        cairo_move_to(cr, 18 + (y - 36) * 10 / 54, y);
        cairo_curve_to(cr, 36, y + 5, 64, y + 5, 82 - (y - 36) * 10 / 54, y);
    }
    stroke(cr, scaleRgb(kGalvanised, 0.6), 2.0);
    for (double x : {18.0, 82.0}) ellipse(cr, x, 38, 3, 3);
    shade(cr, kIron, 15, 35, 85, 41);
    outline(cr, 1.4);
    glint(cr, 28, 44, 34, 84, 0, 2.2);
}

// A big barbed fish hook with an eye and a twist of line.
void drawFishHook(cairo_t* cr) {
    cairo_move_to(cr, 58, 20);
    cairo_line_to(cr, 58, 64);
    cairo_curve_to(cr, 58, 90, 24, 92, 24, 66);
    cairo_line_to(cr, 26, 52);
    tube(cr, kSteel, 8.0, 20, 16, 64, 90);
    // Barb.
    cairo_move_to(cr, 22, 50);
    cairo_line_to(cr, 26, 44);
    cairo_line_to(cr, 34, 60);
    cairo_close_path(cr);
    shade(cr, kSteel, 22, 44, 34, 60);
    outline(cr, 2.0);
    // Eye and the line tied on.
    ellipse(cr, 58, 16, 6, 6);
    stroke(cr, pal::kInk, 8.0);
    ellipse(cr, 58, 16, 6, 6);
    stroke(cr, kSteel, 4.0);
    cairo_move_to(cr, 62, 12);
    cairo_curve_to(cr, 70, 6, 78, 16, 90, 10);
    stroke(cr, pal::kPaperShade, 2.4);
    glint(cr, 55, 24, 55, 56, 0, 1.4);
}

}  // namespace

void addBoathouseObjects(std::vector<DrawnObject>& out) {
    out.push_back({"oar", "Oar", guardedDraw<drawOar>});
    out.push_back({"shackle", "Shackle", guardedDraw<drawShackle>});
    out.push_back({"tar_brush", "Tar brush", guardedDraw<drawTarBrush>});
    out.push_back({"mallet", "Mallet", guardedDraw<drawMallet>});
    out.push_back({"net_float", "Net float", guardedDraw<drawNetFloat>});
    out.push_back({"pulley_block", "Pulley block", guardedDraw<drawPulleyBlock>});
    out.push_back({"bucket", "Bucket", guardedDraw<drawBucket>});
    out.push_back({"fish_hook", "Fish hook", guardedDraw<drawFishHook>});
}
