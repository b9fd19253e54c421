// The Anchor's taproom by lamplight: beamed ceiling, the fire on the left,
// the bar with its shelves of bottles and kegs on the right, tables and
// chairs on a boarded floor running back to the panelled wall.
#include <cmath>

#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Noise.h"
#include "tools/contentgen/recipes/Motifs.h"
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"
#include "tools/contentgen/scenes/SceneKit.h"
#include "tools/contentgen/scenes/ScenePieces.h"

namespace scenes {

namespace {

namespace pal = palette;

constexpr double kVpX = 470, kVpY = 300;
// The back wall.
constexpr double kBackLeft = 110, kBackRight = 900, kBackTop = 50, kBackFloor = 430;

const Rgb kPlaster = rgbHex(0x9c7b55);
const Rgb kFireGlow = rgbHex(0xff8a3a);
constexpr double kDartA[] = {458, 196};
constexpr double kDartB[] = {470, 214};

double alongVp(double x0, double y0, double x1) { return y0 + (kVpY - y0) * (x1 - x0) / (kVpX - x0); }

void quad(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_line_to(cr, x3, y3);
    cairo_close_path(cr);
}

void room(cairo_t* cr) {
    // Back wall: plaster above dark panelling.
    cairo_rectangle(cr, kBackLeft, kBackTop, kBackRight - kBackLeft, kBackFloor - kBackTop);
    setSourceRgb(cr, kPlaster);
    cairo_fill(cr);
    brushTexture(cr, kBackLeft, kBackTop, kBackRight - kBackLeft, 300, kPlaster, 0.25, 900, 30, 0xB001, 0.22);
    cairo_rectangle(cr, kBackLeft, 330, kBackRight - kBackLeft, kBackFloor - 330);
    fillWood(cr, kBackLeft, 330, kBackRight - kBackLeft, 100, 0xB002, pal::kWoodDark, pal::kWood, true);
    cairo_new_path(cr);
    for (double x = kBackLeft + 10; x < kBackRight - 40; x += 62) {
        cairo_rectangle(cr, x, 342, 50, 78);
        ink(cr, 1.4, 0.6);
    }
    // Left wall, in shadow, and right wall with a window.
    quad(cr, 0, -60, kBackLeft, kBackTop, kBackLeft, kBackFloor, 0, alongVp(kBackLeft, kBackFloor, 0) + 0);
    cairo_new_path(cr);
    const double leftFloor = kBackFloor + (kBackFloor - kVpY) * (kBackLeft - 0) / (kVpX - kBackLeft);
    quad(cr, 0, kBackTop - (kVpY - kBackTop) * kBackLeft / (kVpX - kBackLeft), kBackLeft, kBackTop, kBackLeft,
         kBackFloor, 0, leftFloor);
    setSourceRgb(cr, scaleRgb(kPlaster, 0.55));
    cairo_fill_preserve(cr);
    ink(cr, 1.5);
    const double rightTop = kBackTop - (kVpY - kBackTop) * (kSceneWidth - kBackRight) / (kBackRight - kVpX);
    const double rightFloor = kBackFloor + (kBackFloor - kVpY) * (kSceneWidth - kBackRight) / (kBackRight - kVpX);
    quad(cr, kBackRight, kBackTop, kSceneWidth, rightTop, kSceneWidth, rightFloor, kBackRight, kBackFloor);
    setSourceRgb(cr, scaleRgb(kPlaster, 0.7));
    cairo_fill_preserve(cr);
    ink(cr, 1.5);
    // Window on the right wall: night outside, a lamp across the street.
    quad(cr, 930, 120, 1000, 96, 1000, 300, 930, 296);
    setSourceRgb(cr, rgbHex(0x18222e));
    cairo_fill_preserve(cr);
    ink(cr, 3);
    addGlow(cr, 975, 170, 20, pal::kCandle, 0.5);
    cairo_move_to(cr, 965, 108);
    cairo_line_to(cr, 965, 298);
    cairo_move_to(cr, 930, 208);
    cairo_line_to(cr, 1000, 198);
    setSourceRgb(cr, pal::kWoodDark);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Floor boards running to the back wall.
    cairo_move_to(cr, 0, leftFloor);
    cairo_line_to(cr, kBackLeft, kBackFloor);
    cairo_line_to(cr, kBackRight, kBackFloor);
    cairo_line_to(cr, kSceneWidth, rightFloor);
    cairo_line_to(cr, kSceneWidth, kSceneHeight);
    cairo_line_to(cr, 0, kSceneHeight);
    cairo_close_path(cr);
    fillWood(cr, 0, kBackFloor, kSceneWidth, kSceneHeight - kBackFloor, 0xB003, rgbHex(0x24150c), rgbHex(0x6e4528),
             true);
    cairo_save(cr);
    cairo_clip(cr);
    for (int i = -12; i <= 24; ++i) {
        const double footX = -400 + i * 75;
        cairo_move_to(cr, footX, kSceneHeight);
        cairo_line_to(cr, kVpX + (footX - kVpX) * (kBackFloor - kVpY) / (kSceneHeight - kVpY), kBackFloor);
    }
    ink(cr, 1.3, 0.6);
    const ValueNoise noise(0xB004);
    for (int i = -12; i <= 24; ++i)
        for (int k = 0; k < 4; ++k) {
            const double y = kBackFloor + 20 + noise.hash(i, k) * 320;
            const double footX = -400 + i * 75 + 37;
            const double x = kVpX + (footX - kVpX) * (y - kVpY) / (kSceneHeight - kVpY);
            const double half = 37 * (y - kVpY) / (kSceneHeight - kVpY);
            cairo_move_to(cr, x - half, y);
            cairo_line_to(cr, x + half, y);
        }
    ink(cr, 1.0, 0.45);
    cairo_restore(cr);
    // Ceiling and its beams.
    quad(cr, 0, -60, kSceneWidth, -60, kBackRight, kBackTop, kBackLeft, kBackTop);
    setSourceRgb(cr, rgbHex(0x3a2a1e));
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        const double y = 4 + i * 14;
        const double inset = (y + 60) / (kBackTop + 60);
        const double x0 = kBackLeft * inset, x1 = kSceneWidth - (kSceneWidth - kBackRight) * inset;
        cairo_rectangle(cr, x0, y, x1 - x0, 6 + (3 - i) * 2);
        fillWood(cr, x0, y, x1 - x0, 12, 0xB010 + i, pal::kWoodDark, pal::kWood);
        ink(cr, 1.2);
    }
    // A main beam across the front of the room.
    cairo_rectangle(cr, 0, 0, kSceneWidth, 34);
    fillWood(cr, 0, 0, kSceneWidth, 34, 0xB011, rgbHex(0x1c110a), rgbHex(0x4a2e1b));
    ink(cr, 2);
    // Posts at the corners of the back wall.
    for (const double px : {kBackLeft - 8, kBackRight - 4}) {
        cairo_rectangle(cr, px, kBackTop, 14, kBackFloor - kBackTop);
        fillWood(cr, px, kBackTop, 14, kBackFloor - kBackTop, 0xB012 + int(px), pal::kWoodDark, pal::kWood, true);
        ink(cr, 1.4);
    }
}

void fireplace(cairo_t* cr) {
    const double x = 150, w = 250, top = 190;
    // Stone surround.
    cairo_rectangle(cr, x, top, w, kBackFloor - top);
    setSourceRgb(cr, rgbHex(0x6f665a));
    cairo_fill_preserve(cr);
    ink(cr, 2);
    const ValueNoise noise(0xB020);
    for (int row = 0; row < 8; ++row) {
        const double y = top + 12 + row * 29;
        double sx = x + (row % 2) * 20;
        while (sx < x + w) {
            const double sw = 34 + noise.hash(int(sx), row) * 22;
            cairo_rectangle(cr, sx + 1, y + 1, std::min(sw, x + w - sx) - 2, 27);
            setSourceRgb(cr, mixRgb(rgbHex(0x5d564c), rgbHex(0x9a9182), noise.hash(int(sx), row + 40)));
            cairo_fill_preserve(cr);
            ink(cr, 1.0, 0.6);
            sx += sw;
        }
    }
    // Firebox and the fire.
    const double fx = x + 50, fw = w - 100, ftop = top + 90;
    cairo_move_to(cr, fx, kBackFloor);
    cairo_line_to(cr, fx, ftop + 20);
    cairo_curve_to(cr, fx, ftop, fx + fw, ftop, fx + fw, ftop + 20);
    cairo_line_to(cr, fx + fw, kBackFloor);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x120a06));
    cairo_fill_preserve(cr);
    ink(cr, 2.5);
    // Logs and flames.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, fx + 20 + i * 15, kBackFloor - 12 + i * 2);
        cairo_line_to(cr, fx + fw - 30 + i * 8, kBackFloor - 20 + i * 3);
        setSourceRgb(cr, rgbHex(0x3a2214));
        cairo_set_line_width(cr, 11);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 7; ++i) {
        const double cx = fx + 24 + i * (fw - 48) / 6, h = 40 + noise.hash(i, 3) * 45;
        cairo_move_to(cr, cx - 12, kBackFloor - 16);
        cairo_curve_to(cr, cx - 14, kBackFloor - 16 - h * 0.5, cx + 6, kBackFloor - 16 - h * 0.6, cx,
                       kBackFloor - 16 - h);
        cairo_curve_to(cr, cx + 12, kBackFloor - 16 - h * 0.5, cx + 12, kBackFloor - 24, cx + 12, kBackFloor - 16);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, kBackFloor - 16 - h, 0, kBackFloor - 16);
        addStop(g, 0, pal::kCandle, 0.5);
        addStop(g, 0.5, rgbHex(0xf08a2c), 0.85);
        addStop(g, 1, rgbHex(0xb0401a), 0.95);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    addGlow(cr, fx + fw / 2, kBackFloor - 40, 150, kFireGlow, 0.55);
    // Mantel shelf.
    cairo_rectangle(cr, x - 16, top - 14, w + 32, 18);
    fillWood(cr, x - 16, top - 14, w + 32, 18, 0xB021, pal::kWoodDark, pal::kWoodLight);
    ink(cr, 2);
    // A harbour picture above it.
    drawWoodFrame(cr, x + 50, 70, 150, 100, 12, 0xB022);
    motif::harbourPicture(cr, x + 62, 82, 126, 76, 0xB023, true);
}

void bar(cairo_t* cr) {
    // Shelves of bottles on the back wall behind the bar.
    const double sx = 520, sw = 360;
    const ValueNoise noise(0xB030);
    const Rgb glass[] = {pal::kBottleGreen, rgbHex(0x6b3a1e), rgbHex(0x8f8a5a), pal::kOxblood, pal::kSlateBlue,
                         rgbHex(0x3d5a4a)};
    for (int shelf = 0; shelf < 3; ++shelf) {
        const double y = 130 + shelf * 70;
        double bx = sx + 10;
        int n = 0;
        while (bx < sx + sw - 20) {
            const double w = 12 + noise.hash(n, shelf) * 10, h = 34 + noise.hash(n, shelf + 9) * 24;
            if (noise.hash(n, shelf + 20) > 0.85) {
                // Now and then a stoneware jug instead.
                cairo_arc(cr, bx + w, y - 16, 14, 0, 2 * M_PI);
                setSourceRgb(cr, rgbHex(0xb9a585));
                cairo_fill_preserve(cr);
                ink(cr, 1.4);
                bx += 32;
            } else {
                pieces::bottle(cr, bx + w / 2, y, w, h, glass[int(noise.hash(n, shelf + 30) * 6) % 6]);
                bx += w + 4 + noise.hash(n, shelf + 40) * 6;
            }
            ++n;
        }
        cairo_rectangle(cr, sx, y, sw, 9);
        fillWood(cr, sx, y, sw, 9, 0xB031 + shelf, pal::kWoodDark, pal::kWoodLight);
        ink(cr, 1.4);
        groundShadow(cr, sx + sw / 2, y + 14, sw / 2, 6, 0.4);
    }
    // Tankards hanging from the front beam.
    for (int i = 0; i < 6; ++i) puzzlepaint::paintObject(cr, "mug", 560 + i * 50, 36, 34, 180);
    // The counter: top and panelled front, running across the right of the room.
    const double top = 350, front = 372, foot = 470, x0 = 480, x1 = 930;
    quad(cr, x0 + 20, top, x1, top, x1, front, x0, front);
    fillWood(cr, x0, top, x1 - x0, front - top, 0xB032, rgbHex(0x2c1a0e), rgbHex(0x8a5a34));
    ink(cr, 2);
    cairo_rectangle(cr, x0, front, x1 - x0, foot - front);
    fillWood(cr, x0, front, x1 - x0, foot - front, 0xB033, rgbHex(0x1e120a), rgbHex(0x5a3a22), true);
    ink(cr, 2);
    for (double px = x0 + 12; px < x1 - 50; px += 74) {
        cairo_rectangle(cr, px, front + 12, 62, foot - front - 24);
        ink(cr, 1.4, 0.7);
    }
    cairo_move_to(cr, x0, front + 2);
    cairo_line_to(cr, x1, front + 2);
    setSourceRgb(cr, pal::kBrass, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Kegs on their cradle at the end of the bar, with brass taps.
    barrel(cr, 860, 348, 70, 56, 0xB034, 0.85);
    barrel(cr, 790, 348, 60, 50, 0xB035, 0.8);
    for (double tx : {840.0, 775.0}) {
        cairo_rectangle(cr, tx, 318, 10, 16);
        setSourceRgb(cr, pal::kBrass);
        cairo_fill_preserve(cr);
        ink(cr, 1);
    }
    // Glasses and a jug on the counter.
    puzzlepaint::paintObjectOnSurface(cr, "mug", 520, 318, 34);
    pieces::bottle(cr, 700, 350, 14, 40, pal::kBottleGreen);
    puzzlepaint::paintObjectOnSurface(cr, "teapot", 600, 312, 44);
}

// A round table with its top centred at (cx, cy), and chairs about it.
void table(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t seed) {
    groundShadow(cr, cx + 10, cy + ry * 3.4, rx * 0.9, ry * 0.6, 0.6);
    // Pedestal.
    cairo_rectangle(cr, cx - rx * 0.08, cy, rx * 0.16, ry * 3.2);
    fillWood(cr, cx - 20, cy, 40, ry * 3.2, seed + 1, pal::kWoodDark, pal::kWood, true);
    ink(cr, 1.6);
    // Top with its edge.
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 8);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setSourceRgb(cr, rgbHex(0x24150c));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillWood(cr, cx - rx, cy - ry, 2 * rx, 2 * ry, seed, rgbHex(0x3a2414), rgbHex(0x9a6a40));
    ink(cr, 2);
    addGlow(cr, cx - rx * 0.3, cy - ry * 0.3, rx * 0.6, pal::kCandleGlow, 0.12);
}

void chairBack(cairo_t* cr, double x, double top, double w, double h, uint32_t seed) {
    for (const double px : {x, x + w - 10}) {
        cairo_rectangle(cr, px, top, 10, h);
        fillWood(cr, px, top, 10, h, seed + int(px), pal::kWoodDark, pal::kWood, true);
        ink(cr, 1.4);
    }
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, x + 4, top + 6 + i * 18, w - 8, 9);
        fillWood(cr, x, top, w, 9, seed + 7 + i, pal::kWoodDark, pal::kWoodLight);
        ink(cr, 1.2);
    }
}

void furniture(cairo_t* cr) {
    // A rag rug under the middle table.
    cairo_save(cr);
    cairo_translate(cr, 600, 590);
    cairo_scale(cr, 300, 50);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setSourceRgb(cr, rgbHex(0x5a2a20), 0.85);
    cairo_fill_preserve(cr);
    ink(cr, 1.5, 0.6);
    brushTexture(cr, 320, 545, 560, 90, rgbHex(0x7a4a30), 0.3, 200, 30, 0xB047, 0.25);
    // Far table by the fire, with its chairs.
    chairBack(cr, 250, 380, 50, 90, 0xB040);
    table(cr, 330, 440, 90, 22, 0xB041);
    // A stool and a barrel in the corner by the bar.
    barrel(cr, 445, 470, 60, 86, 0xB042, 0.8);
    // The big table in the middle.
    chairBack(cr, 690, 420, 60, 110, 0xB043);
    table(cr, 620, 500, 150, 34, 0xB044);
    // Near table on the left.
    table(cr, 170, 560, 140, 34, 0xB045);
    // Bench along the left wall.
    quad(cr, 0, 470, 60, 440, 60, 470, 0, 505);
    fillWood(cr, 0, 440, 60, 70, 0xB046, pal::kWoodDark, pal::kWood);
    ink(cr, 1.5);
    // Coats on pegs on the left wall.
    puzzlepaint::paintObject(cr, "top_hat", 30, 120, 46, -8);
    cairo_move_to(cr, 40, 180);
    cairo_curve_to(cr, 20, 240, 24, 330, 30, 380);
    cairo_line_to(cr, 82, 360);
    cairo_curve_to(cr, 84, 300, 76, 220, 64, 176);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x3a3f4a));
    cairo_fill_preserve(cr);
    ink(cr, 1.6);
    cairo_move_to(cr, 40, 180);
    cairo_line_to(cr, 52, 230);
    cairo_line_to(cr, 64, 176);
    setSourceRgb(cr, rgbHex(0x23262e));
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_arc(cr, 56, 240 + i * 30, 2.5, 0, 2 * M_PI);
        setSourceRgb(cr, pal::kBrass);
        cairo_fill(cr);
    }
    // Clutter on the tables.
    pieces::bottle(cr, 300, 436, 12, 34, pal::kBottleGreen);
    puzzlepaint::paintObjectOnSurface(cr, "mug", 340, 404, 30);
    puzzlepaint::paintObjectOnSurface(cr, "mug", 520, 452, 38, -6);
    pieces::bottle(cr, 700, 498, 16, 46, rgbHex(0x6b3a1e));
    puzzlepaint::paintObjectOnSurface(cr, "teapot", 80, 500, 56);
    puzzlepaint::paintObjectOnSurface(cr, "book", 200, 530, 50, 12);
}

// The house's name carved on the front beam, and a dartboard on the back wall.
void signs(cairo_t* cr) {
    puzzlepaint::paintTextCentred(cr, puzzlepaint::kCapitalsFace, 24, "THE ANCHOR", 512, 27, rgbHex(0x120a05), 0.8);
    puzzlepaint::paintTextCentred(cr, puzzlepaint::kCapitalsFace, 24, "THE ANCHOR", 511, 25, pal::kBrassLight);
    const double cx = 462, cy = 200;
    groundShadow(cr, cx + 6, cy + 8, 34, 34, 0.5);
    const Rgb rings[] = {rgbHex(0x1a1410), rgbHex(0xd9c9a3), rgbHex(0x1a1410), pal::kOxblood, rgbHex(0xd9c9a3),
                         pal::kBottleGreen, pal::kOxblood};
    for (int i = 0; i < 7; ++i) {
        cairo_arc(cr, cx, cy, 32 - i * 4.6, 0, 2 * M_PI);
        setSourceRgb(cr, rings[i]);
        cairo_fill(cr);
    }
    for (int i = 0; i < 10; ++i) {
        const double a = i * M_PI / 10;
        cairo_move_to(cr, cx + 28 * std::cos(a), cy + 28 * std::sin(a));
        cairo_line_to(cr, cx - 28 * std::cos(a), cy - 28 * std::sin(a));
    }
    ink(cr, 0.7, 0.5);
    cairo_arc(cr, cx, cy, 32, 0, 2 * M_PI);
    ink(cr, 2);
    // Two darts in it.
    for (const double* d : {kDartA, kDartB}) {
        cairo_move_to(cr, d[0], d[1]);
        cairo_line_to(cr, d[0] + 14, d[1] - 10);
        setSourceRgb(cr, pal::kBrass);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_move_to(cr, d[0] + 12, d[1] - 9);
        cairo_line_to(cr, d[0] + 20, d[1] - 18);
        cairo_line_to(cr, d[0] + 22, d[1] - 11);
        cairo_close_path(cr);
        setSourceRgb(cr, pal::kOxblood);
        cairo_fill(cr);
    }
}

void lamps(cairo_t* cr) {
    // Oil lamps hanging from the beams.
    for (const double lx : {300.0, 700.0}) {
        cairo_move_to(cr, lx, 30);
        cairo_line_to(cr, lx, 96);
        setSourceRgb(cr, pal::kInk);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        addGlow(cr, lx, 110, 260, pal::kCandleGlow, 0.3);
        puzzlepaint::paintObject(cr, "lantern", lx - 22, 90, 44);
        addGlow(cr, lx, 114, 26, pal::kCandle, 0.55);
    }
    // Candles on the mantel and the near table.
    puzzlepaint::paintObject(cr, "candle", 170, 136, 40);
    addGlow(cr, 190, 142, 70, pal::kCandleGlow, 0.3);
    puzzlepaint::paintObject(cr, "candle", 370, 140, 36);
    addGlow(cr, 388, 146, 60, pal::kCandleGlow, 0.3);
}

void paintPub(cairo_t* cr) {
    room(cr);
    fireplace(cr);
    bar(cr);
    signs(cr);
    furniture(cr);
    lamps(cr);
    // Warm light from the fire over the left of the room, smoke under the beams.
    addGlow(cr, 280, 420, 420, kFireGlow, 0.12);
    fogBank(cr, 30, 110, rgbHex(0x6a5440), 0.25, 0xB050);
    paintedFinish(cr, 0xB051, 0.7);
}

// Foreground: a chair back in the near corner and the curtain at the window.
void frontChair(cairo_t* cr) { chairBack(cr, 380, 480, 86, 160, 0xB0F1); }

void frontCurtain(cairo_t* cr) {
    cairo_move_to(cr, 1024, 40);
    cairo_line_to(cr, 940, 40);
    cairo_curve_to(cr, 930, 200, 980, 300, 950, 440);
    cairo_curve_to(cr, 970, 520, 990, 580, 1024, 620);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(930, 0, 1024, 0);
    addStop(g, 0, rgbHex(0x7a2a22));
    addStop(g, 0.4, pal::kOxblood);
    addStop(g, 1, rgbHex(0x2e0d0b));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    ink(cr, 2);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 955 + i * 18, 44);
        cairo_curve_to(cr, 950 + i * 18, 200, 980 + i * 12, 330, 970 + i * 14, 560);
    }
    ink(cr, 1.2, 0.5);
}

}  // namespace

const ScenePlan& pubScene() {
    static const ScenePlan plan = {
        2, "02_Pub", rgbHex(0xffe6c4), paintPub,
        {
            {"PLAYING_CARD", "playing_card", 600, 486, 34, 20, 1.0},
            {"PLAYING_CARD", "playing_card", 310, 430, 28, -30, 0.9},
            {"PLAYING_CARD", "playing_card", 880, 300, 28, 10, 0.8},
            {"PLAYING_CARD", "playing_card", 236, 160, 26, 80, 0.9},
            {"PLAYING_CARD", "playing_card", 720, 596, 30, -60, 0.8},
            {"COIN", "coin", 650, 510, 24, 0, 1.0},
            {"COIN", "coin", 560, 352, 22, 0, 0.9},
            {"COIN", "coin", 130, 560, 24, 0, 0.9},
            {"COIN", "coin", 860, 560, 24, 0, 0.8},
            {"COIN", "coin", 330, 590, 24, 0, 0.9},
            {"TEACUP", "teacup", 210, 552, 40, 0, 1.0},
            {"TEACUP", "teacup", 350, 180, 30, 0, 0.9},
            {"SPOON", "spoon", 560, 506, 40, 70, 1.0},
            {"SPOON", "spoon", 742, 340, 30, 80, 0.9},
            {"FORK", "fork", 700, 336, 38, -80, 0.9},
            {"FORK", "fork", 80, 590, 38, 30, 0.8},
            {"CANDLE", "candle", 640, 90, 34, 0, 0.8},
            {"CANDLE", "candle", 470, 424, 34, 0, 0.85},
            {"PIPE", "pipe", 260, 176, 36, -10, 0.9},
            {"PIPE", "pipe", 760, 480, 34, 20, 1.0},
            {"TOP_HAT", "top_hat", 840, 96, 42, 0, 0.75},
            {"TOP_HAT", "top_hat", 434, 548, 48, -12, 0.9},
            {"SPECTACLES", "spectacles", 40, 452, 36, -10, 0.7},
            {"SPECTACLES", "spectacles", 760, 350, 34, -10, 0.9},
            {"POCKET_WATCH", "pocket_watch", 280, 550, 36, 10, 1.0},
            {"POCKET_WATCH", "pocket_watch", 600, 200, 28, 0, 0.8},
            {"CHESS_KNIGHT", "chess_knight", 380, 430, 34, 0, 0.9},
            {"CHESS_KNIGHT", "chess_knight", 700, 262, 32, 0, 0.8},
            {"KEY", "key", 160, 400, 34, 60, 0.8},
            {"KEY", "key", 947, 380, 36, -30, 0.8},
            {"APPLE", "apple", 680, 470, 32, 0, 1.0},
            {"APPLE", "apple", 100, 470, 32, 0, 0.8},
            {"HOURGLASS", "hourglass", 226, 440, 40, 0, 0.9},
            {"HOURGLASS", "hourglass", 830, 250, 34, 0, 0.8},
        },
        {
            {nullptr, "hint_token", 540, 570, 34, 0, 1.0},
            {nullptr, "hint_token", 452, 372, 34, 0, 1.0},
        },
        {{"chair", frontChair}, {"curtain", frontCurtain}},
        {{"PLAYING_CARD", 3}, {"COIN", 3}, {"TEACUP", 1}, {"SPOON", 1}, {"FORK", 1}, {"CANDLE", 1},
         {"PIPE", 1}, {"TOP_HAT", 1}, {"SPECTACLES", 1}, {"POCKET_WATCH", 1}, {"CHESS_KNIGHT", 1},
         {"KEY", 1}, {"APPLE", 1}, {"HOURGLASS", 1}},
        {},
    };
    return plan;
}

}  // namespace scenes
