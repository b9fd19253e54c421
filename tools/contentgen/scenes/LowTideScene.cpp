// The shoreline the next morning at the lowest tide of the month: the sea far
// out under a clear cold dawn, sand bars and rock pools bared where the water
// stood, weed hanging off the rocks, and a cart's wheel tracks pressed into the
// shingle running along the shore to the old boathouse under the lighthouse.
#include <algorithm>
#include <cmath>

#include "tools/contentgen/art/Noise.h"
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"
#include "tools/contentgen/scenes/SceneKit.h"
#include "tools/contentgen/scenes/ScenePieces.h"
#include "tools/contentgen/scenes/ShoreLandscape.h"

namespace scenes {

namespace {

using namespace shore;

// Clear and cold, the lamp just put out, the fog lifted to a thin band on the water.
const ShoreDay kDawn = {rgbHex(0x7d95a8), rgbHex(0xeadcc6), rgbHex(0x587479), rgbHex(0xf6e8d4), rgbHex(0x94a0ac),
                        16, 0.22, false, 62, kHorizon - 6, kHorizon + 10, 0.3};

const Rgb kRut = rgbHex(0x5a4a36);
const Rgb kRidge = rgbHex(0xd6c4a0);

// The sun still under the horizon on the left, lighting the sky from below.
void dawnGlow(cairo_t* cr) { addGlow(cr, 140, kHorizon + 10, 340, rgbHex(0xffd49a), 0.5); }

// The boathouse at the foot of the cliff: stone walls, a slate roof, its big
// doors to the beach and a slipway down to the sand.
void boathouse(cairo_t* cr) {
    const double left = 688, right = 760, foot = 388, eaves = 352, ridge = 332;
    groundShadow(cr, 724, foot + 2, 44, 5, 0.5);
    cairo_rectangle(cr, left, eaves, right - left, foot - eaves);
    cairo_pattern_t* wall = cairo_pattern_create_linear(left, 0, right, 0);
    addStop(wall, 0, rgbHex(0xb5ab98));
    addStop(wall, 1, rgbHex(0x6e675c));
    cairo_set_source(cr, wall);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(wall);
    ink(cr, 1.4);
    cairo_move_to(cr, left - 6, eaves + 1);
    cairo_line_to(cr, (left + right) / 2, ridge);
    cairo_line_to(cr, right + 6, eaves + 1);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x3e4248));
    cairo_fill_preserve(cr);
    ink(cr, 1.4);
    // The doors, one standing ajar on darkness.
    cairo_rectangle(cr, 700, 362, 34, 26);
    fillWood(cr, 700, 362, 34, 26, 0x5E80, rgbHex(0x3b2a1e), rgbHex(0x6e5640), true);
    ink(cr, 1.2);
    cairo_rectangle(cr, 717, 363, 14, 25);
    setSourceRgb(cr, rgbHex(0x16120e));
    cairo_fill(cr);
    // The slipway's timbers running down onto the beach.
    cairo_move_to(cr, 700, foot);
    cairo_line_to(cr, 734, foot);
    cairo_line_to(cr, 726, foot + 16);
    cairo_line_to(cr, 690, foot + 16);
    cairo_close_path(cr);
    fillWood(cr, 688, foot, 48, 16, 0x5E81, rgbHex(0x4a3a2a), rgbHex(0x8a7458));
    ink(cr, 1.0);
}

// A point along the cart's way, from the near left edge round to the boathouse doors.
void trackPoint(double t, double& x, double& y) {
    const double seg[2][4][2] = {{{-30, 614}, {250, 606}, {620, 602}, {770, 540}},
                                 {{770, 540}, {860, 500}, {800, 420}, {714, 392}}};
    const int s = t < 0.5 ? 0 : 1;
    const double u = t < 0.5 ? t * 2 : t * 2 - 1, v = 1 - u;
    const double w[4] = {v * v * v, 3 * v * v * u, 3 * v * u * u, u * u * u};
    x = y = 0;
    for (int k = 0; k < 4; ++k) {
        x += w[k] * seg[s][k][0];
        y += w[k] * seg[s][k][1];
    }
}

// Two ruts pressed into the shingle, narrowing with distance, with the horse's
// hoof marks between them.
void wheelTracks(cairo_t* cr) {
    const int steps = 240;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    double px[steps + 1], py[steps + 1];
    for (int i = 0; i <= steps; ++i) trackPoint(double(i) / steps, px[i], py[i]);
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < steps; ++i) {
            const double dx = px[i + 1] - px[i], dy = py[i + 1] - py[i], len = std::hypot(dx, dy);
            if (len <= 0) continue;
            const double near = std::clamp((py[i] - 380) / 230, 0.0, 1.0);
            const double half = 3 + near * 22, nx = -dy / len * side * half, ny = dx / len * side * half * 0.45;
            const double width = 1.5 + near * 4;
            // The groove, and the sand it pushed up on its outer lip.
            cairo_move_to(cr, px[i] + nx * 1.12, py[i] + ny * 1.12 + width * 0.5);
            cairo_line_to(cr, px[i + 1] + nx * 1.12, py[i + 1] + ny * 1.12 + width * 0.5);
            setSourceRgb(cr, kRidge, 0.35);
            cairo_set_line_width(cr, width * 0.8);
            cairo_stroke(cr);
            cairo_move_to(cr, px[i] + nx, py[i] + ny);
            cairo_line_to(cr, px[i + 1] + nx, py[i + 1] + ny);
            setSourceRgb(cr, kRut, 0.75);
            cairo_set_line_width(cr, width);
            cairo_stroke(cr);
        }
    for (int i = 4; i < steps; i += 7) {
        const double near = std::clamp((py[i] - 380) / 230, 0.0, 1.0);
        const double r = 1.2 + near * 4.5, off = (i / 7 % 2 ? 1 : -1) * r * 0.8;
        cairo_save(cr);
        cairo_translate(cr, px[i] + off, py[i]);
        cairo_scale(cr, r, r * 0.6);
        cairo_arc(cr, 0, 0, 1, 0.3, M_PI - 0.3);
        cairo_restore(cr);
        setSourceRgb(cr, kRut, 0.5);
        cairo_set_line_width(cr, 1 + near * 2);
        cairo_stroke(cr);
    }
}

// A heap of weed the ebb left on the sand.
void weedHeap(cairo_t* cr, double cx, double cy, double w, uint32_t seed) {
    const ValueNoise noise(seed);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 30; ++i) {
        const double x = cx + (noise.hash(i, 1) - 0.5) * w, y = cy + (noise.hash(i, 2) - 0.5) * w * 0.25;
        cairo_move_to(cr, x, y);
        cairo_rel_curve_to(cr, w * 0.1, -4, w * 0.15, 4, w * (0.2 + noise.hash(i, 3) * 0.2), noise.hash(i, 4) * 6 - 3);
        setSourceRgb(cr, mixRgb(rgbHex(0x2f3a16), rgbHex(0x7a6a2a), noise.hash(i, 5)), 0.9);
        cairo_set_line_width(cr, 2 + noise.hash(i, 6) * 3);
        cairo_stroke(cr);
    }
}

void clutter(cairo_t* cr) {
    // The mooring post, green with weed to the height of last night's water.
    cairo_rectangle(cr, 566, 320, 14, 80);
    fillWood(cr, 566, 320, 14, 80, 0x5E55, rgbHex(0x3d2a1c), rgbHex(0x7a5a3a), true);
    ink(cr, 1.4);
    cairo_rectangle(cr, 566, 372, 14, 28);
    setSourceRgb(cr, rgbHex(0x3f4a22), 0.85);
    cairo_fill(cr);
    driftwood(cr, 40, 330, 110, 0.1, 0x5E90);
    driftwood(cr, 860, 600, 130, -0.2, 0x5E91);
    weedHeap(cr, 300, 400, 90, 0x5E92);
    weedHeap(cr, 840, 430, 70, 0x5E93);
    weedHeap(cr, 520, 520, 60, 0x5E94);
    pieces::lobsterPot(cr, 160, 620, 84, 56);
    pieces::netHeap(cr, 980, 520, 90, 40, 0x5E95);
    buoy(cr, 440, 446, 13);
    puzzlepaint::paintObjectOnSurface(cr, "anchor", 500, 330, 40, 70);
    standingGull(cr, 575, 320, 24);
    standingGull(cr, 300, 360, 18);
    pieces::gull(cr, 420, 110, 30, 0.5);
    pieces::gull(cr, 660, 150, 22, -0.3);
}

void paintLowTide(cairo_t* cr) {
    skyAndSea(cr, kDawn);
    dawnGlow(cr);
    headland(cr, kDawn);
    fog(cr, kDawn);
    beach(cr, kDawn);
    boathouse(cr);
    wheelTracks(cr);
    rocks(cr, true);
    wreck(cr);
    clutter(cr);
    paintedFinish(cr, 0x5E99, 0.45);
}

// Foreground: a weed-hung boulder in the near right corner, and weed the ebb
// left heaped in the near left.
void frontBoulder(cairo_t* cr) {
    pieces::rock(cr, 960, 660, 200, 130, 0x5EF5, scaleRgb(kStone, 0.7));
    weedHeap(cr, 930, 560, 120, 0x5EF6);
}

void frontWeed(cairo_t* cr) {
    weedHeap(cr, 60, 612, 150, 0x5EF7);
    weedHeap(cr, 20, 596, 90, 0x5EF8);
}

bool writeGulls(const std::string& folder, const std::string& fileName) {
    return writeGullFlights(folder, fileName, "LowTideGulls",
                            {{1100, -80, 140, -30, 90, 0}, {-80, 1100, 90, 20, 60, 300}, {-80, 1100, 180, -10, 50, 0}});
}

}  // namespace

const ScenePlan& lowTideScene() {
    static const ScenePlan plan = {
        8, "08_ShorelineLowTide", rgbHex(0xe6ecf2), paintLowTide,
        {
            {"STARFISH", "starfish", 150, 560, 40, 15, 1.0},
            {"STARFISH", "starfish", 600, 455, 36, -10, 0.9},
            {"STARFISH", "starfish", 880, 420, 34, 30, 0.9},
            {"STARFISH", "starfish", 420, 350, 30, 0, 0.85},
            {"RAZOR_SHELL", "razor_shell", 260, 600, 44, 20, 1.0},
            {"RAZOR_SHELL", "razor_shell", 520, 584, 40, -40, 1.0},
            {"RAZOR_SHELL", "razor_shell", 868, 560, 42, 60, 0.95},
            {"RAZOR_SHELL", "razor_shell", 60, 420, 38, -10, 0.85},
            {"LIMPET", "limpet", 120, 380, 30, 0, 0.85},
            {"LIMPET", "limpet", 965, 445, 30, 0, 0.9},
            {"LIMPET", "limpet", 300, 470, 28, 0, 0.9},
            {"DRIFTWOOD", "driftwood", 700, 580, 56, 10, 1.0},
            {"DRIFTWOOD", "driftwood", 340, 330, 50, -20, 0.85},
            {"LINCHPIN", "linchpin", 640, 560, 38, 30, 1.0},
            {"LINCHPIN", "linchpin", 220, 520, 36, -60, 0.95},
            {"LANTERN_GLASS", "lantern_glass", 480, 410, 38, -15, 0.9},
            {"LANTERN_GLASS", "lantern_glass", 575, 560, 40, 20, 0.95},
            {"SAILCLOTH", "sailcloth", 560, 330, 46, 10, 0.85},
            {"SAILCLOTH", "sailcloth", 40, 590, 50, -10, 1.0},
            {"BOSUN_WHISTLE", "bosun_whistle", 820, 470, 36, 10, 0.95},
            {"BOSUN_WHISTLE", "bosun_whistle", 400, 540, 34, -30, 1.0},
            {"CRAB", "crab", 250, 455, 38, 0, 0.9},
            {"CRAB", "crab", 905, 540, 36, 20, 0.95},
            {"CRAB", "crab", 690, 430, 32, -15, 0.9},
            {"HORSESHOE", "horseshoe", 460, 470, 34, 30, 0.95},
            {"HORSESHOE", "horseshoe", 780, 580, 36, -20, 1.0},
            {"SEASHELL", "seashell", 70, 545, 30, 0, 0.9},
            {"SEASHELL", "seashell", 600, 400, 28, 20, 0.9},
            {"ROPE_COIL", "rope_coil", 860, 360, 40, 0, 0.85},
            {"ROPE_COIL", "rope_coil", 360, 410, 42, 0, 0.9},
        },
        {
            {nullptr, "hint_token", 250, 380, 32, 0, 1.0},
            {nullptr, "hint_token", 730, 350, 32, 0, 1.0},
        },
        {{"boulder", frontBoulder}, {"weed", frontWeed}},
        {{"STARFISH", 3}, {"RAZOR_SHELL", 2}, {"LIMPET", 1}, {"DRIFTWOOD", 1}, {"LINCHPIN", 1}, {"LANTERN_GLASS", 1},
         {"SAILCLOTH", 1}, {"BOSUN_WHISTLE", 1}, {"CRAB", 1}, {"HORSESHOE", 1}, {"SEASHELL", 1}, {"ROPE_COIL", 1}},
        {{"Gulls.xml", 0, 0, writeGulls}},
    };
    return plan;
}

}  // namespace scenes
