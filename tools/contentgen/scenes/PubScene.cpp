// The Anchor's taproom by lamplight: beamed ceiling, the fire on the left,
// the bar with its shelves of bottles and kegs on the right, tables and
// chairs on a boarded floor running back to the panelled wall.
#include <cmath>

#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"
#include "tools/contentgen/scenes/SceneKit.h"
#include "tools/contentgen/scenes/ScenePieces.h"
#include "tools/contentgen/scenes/TaproomRoom.h"

namespace scenes {

namespace {

namespace pal = palette;
using namespace taproom;

const TaproomLook kOpenHours{};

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
    roundTable(cr, 330, 440, 90, 22, 0xB041);
    // A stool and a barrel in the corner by the bar.
    barrel(cr, 445, 470, 60, 86, 0xB042, 0.8);
    // The big table in the middle.
    chairBack(cr, 690, 420, 60, 110, 0xB043);
    roundTable(cr, 620, 500, 150, 34, 0xB044);
    // Near table on the left.
    roundTable(cr, 170, 560, 140, 34, 0xB045);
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

void lamps(cairo_t* cr) {
    paintHangingLamps(cr, true);
    // Candles on the mantel.
    puzzlepaint::paintObject(cr, "candle", 170, 136, 40);
    addGlow(cr, 190, 142, 70, pal::kCandleGlow, 0.3);
    puzzlepaint::paintObject(cr, "candle", 370, 140, 36);
    addGlow(cr, 388, 146, 60, pal::kCandleGlow, 0.3);
}

void paintPub(cairo_t* cr) {
    paintRoom(cr, kOpenHours);
    paintFireplace(cr, kOpenHours);
    paintBar(cr, kOpenHours);
    paintSigns(cr);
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
