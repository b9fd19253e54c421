// What a night on the quay leaves lying about: the watchman's rattle and his
// shuttered lantern, the dockers' hooks, the tally board cargo is counted on,
// a tin of ship's biscuit and a bottle of rum. Bold shapes, so each reads at
// the thirty-odd pixels the night scene draws them.
#include <cmath>

#include "tools/contentgen/art/objects/ObjectFamilies.h"

using namespace ink;
namespace pal = palette;

namespace {

const Rgb kIron = rgbHex(0x4a4e54);
const Rgb kTin = rgbHex(0x9a9e98);
const Rgb kRum = rgbHex(0x6a2f12);
const Rgb kSlate = rgbHex(0x3c4248);

void drawRattle(cairo_t* cr) {
    // A wooden ratchet: the handle, the toothed wheel and the sprung tongue
    // in its frame that clacks over the teeth when swung.
    roundRect(cr, 44, 52, 12, 44, 5);
    shade(cr, pal::kWoodLight, 44, 52, 56, 96);
    outline(cr);
    glint(cr, 47, 58, 47, 90, 0, 1.6);
    cairo_arc(cr, 50, 46, 15, 0, 2 * M_PI);
    shade(cr, pal::kWood, 36, 32, 64, 60);
    outline(cr);
    for (int i = 0; i < 10; ++i) {
        const double a = i * M_PI / 5;
        cairo_move_to(cr, 50 + std::cos(a) * 15, 46 + std::sin(a) * 15);
        cairo_line_to(cr, 50 + std::cos(a + 0.2) * 20, 46 + std::sin(a + 0.2) * 20);
        cairo_line_to(cr, 50 + std::cos(a + 0.5) * 15, 46 + std::sin(a + 0.5) * 15);
    }
    cairo_close_path(cr);
    outline(cr, 2.0);
    // The frame swinging out to the right with its tongue.
    cairo_move_to(cr, 56, 34);
    cairo_line_to(cr, 94, 22);
    cairo_line_to(cr, 96, 32);
    cairo_line_to(cr, 58, 52);
    cairo_close_path(cr);
    shade(cr, pal::kWoodLight, 56, 22, 96, 52);
    outline(cr);
    cairo_move_to(cr, 62, 40);
    cairo_line_to(cr, 92, 28);
    stroke(cr, pal::kWoodDark, 2.0);
    cairo_arc(cr, 50, 46, 4, 0, 2 * M_PI);
    shade(cr, pal::kBrass, 46, 42, 54, 50);
    outline(cr, 1.5);
}

void drawDarkLantern(cairo_t* cr) {
    // A tin bull's-eye lantern: a drum with a chimney cap, a thick lens in
    // front and a sliding shutter half over it.
    cairo_translate(cr, 50, 52);
    cairo_scale(cr, 0.88, 0.88);
    cairo_translate(cr, -50, -50);
    roundRect(cr, 26, 28, 48, 62, 6);
    shade(cr, kIron, 26, 28, 74, 90);
    outline(cr);
    for (const double y : {36.0, 82.0}) {
        line(cr, 26, y, 74, y);
    }
    stroke(cr, pal::kInkSoft, 1.5);
    // Chimney with its vented cap and the carrying ring.
    cairo_move_to(cr, 38, 28);
    cairo_line_to(cr, 42, 14);
    cairo_line_to(cr, 58, 14);
    cairo_line_to(cr, 62, 28);
    cairo_close_path(cr);
    shade(cr, kIron, 38, 14, 62, 28);
    outline(cr);
    roundRect(cr, 36, 10, 28, 6, 2);
    shade(cr, kTin, 36, 10, 64, 16);
    outline(cr, 2.0);
    cairo_arc(cr, 50, 6, 6, M_PI, 2 * M_PI);
    stroke(cr, pal::kInk, 3.0);
    // The lens, glowing, and the shutter sliding across it.
    cairo_arc(cr, 50, 58, 16, 0, 2 * M_PI);
    shadeRound(cr, pal::kCandle, 45, 53, 18);
    outline(cr, 3.0);
    cairo_move_to(cr, 50, 42);
    cairo_arc(cr, 50, 58, 16, -M_PI / 2, M_PI / 2);
    cairo_close_path(cr);
    shade(cr, kSlate, 50, 42, 66, 74);
    outline(cr, 2.0);
    sparkle(cr, 43, 52, 2.6);
    glint(cr, 30, 34, 30, 84, -1, 1.8);
}

void drawBoatHook(cairo_t* cr) {
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -M_PI / 4.0);
    // Long ash pole with an iron head: a point and a curled hook.
    cairo_move_to(cr, -48, 0);
    cairo_line_to(cr, 26, 0);
    tube(cr, rgbHex(0xb08a5a), 7, 0, -4, 0, 4);
    roundRect(cr, 24, -5, 8, 10, 1.5);
    shade(cr, kIron, 24, -5, 32, 5);
    outline(cr, 2.0);
    cairo_move_to(cr, 32, -3);
    cairo_line_to(cr, 49, 0);
    cairo_line_to(cr, 32, 3);
    cairo_close_path(cr);
    shade(cr, kIron, 32, -3, 49, 3);
    outline(cr, 2.0);
    cairo_move_to(cr, 31, 3);
    cairo_curve_to(cr, 34, 16, 24, 22, 16, 16);
    cairo_curve_to(cr, 14, 14, 16, 11, 18, 13);
    tube(cr, kIron, 5, 16, 8, 34, 20);
    glint(cr, -40, -1.5, 20, -1.5, 0, 1.6);
    sparkle(cr, 40, -1, 1.8);
}

void drawTallyBoard(cairo_t* cr) {
    // A slate in a wooden frame on a cord, chalked with strokes counted in fives.
    cairo_move_to(cr, 34, 20);
    cairo_line_to(cr, 50, 6);
    cairo_line_to(cr, 66, 20);
    stroke(cr, pal::kInkSoft, 2.0);
    roundRect(cr, 16, 20, 68, 70, 4);
    shade(cr, pal::kWoodLight, 16, 20, 84, 90);
    outline(cr);
    cairo_rectangle(cr, 24, 28, 52, 54);
    shade(cr, kSlate, 24, 28, 76, 82);
    outline(cr, 1.8);
    for (int row = 0; row < 3; ++row) {
        const double y = 36 + row * 15;
        const int groups = row == 2 ? 1 : 2;
        for (int g = 0; g < groups; ++g) {
            const double x = 30 + g * 24;
            for (int i = 0; i < 4; ++i) line(cr, x + i * 4, y, x + i * 4, y + 10);
            line(cr, x - 2, y + 8, x + 15, y + 2);
        }
    }
    stroke(cr, rgbHex(0xeae6da), 1.8);
}

void drawBiscuitTin(cairo_t* cr) {
    // A squat round tin with a lid, a printed band and a dent.
    cairo_move_to(cr, 18, 42);
    cairo_line_to(cr, 18, 80);
    cairo_curve_to(cr, 18, 92, 82, 92, 82, 80);
    cairo_line_to(cr, 82, 42);
    cairo_close_path(cr);
    shade(cr, kTin, 18, 42, 82, 90);
    outline(cr);
    cairo_rectangle(cr, 18, 54, 64, 16);
    shade(cr, rgbHex(0x8a2a22), 18, 54, 82, 70);
    outline(cr, 1.6);
    ellipse(cr, 50, 62, 9, 5);
    flat(cr, pal::kBrassLight);
    outline(cr, 1.2);
    ellipse(cr, 50, 40, 34, 11);
    shade(cr, rgbHex(0xb6b9b2), 20, 30, 80, 50);
    outline(cr);
    ellipse(cr, 50, 39, 26, 7);
    stroke(cr, pal::kInkSoft, 1.4, 0.7);
    glint(cr, 24, 48, 24, 80, -1, 2.0);
    sparkle(cr, 34, 36, 2.2);
}

void drawCargoHook(cairo_t* cr) {
    // A docker's hand hook: a T-handle of wood and a curved iron point.
    roundRect(cr, 18, 14, 64, 14, 6);
    shade(cr, pal::kWoodLight, 18, 14, 82, 28);
    outline(cr);
    glint(cr, 24, 18, 74, 18, 0, 1.6);
    cairo_move_to(cr, 50, 28);
    cairo_line_to(cr, 50, 52);
    cairo_curve_to(cr, 50, 84, 84, 86, 82, 60);
    tube(cr, kIron, 8, 42, 30, 80, 80);
    cairo_move_to(cr, 79, 62);
    cairo_line_to(cr, 82, 50);
    cairo_line_to(cr, 86, 62);
    cairo_close_path(cr);
    shade(cr, kIron, 79, 50, 86, 62);
    outline(cr, 1.8);
}

void drawRumBottle(cairo_t* cr) {
    // A squat dark bottle with a long neck, a cork and a paper label.
    cairo_translate(cr, 50, 50);
    cairo_scale(cr, 0.88, 0.88);
    cairo_translate(cr, -50, -50);
    cairo_move_to(cr, 42, 10);
    cairo_line_to(cr, 58, 10);
    cairo_line_to(cr, 58, 32);
    cairo_curve_to(cr, 76, 40, 78, 50, 78, 60);
    cairo_line_to(cr, 78, 88);
    cairo_curve_to(cr, 78, 94, 22, 94, 22, 88);
    cairo_line_to(cr, 22, 60);
    cairo_curve_to(cr, 22, 50, 24, 40, 42, 32);
    cairo_close_path(cr);
    shade(cr, kRum, 22, 10, 78, 94);
    outline(cr);
    roundRect(cr, 43, 2, 14, 10, 2);
    shade(cr, rgbHex(0xb98a58), 43, 2, 57, 12);
    outline(cr, 1.8);
    roundRect(cr, 28, 58, 44, 24, 2);
    shade(cr, rgbHex(0xe9dcbc), 28, 58, 72, 82);
    outline(cr, 1.6);
    line(cr, 34, 66, 66, 66);
    line(cr, 38, 73, 62, 73);
    stroke(cr, kSealRed, 2.2);
    glint(cr, 28, 52, 28, 86, -1, 2.4);
    sparkle(cr, 50, 20, 2.0);
}

}  // namespace

void addNightWatchObjects(std::vector<DrawnObject>& out) {
    out.push_back({"watch_rattle", "Watchman's rattle", guardedDraw<drawRattle>});
    out.push_back({"dark_lantern", "Dark lantern", guardedDraw<drawDarkLantern>});
    out.push_back({"boat_hook", "Boat hook", guardedDraw<drawBoatHook>});
    out.push_back({"tally_board", "Tally board", guardedDraw<drawTallyBoard>});
    out.push_back({"biscuit_tin", "Biscuit tin", guardedDraw<drawBiscuitTin>});
    out.push_back({"cargo_hook", "Cargo hook", guardedDraw<drawCargoHook>});
    out.push_back({"rum_bottle", "Bottle of rum", guardedDraw<drawRumBottle>});
}
