// The docks, painted twice: at dusk when the story first comes to them, and by
// night when Corvane and Vosk keep watch on Pier Four. One quay serves both: a
// stone quay running away to the fog, a ship's hull moored along it, the
// warehouse on the right with nets hung to dry, crates, barrels and bollards,
// and gas lamps; the hour decides the sky, the mist and what is lit.
#include <tinyxml.h>

#include <cmath>
#include <string>

#include "tools/contentgen/art/Noise.h"
#include "tools/contentgen/recipes/Motifs.h"
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"
#include "tools/contentgen/scenes/SceneKit.h"
#include "tools/contentgen/scenes/ScenePieces.h"
#include "tools/contentgen/writers/PngWriter.h"
#include "tools/contentgen/writers/XmlWriter.h"

namespace scenes {

namespace {

namespace pal = palette;

// Where the quay's lines meet, a little right of the middle.
constexpr double kVpX = 560, kVpY = 262;

const Rgb kFog = rgbHex(0x9b9c94);
const Rgb kDuskHigh = rgbHex(0x2c3746);
const Rgb kStone = rgbHex(0x6b6459);
const Rgb kWaterDeep = rgbHex(0x1c2631);

// What changes between the two paintings of the quay.
struct QuayHour {
    bool night;         // starlit sky, the lamps and windows doing the lighting
    double mist;        // density of the fog banks, 1 at dusk
    const char* board;  // what the board over the warehouse door says
};

const QuayHour kDusk = {false, 1.0, "CHANDLER"};
const QuayHour kNight = {true, 0.3, "KESTREL LINE"};

// Point on the line from (x, y) towards the vanishing point, at horizontal x2.
double towardsVp(double x, double y, double x2) { return y + (kVpY - y) * (x2 - x) / (kVpX - x); }

void sky(cairo_t* cr, const QuayHour& hour) {
    fillGradient(cr, 0, 0, kSceneWidth, 300, kDuskHigh, hour.night ? rgbHex(0x4a5262) : kFog);
    brushTexture(cr, 0, 0, kSceneWidth, 280, rgbHex(0x5d6470), 0.15, 260, 90, 0xD0C1, 0.10);
    // The far side of the harbour: warehouses and a church spire in the mist.
    const ValueNoise noise(0xD0C2);
    double x = 330;
    while (x < 760) {
        const double w = 30 + noise.hash(int(x), 1) * 60, h = 18 + noise.hash(int(x), 2) * 38;
        cairo_move_to(cr, x, kVpY + 8);
        cairo_line_to(cr, x, kVpY - h);
        cairo_line_to(cr, x + w / 2, kVpY - h - 12 * noise.hash(int(x), 3));
        cairo_line_to(cr, x + w, kVpY - h);
        cairo_line_to(cr, x + w, kVpY + 8);
        cairo_close_path(cr);
        setSourceRgb(cr, mixRgb(rgbHex(0x3f4650), kFog, 0.45 + noise.hash(int(x), 4) * 0.2));
        cairo_fill(cr);
        x += w - 4;
    }
    cairo_move_to(cr, 612, kVpY - 40);
    cairo_line_to(cr, 620, kVpY - 118);
    cairo_line_to(cr, 628, kVpY - 40);
    cairo_close_path(cr);
    setSourceRgb(cr, mixRgb(rgbHex(0x3f4650), kFog, 0.5));
    cairo_fill(cr);
    // Masts of the ships further along.
    for (double mx : {380.0, 420.0, 700.0, 735.0}) {
        cairo_move_to(cr, mx, kVpY + 4);
        cairo_line_to(cr, mx, kVpY - 120);
        cairo_move_to(cr, mx - 16, kVpY - 90);
        cairo_line_to(cr, mx + 16, kVpY - 90);
        setSourceRgb(cr, mixRgb(rgbHex(0x2a2f36), kFog, 0.5), 0.9);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void water(cairo_t* cr, const QuayHour& hour) {
    fillGradient(cr, 0, kVpY, 600, kSceneHeight - kVpY, mixRgb(kWaterDeep, kFog, 0.55), kWaterDeep);
    const ValueNoise noise(0xD0C3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 520; ++i) {
        const double y = kVpY + 4 + std::pow(noise.hash(i, 1), 1.6) * 420;
        const double depth = (y - kVpY) / 420;
        const double x = noise.hash(i, 2) * 600, len = 6 + depth * 46 * noise.hash(i, 3);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len, y);
        const bool lamp = noise.hash(i, 4) > (hour.night ? 0.6 : 0.82);
        setSourceRgb(cr, lamp ? pal::kCandle : rgbHex(0x9aa7b0), lamp ? 0.35 : 0.22 + depth * 0.2);
        cairo_set_line_width(cr, 0.8 + depth * 1.8);
        cairo_stroke(cr);
    }
}

// The ship's hull along the quay: stern off the left edge, bow into the fog.
constexpr double kSternX = -20, kBowX = 470, kDeckNear = 170;

// One of the ports along the ship's painted band: its top-left and side. At
// night most of them are cabin lights.
struct ShipPort {
    double x, y, side;
    bool lit;
};

ShipPort shipPort(int i) {
    const double deckFar = towardsVp(kSternX, kDeckNear, kBowX) + 8;
    const double bandNear = kDeckNear + 40, bandFar = deckFar + 14;
    const double px = 20 + i * 58, t = (px - kSternX) / (kBowX - kSternX);
    return {px, bandNear + (bandFar - bandNear) * t + 2, 16 - t * 9, i % 3 != 1};
}

// The merchant ship moored along the quay, bow towards the fog.
void ship(cairo_t* cr, const QuayHour& hour) {
    const double sternX = kSternX, bowX = kBowX;
    const double deckNear = kDeckNear, deckFar = towardsVp(sternX, deckNear, bowX) + 8;
    const double waterNear = 470, waterFar = towardsVp(sternX, waterNear, bowX) - 4;
    // Masts first: they stand behind the bulwark.
    for (const double mx : {120.0, 330.0}) {
        const double deck = deckNear + (deckFar - deckNear) * (mx - sternX) / (bowX - sternX);
        const double top = mx < 200 ? -10 : 20;
        cairo_move_to(cr, mx - 6, deck);
        cairo_line_to(cr, mx - 3, top);
        cairo_line_to(cr, mx + 3, top);
        cairo_line_to(cr, mx + 6, deck);
        cairo_close_path(cr);
        fillWood(cr, mx - 6, top, 12, deck - top, 0xD1A0 + int(mx), pal::kWoodDark, pal::kWood, true);
        ink(cr, 1.5);
        // Yards with furled sails.
        for (double f : {0.25, 0.55}) {
            const double yy = top + (deck - top) * f, half = 70 - f * 30;
            cairo_move_to(cr, mx - half, yy + 6);
            cairo_curve_to(cr, mx - half * 0.5, yy + 16, mx + half * 0.5, yy + 16, mx + half, yy + 6);
            cairo_line_to(cr, mx + half, yy);
            cairo_line_to(cr, mx - half, yy);
            cairo_close_path(cr);
            setSourceRgb(cr, rgbHex(0xb6ab92));
            cairo_fill_preserve(cr);
            ink(cr, 1.4);
        }
    }
    // Rigging: shrouds down to the rail, stays fore and aft.
    cairo_set_line_width(cr, 1.0);
    setSourceRgb(cr, pal::kInk, 0.65);
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, 120, -10);
        cairo_line_to(cr, 60 + i * 22, deckNear + (deckFar - deckNear) * (i * 22 + 80) / 490);
        cairo_move_to(cr, 330, 20);
        cairo_line_to(cr, 280 + i * 20, deckNear + (deckFar - deckNear) * (i * 20 + 300) / 490);
    }
    cairo_move_to(cr, 120, -10);
    cairo_line_to(cr, 330, 20);
    cairo_line_to(cr, 520, deckFar - 10);
    cairo_stroke(cr);
    // Hull side.
    cairo_move_to(cr, sternX, deckNear);
    cairo_line_to(cr, bowX - 30, deckFar);
    cairo_curve_to(cr, bowX, deckFar - 4, bowX + 18, deckFar - 10, bowX + 30, deckFar - 18);
    cairo_curve_to(cr, bowX + 10, waterFar - 20, bowX - 10, waterFar, bowX - 40, waterFar);
    cairo_line_to(cr, sternX, waterNear);
    cairo_close_path(cr);
    fillWood(cr, sternX, deckNear - 20, bowX - sternX + 40, waterNear - deckNear + 30, 0xD1A5, rgbHex(0x1d130d),
             rgbHex(0x5a3a22));
    ink(cr, 2.5);
    // Strakes following the hull towards the bow.
    for (int i = 1; i < 9; ++i) {
        const double t = i / 9.0;
        cairo_move_to(cr, sternX, deckNear + (waterNear - deckNear) * t);
        cairo_line_to(cr, bowX - 34, deckFar + (waterFar - deckFar) * t);
    }
    ink(cr, 1.0, 0.5);
    // A painted band with gun ports, and the rail.
    const double bandNear = deckNear + 40, bandFar = deckFar + 14;
    cairo_move_to(cr, sternX, bandNear);
    cairo_line_to(cr, bowX - 30, bandFar);
    cairo_line_to(cr, bowX - 30, bandFar + 10);
    cairo_line_to(cr, sternX, bandNear + 26);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x8a7a52), 0.85);
    cairo_fill_preserve(cr);
    ink(cr, 1.2);
    for (int i = 0; i < 7; ++i) {
        const ShipPort port = shipPort(i);
        const double s = port.side;
        if (hour.night) {
            // Round portholes, lit from the cabins behind them.
            cairo_arc(cr, port.x + s / 2, port.y + s / 2, s / 2, 0, 2 * M_PI);
            setSourceRgb(cr, port.lit ? pal::kCandle : rgbHex(0x2a1a10));
        } else {
            cairo_rectangle(cr, port.x, port.y, s, s * 0.8);
            setSourceRgb(cr, rgbHex(0x120c08));
        }
        cairo_fill_preserve(cr);
        ink(cr, 1.0);
    }
    cairo_move_to(cr, sternX, deckNear);
    cairo_line_to(cr, bowX - 30, deckFar);
    setSourceRgb(cr, rgbHex(0x8d6a45));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Bowsprit reaching into the fog.
    cairo_move_to(cr, bowX + 20, deckFar - 14);
    cairo_line_to(cr, bowX + 120, deckFar - 60);
    setSourceRgb(cr, pal::kWoodDark);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Light from the lamps on the wet hull.
    brushTexture(cr, 0, deckNear, 440, 250, rgbHex(0x6a4b30), 0.2, 220, 40, 0xD1A6, 0.12);
}

// The quay: dressed stone with a granite edge, wet and shining.
void quay(cairo_t* cr, const QuayHour& hour) {
    const double edgeNearY = 600, edgeFarX = 500;
    const double edgeFarY = towardsVp(-40, edgeNearY, edgeFarX);
    cairo_move_to(cr, -40, edgeNearY);
    cairo_line_to(cr, edgeFarX, edgeFarY);
    cairo_line_to(cr, kSceneWidth, edgeFarY - 4);
    cairo_line_to(cr, kSceneWidth, kSceneHeight);
    cairo_line_to(cr, -40, kSceneHeight);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, edgeFarY, 0, kSceneHeight);
    addStop(g, 0, mixRgb(kStone, kFog, 0.5));
    addStop(g, 1, scaleRgb(kStone, 0.7));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    cairo_clip(cr);
    // Flagstones: courses closing in with distance, joints staggered and
    // running to the vanishing point.
    const ValueNoise joints(0xD0A0);
    auto courseY = [](int k) { return kVpY + 560.0 / (1.0 + 0.42 * k); };
    for (int k = 0; k < 34; ++k) {
        const double y0 = courseY(k), y1 = courseY(k + 1);
        cairo_move_to(cr, 0, y1);
        cairo_line_to(cr, kSceneWidth, y1);
        for (int i = -16; i <= 32; ++i) {
            if ((i + k) % 2 != 0) continue;
            const double footX = -300 + i * 80 + (joints.hash(i, k) - 0.5) * 30;
            auto at = [&](double y) { return kVpX + (footX - kVpX) * (y - kVpY) / (kSceneHeight - kVpY); };
            cairo_move_to(cr, at(y0), y0);
            cairo_line_to(cr, at(y1), y1);
        }
    }
    ink(cr, 1.0, 0.4);
    // Some stones darker or paler than their neighbours.
    for (int k = 0; k < 14; ++k)
        for (int i = -16; i <= 32; ++i) {
            const double v = joints.hash(i * 7, k * 13);
            if (v > 0.3 && v < 0.75) continue;
            const double y0 = courseY(k), y1 = courseY(k + 1);
            const double f0 = -300 + i * 80 - ((i + k) % 2 ? 80 : 0), f1 = f0 + 160;
            auto at = [&](double footX, double y) { return kVpX + (footX - kVpX) * (y - kVpY) / (kSceneHeight - kVpY); };
            cairo_move_to(cr, at(f0, y0), y0);
            cairo_line_to(cr, at(f1, y0), y0);
            cairo_line_to(cr, at(f1, y1), y1);
            cairo_line_to(cr, at(f0, y1), y1);
            cairo_close_path(cr);
            setSourceRgb(cr, v < 0.3 ? rgbHex(0x2e2a25) : rgbHex(0xb8b0a0), 0.12);
            cairo_fill(cr);
        }
    brushTexture(cr, 0, edgeFarY, kSceneWidth, kSceneHeight - edgeFarY, kStone, 0.35, 900, 26, 0xD0A1, 0.16);
    // Puddles catching the lamp light.
    const ValueNoise noise(0xD0A2);
    for (int i = 0; i < 14; ++i) {
        const double px = 120 + noise.hash(i, 1) * 860, py = 330 + noise.hash(i, 2) * 400;
        const double rx = 14 + (py - kVpY) * 0.15 * noise.hash(i, 3);
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_scale(cr, rx, rx * 0.18);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setSourceRgb(cr, hour.night ? pal::kCandle : rgbHex(0xb0aa98), hour.night ? 0.22 : 0.35);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Granite edge stones.
    cairo_move_to(cr, -40, edgeNearY);
    cairo_line_to(cr, edgeFarX, edgeFarY);
    cairo_line_to(cr, edgeFarX, edgeFarY + 6);
    cairo_line_to(cr, -40, edgeNearY + 30);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x8c877c));
    cairo_fill_preserve(cr);
    ink(cr, 2.0);
    for (int i = 0; i < 12; ++i) {
        const double x = -40 + (edgeFarX + 40) * (1 - 1.0 / (1 + i * 0.35));
        const double y = towardsVp(-40, edgeNearY, x);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y + 30 * (1 - x / 560));
    }
    ink(cr, 1.2, 0.7);
}

// The warehouse wall on the right, with its loading door and a window.
void warehouse(cairo_t* cr, const QuayHour& hour) {
    const double nearX = kSceneWidth, farX = 700;
    const double topNear = -40, baseNear = 660;
    const double topFar = towardsVp(nearX, topNear, farX), baseFar = towardsVp(nearX, baseNear, farX);
    cairo_move_to(cr, farX, topFar);
    cairo_line_to(cr, nearX, topNear);
    cairo_line_to(cr, nearX, baseNear);
    cairo_line_to(cr, farX, baseFar);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x4b3a30));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Brick courses in perspective.
    for (int k = 0; k < 70; ++k) {
        const double t = k / 70.0;
        cairo_move_to(cr, farX, topFar + (baseFar - topFar) * t);
        cairo_line_to(cr, nearX, topNear + (baseNear - topNear) * t);
    }
    ink(cr, 0.8, 0.35);
    brushTexture(cr, farX, 0, nearX - farX, 660, rgbHex(0x7a5a44), 0.3, 700, 20, 0xD0B1, 0.2);
    cairo_restore(cr);
    ink(cr, 2.0);
    // Timber posts and a beam framing the brick.
    for (const double px : {760.0, 930.0}) {
        cairo_move_to(cr, px, towardsVp(nearX, topNear, px));
        cairo_line_to(cr, px + 10, towardsVp(nearX, topNear, px + 10));
        cairo_line_to(cr, px + 10, towardsVp(nearX, baseNear, px + 10));
        cairo_line_to(cr, px, towardsVp(nearX, baseNear, px));
        cairo_close_path(cr);
        fillWood(cr, px, 0, 10, 660, 0xD0B9 + int(px), pal::kWoodDark, pal::kWood, true);
        ink(cr, 1.2);
    }
    // Oars and a boat hook leaning on the wall.
    for (int i = 0; i < 3; ++i) {
        const double fx = 712 + i * 13, fy = towardsVp(nearX, baseNear, fx) - 4;
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, fx + 26 - i * 6, fy - 190 + i * 20);
        setSourceRgb(cr, rgbHex(0x9a7a50));
        cairo_set_line_width(cr, 4.5);
        cairo_stroke_preserve(cr);
        ink(cr, 0.8, 0.6);
    }
    // Corner pier of stone.
    cairo_move_to(cr, farX, topFar);
    cairo_line_to(cr, farX + 14, towardsVp(nearX, topNear, farX + 14));
    cairo_line_to(cr, farX + 14, towardsVp(nearX, baseNear, farX + 14));
    cairo_line_to(cr, farX, baseFar);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x8a857a));
    cairo_fill_preserve(cr);
    ink(cr, 1.5);
    // Loading door: a dark opening with a warm lamp inside.
    auto wallPoint = [&](double x, double v) {  // v: 0 top .. 1 base
        const double top = towardsVp(nearX, topNear, x), base = towardsVp(nearX, baseNear, x);
        return top + (base - top) * v;
    };
    const double d0 = 790, d1 = 900;
    cairo_move_to(cr, d0, wallPoint(d0, 0.45));
    cairo_line_to(cr, d1, wallPoint(d1, 0.45));
    cairo_line_to(cr, d1, wallPoint(d1, 1.0));
    cairo_line_to(cr, d0, wallPoint(d0, 1.0));
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x1a120c));
    cairo_fill_preserve(cr);
    ink(cr, 2.5);
    addGlow(cr, 845, wallPoint(845, 0.62), 70, pal::kCandleGlow, 0.35);
    // Door leaf swung open against the wall.
    cairo_move_to(cr, d1, wallPoint(d1, 0.45));
    cairo_line_to(cr, d1 + 70, wallPoint(d1 + 70, 0.43));
    cairo_line_to(cr, d1 + 70, wallPoint(d1 + 70, 1.0));
    cairo_line_to(cr, d1, wallPoint(d1, 1.0));
    cairo_close_path(cr);
    fillWood(cr, d1, 200, 70, 400, 0xD0B3, rgbHex(0x24170e), rgbHex(0x5a3c24), true);
    ink(cr, 2.0);
    // Small window high up.
    const double w0 = 735, w1 = 770;
    cairo_move_to(cr, w0, wallPoint(w0, 0.18));
    cairo_line_to(cr, w1, wallPoint(w1, 0.18));
    cairo_line_to(cr, w1, wallPoint(w1, 0.3));
    cairo_line_to(cr, w0, wallPoint(w0, 0.3));
    cairo_close_path(cr);
    setSourceRgb(cr, hour.night ? pal::kCandle : rgbHex(0xc9a25e));
    cairo_fill_preserve(cr);
    ink(cr, 1.8);
    // Nets hung to dry from pegs along the wall.
    pieces::hangingNet(cr, 940, 70, 90, 250, 0xD0B4);
    pieces::hangingNet(cr, 720, 175, 50, 120, 0xD0B5);
    // A shelf by the door with tins and a lantern.
    cairo_move_to(cr, 740, wallPoint(740, 0.5));
    cairo_line_to(cr, 785, wallPoint(785, 0.5));
    setSourceRgb(cr, pal::kWood);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// The chandler's board hanging out over the quay on an iron bracket.
void hangingBoard(cairo_t* cr, const QuayHour& hour) {
    cairo_move_to(cr, 1000, 96);
    cairo_line_to(cr, 812, 96);
    cairo_move_to(cr, 1000, 128);
    cairo_line_to(cr, 970, 96);
    setSourceRgb(cr, rgbHex(0x23262a));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (const double hx : {826.0, 926.0}) {
        cairo_move_to(cr, hx, 96);
        cairo_line_to(cr, hx, 108);
    }
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, 810, 108, 132, 44);
    fillWood(cr, 810, 108, 132, 44, 0xD2A1, rgbHex(0x1f2a28), rgbHex(0x3d544e));
    ink(cr, 2.2);
    cairo_rectangle(cr, 815, 113, 122, 34);
    setSourceRgb(cr, pal::kBrassLight, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    puzzlepaint::paintTextCentred(cr, puzzlepaint::kCapitalsFace, hour.night ? 15 : 20, hour.board, 876,
                                  hour.night ? 135 : 137, pal::kBrassLight);
}

void lamps(cairo_t* cr, const QuayHour& hour) {
    // Lamp light running down the wet stones in broken streaks.
    const ValueNoise noise(0xD2B0);
    for (const double lx : {470.0, 640.0}) {
        const double foot = lx < 500 ? 332 : 294, reach = lx < 500 ? 150 : 60;
        for (int i = 0; i < 14; ++i) {
            const double y = foot + 4 + i * reach / 14, w = 3 + noise.hash(int(lx), i) * 8;
            cairo_move_to(cr, lx - w, y);
            cairo_line_to(cr, lx + w, y);
            setSourceRgb(cr, pal::kCandle, (hour.night ? 0.5 : 0.28) * (1 - double(i) / 14));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
    // Pools of lamp light on the wet stones.
    struct Pool {
        double x, y, radius;
    };
    for (const Pool& p : {Pool{470, 340, 150}, Pool{640, 296, 70}, Pool{960, 570, 220}}) {
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_scale(cr, 1.0, 0.3);
        addGlow(cr, 0, 0, p.radius * (hour.night ? 1.5 : 1.0), pal::kCandleGlow, hour.night ? 0.6 : 0.22);
        cairo_restore(cr);
    }
    pieces::gasLamp(cr, 470, 330, 220);
    pieces::gasLamp(cr, 640, 292, 110);
    pieces::gasLamp(cr, 990, 560, 420);
}

void clutter(cairo_t* cr, const QuayHour& hour) {
    // A docker walking away into the mist, and another by the far crates; at
    // night only the watchman on his round.
    motif::figure(cr, 612, 300, 44, rgbHex(0x2c3038), false);
    if (!hour.night) motif::figure(cr, 505, 296, 36, rgbHex(0x3a3530), false);
    fogBank(cr, 250, 300, kFog, 0.25 * hour.mist, 0xD2B1);
    // Far stack of crates by the lamp.
    groundShadow(cr, 585, 318, 70, 10, 0.5);
    crate(cr, 530, 270, 60, 46, 18, 0xD201, 0.8);
    crate(cr, 590, 280, 44, 36, 14, 0xD202, 0.75);
    crate(cr, 545, 232, 40, 38, 14, 0xD203, 0.75);
    // Bollards along the edge with mooring lines to the ship.
    for (const double bx : {140.0, 330.0, 440.0}) {
        const double by = towardsVp(-40, 600, bx) + 4;
        const double s = (by - kVpY) / 340.0;
        pieces::bollard(cr, bx, by, 34 * s + 6);
        cairo_move_to(cr, bx, by - 30 * s);
        cairo_curve_to(cr, bx - 30, by - 60 * s, bx - 60, by - 140 * s, bx - 90, 210 + bx * 0.1);
        setSourceRgb(cr, rgbHex(0x8a7450), 0.9);
        cairo_set_line_width(cr, 3 * s + 1);
        cairo_stroke(cr);
    }
    // Middle: crates and a fish basket on the quay.
    groundShadow(cr, 690, 420, 120, 18, 0.55);
    crate(cr, 610, 340, 120, 86, 34, 0xD204, 0.95);
    crate(cr, 740, 360, 96, 70, 28, 0xD205, 0.9);
    crate(cr, 630, 268, 92, 72, 28, 0xD206, 0.85);
    pieces::lobsterPot(cr, 420, 384, 110, 70);
    // Barrels by the warehouse door, the near one close enough to read.
    groundShadow(cr, 870, 588, 130, 22, 0.6);
    barrel(cr, 800, 590, 96, 132, 0xD207);
    barrel(cr, 900, 600, 104, 144, 0xD208, 0.9);
    barrel(cr, 850, 470, 86, 116, 0xD209, 0.85);
    // Heap of net on the stones with its cork floats.
    pieces::netHeap(cr, 230, 560, 260, 80, 0xD20A);
    // Sacks leaning on the near crate.
    pieces::sack(cr, 560, 560, 110, 120, rgbHex(0xa8926a));
    pieces::sack(cr, 480, 590, 90, 90, rgbHex(0x9a8460));
    // Odds and ends of the trade lying about.
    puzzlepaint::paintObjectOnSurface(cr, "rope_coil", 250, 400, 70);
    puzzlepaint::paintObjectOnSurface(cr, "rope_coil", 520, 318, 34);
    puzzlepaint::paintObjectOnSurface(cr, "crab", 130, 610, 40, 20);
    puzzlepaint::paintObjectOnSurface(cr, "seashell", 380, 600, 26);
    puzzlepaint::paintObjectOnSurface(cr, "bell", 760, 300, 34);
    pieces::bottle(cr, 655, 266, 12, 30, pal::kBottleGreen);
    pieces::bottle(cr, 672, 266, 10, 26, rgbHex(0x6b3a1e));
    // A chain from the near bollard trailing over the edge.
    for (int i = 0; i < 16; ++i) {
        const double t = i / 15.0;
        const double x = 150 + t * 140, y = 500 + std::sin(t * 3.0) * 14 + t * 40;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, (i % 2) * 1.2);
        cairo_scale(cr, 6, 3.5);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setSourceRgb(cr, rgbHex(0x2b2a28), 0.95);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    // Near crate pair in the middle front.
    groundShadow(cr, 680, 600, 120, 20, 0.6);
    crate(cr, 600, 470, 150, 130, 40, 0xD20B);
}

// Night falls over what is painted so far: everything darkens to blue.
void nightfall(cairo_t* cr) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    fillGradient(cr, 0, 0, kSceneWidth, kSceneHeight, rgbHex(0x4a5678), rgbHex(0x3c4462));
    cairo_restore(cr);
}

// The sky between the rigging and the warehouse: stars and a hazy moon.
void nightSky(cairo_t* cr) {
    const ValueNoise noise(0xD3A0);
    for (int i = 0; i < 60; ++i) {
        const double x = 460 + noise.hash(i, 1) * 250, y = 4 + noise.hash(i, 2) * 130;
        cairo_arc(cr, x, y, 0.6 + noise.hash(i, 3) * 1.1, 0, 2 * M_PI);
        setSourceRgb(cr, rgbHex(0xe8e6d8), 0.35 + noise.hash(i, 4) * 0.5);
        cairo_fill(cr);
    }
    addGlow(cr, 640, 58, 90, rgbHex(0x8a93a8), 0.35);
    cairo_arc(cr, 640, 58, 17, 0, 2 * M_PI);
    setSourceRgb(cr, rgbHex(0xe6e2cc), 0.9);
    cairo_fill(cr);
    fogBank(cr, 40, 80, rgbHex(0x6a7080), 0.3, 0xD3A1);
}

// What burns at night: the ship's cabins, the Kestrel office up in the
// warehouse wall, and the loading door.
void nightWindows(cairo_t* cr) {
    for (int i = 0; i < 7; ++i) {
        const ShipPort port = shipPort(i);
        if (!port.lit) continue;
        addGlow(cr, port.x + port.side / 2, port.y + port.side / 2, port.side * 2.2, pal::kCandleGlow, 0.5);
    }
    addGlow(cr, 752, 196, 80, pal::kCandleGlow, 0.55);
    addGlow(cr, 752, 196, 26, pal::kCandle, 0.6);
    addGlow(cr, 845, 420, 110, pal::kCandleGlow, 0.3);
    puzzlepaint::paintTextCentred(cr, puzzlepaint::kCapitalsFace, 12, "PIER 4", 876, 148, pal::kBrassLight);
}

void paintQuay(cairo_t* cr, const QuayHour& hour) {
    sky(cr, hour);
    water(cr, hour);
    fogBank(cr, 200, 300, kFog, 0.55 * hour.mist, 0xD301);
    ship(cr, hour);
    quay(cr, hour);
    fogBank(cr, 250, 320, kFog, 0.35 * hour.mist, 0xD302);
    warehouse(cr, hour);
    clutter(cr, hour);
    hangingBoard(cr, hour);
    if (hour.night) {
        nightfall(cr);
        nightSky(cr);
        nightWindows(cr);
    }
    lamps(cr, hour);
    fogBank(cr, 120, 220, rgbHex(0xa6a59a), 0.18 * hour.mist, 0xD303);
    addGlow(cr, 752, 200, 60, pal::kCandleGlow, 0.25);
    paintedFinish(cr, hour.night ? 0xD904 : 0xD304, 0.55);
}

void paintDocks(cairo_t* cr) { paintQuay(cr, kDusk); }
void paintDocksByNight(cairo_t* cr) { paintQuay(cr, kNight); }

// Foreground: the coil of a hawser in the near corner and a crate set down
// in front of the sacks.
void frontRope(cairo_t* cr) {
    groundShadow(cr, 90, 600, 110, 24, 0.6);
    puzzlepaint::paintObject(cr, "rope_coil", -40, 440, 200, 8);
}

void frontCrate(cairo_t* cr) {
    groundShadow(cr, 450, 636, 90, 16, 0.6);
    crate(cr, 376, 566, 130, 80, 30, 0xD2F1);
}

// A foreground piece in the night's colours: darkened and blued where drawn.
void underNightSky(cairo_t* cr) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    fillRect(cr, 0, 0, kSceneWidth, kSceneHeight, rgbHex(0x141a2c), 0.55);
    cairo_restore(cr);
}

void frontRopeByNight(cairo_t* cr) {
    frontRope(cr);
    underNightSky(cr);
}

// A water butt set down in front of the sacks, lamplight on its left.
void frontButt(cairo_t* cr) {
    groundShadow(cr, 480, 664, 70, 14, 0.6);
    barrel(cr, 470, 668, 92, 112, 0xD9F1);
    underNightSky(cr);
}

// The near lamp's flame flickers: the lamp burns bright in the backdrop, and a
// shade over its glow, mostly clear, dims it when the gas gutters.
constexpr double kFlameX = 470, kFlameY = 121;
constexpr int kFlickerLoop = 2000;

bool writeLampFlicker(const std::string& folder, const std::string& fileName) {
    SurfacePtr sprite = makeSurface(96, 96);
    {
        ContextPtr cr = makeContext(sprite.get());
        cairo_pattern_t* g = cairo_pattern_create_radial(48, 48, 0, 48, 48, 46);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.06, 0.07, 0.12, 0.7);
        cairo_pattern_add_color_stop_rgba(g, 0.4, 0.06, 0.07, 0.12, 0.4);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.06, 0.07, 0.12, 0.0);
        cairo_set_source(cr.get(), g);
        cairo_paint(cr.get());
        cairo_pattern_destroy(g);
    }
    if (!writePng(sprite.get(), folder + "LampFlicker.png")) return false;
    TiXmlDocument doc;
    startXmlDocument(doc);
    TiXmlElement scene("Scene");
    scene.SetAttribute("name", "LampFlicker");
    scene.SetAttribute("loop", 1);
    scene.SetAttribute("length", kFlickerLoop);
    TiXmlElement screen("Screen");
    screen.SetAttribute("Width", 96);
    screen.SetAttribute("Height", 96);
    scene.InsertEndChild(screen);
    TiXmlElement object("Object");
    object.SetAttribute("file", "LampFlicker.png");
    object.SetAttribute("type", 0);
    // Gas burns steadier than a fire: small uneven dips, now and then a gutter.
    const int alphas[] = {0, 50, 10, 80, 210, 40, 110, 0, 60, 0};
    const int steps = int(sizeof alphas / sizeof alphas[0]);
    for (int i = 0; i < steps; ++i) {
        TiXmlElement key("KeyFrame");
        key.SetAttribute("TimeStamp", i == steps - 1 ? kFlickerLoop : i * kFlickerLoop / (steps - 1));
        key.SetAttribute("TypeInterpolator", 0);
        key.SetAttribute("Type", 0);
        key.SetAttribute("x", 0);
        key.SetAttribute("y", 0);
        key.SetAttribute("z", 1);
        key.SetAttribute("ScaleX", 100);
        key.SetAttribute("ScaleY", 100);
        key.SetAttribute("Angle", 0);
        key.SetAttribute("Red", 255);
        key.SetAttribute("Green", 255);
        key.SetAttribute("Blue", 255);
        key.SetAttribute("Alpha", alphas[i]);
        object.InsertEndChild(key);
    }
    scene.InsertEndChild(object);
    doc.InsertEndChild(scene);
    return writeXml(doc, folder + fileName);
}

}  // namespace

const ScenePlan& docksScene() {
    static const ScenePlan plan = {
        1, "01_Docks", rgbHex(0xd8dae2), paintDocks,
        {
            {"ANCHOR", "anchor", 300, 470, 72, -20, 0.8},
            {"ANCHOR", "anchor", 408, 318, 40, 6, 0.9},
            {"COMPASS", "compass", 700, 300, 34, 0, 0.8},
            {"COMPASS", "compass", 590, 548, 36, 15, 0.9},
            {"TELESCOPE", "telescope", 680, 446, 72, -12, 1.0},
            {"TELESCOPE", "telescope", 372, 392, 56, -30, 0.85},
            {"SEXTANT", "sextant", 850, 336, 50, 0, 0.95},
            {"SEXTANT", "sextant", 478, 436, 44, 30, 0.8},
            {"LANTERN", "lantern", 960, 492, 46, 0, 1.0},
            {"LANTERN", "lantern", 572, 212, 34, 0, 0.7},
            {"HAMMER", "hammer", 524, 468, 56, 60, 0.85},
            {"HAMMER", "hammer", 770, 338, 44, -20, 0.8},
            {"KEY", "key", 906, 440, 36, 30, 1.0},
            {"KEY", "key", 153, 562, 38, -40, 0.7},
            {"KEY", "key", 786, 166, 34, 90, 0.8},
            {"KEY", "key", 262, 440, 34, 10, 0.75},
            {"KEY", "key", 700, 588, 36, 0, 0.8},
            {"PIPE", "pipe", 430, 520, 36, 10, 0.85},
            {"PIPE", "pipe", 606, 262, 30, -15, 0.7},
            {"WHISTLE", "whistle", 420, 544, 34, 20, 0.8},
            {"WHISTLE", "whistle", 818, 452, 28, 0, 0.9},
            {"HORSESHOE", "horseshoe", 845, 246, 34, 0, 0.9},
            {"HORSESHOE", "horseshoe", 236, 522, 34, 40, 0.75},
            {"SHIPS_WHEEL", "ships_wheel", 736, 382, 62, 0, 0.85},
            {"SHIPS_WHEEL", "ships_wheel", 350, 470, 50, 20, 0.8},
            {"FISH", "fish", 420, 352, 38, 20, 0.8},
            {"FISH", "fish", 186, 548, 42, -10, 0.75},
            {"FISH", "fish", 636, 600, 34, 170, 0.85},
            {"FISH", "fish", 520, 340, 30, 0, 0.75},
            {"FISH", "fish", 900, 302, 30, -30, 0.9},
            {"PADLOCK", "padlock", 640, 520, 26, 0, 0.9},
            {"PADLOCK", "padlock", 990, 598, 26, 10, 0.9},
        },
        {
            {nullptr, "hint_token", 330, 232, 34, 0, 1.0},
            {nullptr, "hint_token", 596, 410, 34, 0, 1.0},
        },
        {{"rope", frontRope}, {"crate", frontCrate}},
        {{"TELESCOPE", 1}, {"ANCHOR", 1}, {"KEY", 3}, {"COMPASS", 1}, {"LANTERN", 1}, {"FISH", 3},
         {"SEXTANT", 1}, {"HAMMER", 1}, {"PIPE", 1}, {"WHISTLE", 1}, {"HORSESHOE", 1}, {"SHIPS_WHEEL", 1},
         {"PADLOCK", 1}},
        {},
    };
    return plan;
}

// The same quay by night, its finds those of a watch kept on Pier Four.
const ScenePlan& docksByNightScene() {
    static const ScenePlan plan = {
        9, "09_DocksByNight", rgbHex(0xc4c8dc), paintDocksByNight,
        {
            {"WATCH_RATTLE", "watch_rattle", 300, 470, 48, -20, 0.8},
            {"WATCH_RATTLE", "watch_rattle", 850, 336, 44, 10, 0.95},
            {"DARK_LANTERN", "dark_lantern", 960, 492, 46, 0, 1.0},
            {"DARK_LANTERN", "dark_lantern", 572, 212, 34, 0, 0.8},
            {"BOAT_HOOK", "boat_hook", 680, 446, 72, 0, 1.0},
            {"BOAT_HOOK", "boat_hook", 372, 392, 60, 10, 0.85},
            {"TALLY_BOARD", "tally_board", 736, 382, 50, 0, 0.9},
            {"TALLY_BOARD", "tally_board", 350, 470, 44, -10, 0.85},
            {"BISCUIT_TIN", "biscuit_tin", 590, 548, 40, 0, 0.9},
            {"BISCUIT_TIN", "biscuit_tin", 420, 352, 36, 0, 0.85},
            {"CARGO_HOOK", "cargo_hook", 524, 468, 48, 30, 0.9},
            {"CARGO_HOOK", "cargo_hook", 770, 338, 42, -20, 0.85},
            {"RUM_BOTTLE", "rum_bottle", 430, 520, 40, 10, 0.9},
            {"RUM_BOTTLE", "rum_bottle", 900, 302, 34, 0, 0.9},
            {"RUM_BOTTLE", "rum_bottle", 636, 600, 34, -70, 0.9},
            {"COIN", "coin", 640, 520, 22, 0, 1.0},
            {"COIN", "coin", 420, 544, 22, 0, 0.9},
            {"COIN", "coin", 186, 548, 24, 0, 0.85},
            {"COIN", "coin", 520, 340, 22, 0, 0.9},
            {"BELL", "bell", 845, 246, 34, 0, 0.95},
            {"BELL", "bell", 236, 522, 34, 20, 0.8},
            {"POCKET_WATCH", "pocket_watch", 818, 452, 30, 0, 0.95},
            {"POCKET_WATCH", "pocket_watch", 606, 262, 28, 0, 0.8},
            {"KEY", "key", 846, 470, 36, 30, 1.0},
            {"KEY", "key", 213, 548, 38, -40, 0.8},
            {"KEY", "key", 726, 196, 34, 90, 0.9},
            {"KEY", "key", 322, 410, 34, 10, 0.8},
            {"ANCHOR", "anchor", 468, 340, 40, 6, 0.9},
            {"ANCHOR", "anchor", 700, 588, 40, 0, 0.85},
            {"COMPASS", "compass", 640, 330, 34, 0, 0.85},
            {"COMPASS", "compass", 478, 436, 40, 0, 0.85},
        },
        {
            {nullptr, "hint_token", 990, 598, 30, 0, 1.0},
            {nullptr, "hint_token", 650, 400, 30, 0, 1.0},
        },
        {{"rope", frontRopeByNight}, {"butt", frontButt}},
        {{"WATCH_RATTLE", 1}, {"DARK_LANTERN", 1}, {"BOAT_HOOK", 1}, {"TALLY_BOARD", 1}, {"BISCUIT_TIN", 1},
         {"CARGO_HOOK", 1}, {"RUM_BOTTLE", 1}, {"COIN", 3}, {"BELL", 1}, {"POCKET_WATCH", 1}, {"KEY", 2},
         {"ANCHOR", 1}, {"COMPASS", 1}},
        {{"LampFlicker.xml", kFlameX - 48, kFlameY - 48, writeLampFlicker}},
    };
    return plan;
}

}  // namespace scenes
