// The shoreline under a grey afternoon sky: the lighthouse on its headland,
// the sea rolling in over the tide line, rocks on the left, the wreck of a
// fishing boat on the sand, driftwood and weed, and gulls wheeling overhead.
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"
#include "tools/contentgen/scenes/SceneKit.h"
#include "tools/contentgen/scenes/ScenePieces.h"
#include "tools/contentgen/scenes/ShoreLandscape.h"

namespace scenes {

namespace {

namespace pal = palette;

using namespace shore;

// A grey afternoon at the top of the tide, the lamp already lit in the murk.
const ShoreDay kAfternoon = {rgbHex(0x6f7f8c), rgbHex(0xc9c6b6), rgbHex(0x4d6366), rgbHex(0xe4e0d2), rgbHex(0x5b6570),
                             60, 0.35, true, 0, kHorizon - 30, kHorizon + 20, 0.4};

void clutter(cairo_t* cr) {
    driftwood(cr, 680, 470, 170, -0.12, 0x5E50);
    driftwood(cr, 90, 560, 140, 0.2, 0x5E51);
    driftwood(cr, 820, 590, 120, -0.3, 0x5E52);
    // Half-buried barrel and a broken crate by the wreck.
    barrel(cr, 760, 430, 60, 70, 0x5E53, 0.85);
    crate(cr, 240, 520, 80, 50, 20, 0x5E54, 0.8);
    // A mooring post with its rope, and a lobster pot washed up.
    cairo_rectangle(cr, 566, 320, 14, 80);
    fillWood(cr, 566, 320, 14, 80, 0x5E55, rgbHex(0x3d2a1c), rgbHex(0x7a5a3a), true);
    ink(cr, 1.4);
    pieces::lobsterPot(cr, 880, 520, 80, 54);
    puzzlepaint::paintObjectOnSurface(cr, "fish", 620, 540, 40, 160);
    puzzlepaint::paintObjectOnSurface(cr, "anchor", 950, 380, 56, 80);
    buoy(cr, 860, 352, 16);
    pieces::hangingNet(cr, 60, 300, 120, 110, 0x5E56);
    standingGull(cr, 661, 334, 26);
    standingGull(cr, 128, 236, 22);
    // Gulls wheeling far off.
    pieces::gull(cr, 180, 90, 40, 0.6);
    pieces::gull(cr, 240, 130, 28, -0.2);
    pieces::gull(cr, 620, 80, 22, 0.4);
}

void paintShoreline(cairo_t* cr) {
    skyAndSea(cr, kAfternoon);
    headland(cr, kAfternoon);
    fog(cr, kAfternoon);
    beach(cr, kAfternoon);
    rocks(cr, false);
    wreck(cr);
    clutter(cr);
    paintedFinish(cr, 0x5E61, 0.5);
}

// Foreground: a boulder in the near left corner and a clump of marram grass.
void frontBoulder(cairo_t* cr) { pieces::rock(cr, 70, 650, 220, 150, 0x5EF1, scaleRgb(kStone, 0.75)); }

bool writeGulls(const std::string& folder, const std::string& fileName) {
    return writeGullFlights(folder, fileName, "ShorelineGulls",
                            {{-80, 1100, 120, -40, 100, 0}, {1100, -80, 60, 30, 70, 300}});
}

}  // namespace

const ScenePlan& shorelineScene() {
    static const ScenePlan plan = {
        3, "03_Shoreline", rgbHex(0xeae6dc), paintShoreline,
        {
            {"SEASHELL", "seashell", 300, 560, 34, 20, 1.0},
            {"SEASHELL", "seashell", 720, 400, 30, -30, 0.9},
            {"SEASHELL", "seashell", 100, 500, 32, 0, 0.8},
            {"SEASHELL", "seashell", 940, 560, 34, 40, 1.0},
            {"SEASHELL", "seashell", 520, 420, 30, 10, 0.85},
            {"FEATHER", "feather", 210, 330, 40, 60, 0.9},
            {"FEATHER", "feather", 650, 590, 42, -20, 1.0},
            {"FEATHER", "feather", 470, 520, 38, 100, 0.9},
            {"FEATHER", "feather", 860, 450, 40, 30, 0.9},
            {"FEATHER", "feather", 740, 300, 36, -70, 0.8},
            {"CRAB", "crab", 170, 450, 40, 10, 0.85},
            {"CRAB", "crab", 1000, 420, 36, -20, 0.9},
            {"ROPE_COIL", "rope_coil", 600, 330, 44, 0, 0.85},
            {"ROPE_COIL", "rope_coil", 380, 590, 48, 10, 1.0},
            {"SHIP_IN_BOTTLE", "ship_in_bottle", 60, 390, 52, -30, 0.8},
            {"SHIP_IN_BOTTLE", "ship_in_bottle", 900, 500, 46, 70, 0.9},
            {"UMBRELLA", "umbrella", 560, 470, 66, -60, 0.9},
            {"UMBRELLA", "umbrella", 810, 390, 60, 20, 0.85},
            {"GLOVE", "glove", 450, 420, 40, 30, 0.85},
            {"GLOVE", "glove", 260, 470, 38, -20, 0.85},
            {"BELL", "bell", 680, 430, 40, 20, 0.9},
            {"BELL", "bell", 196, 584, 38, -10, 0.9},
            {"RING", "ring", 320, 480, 34, 0, 1.0},
            {"RING", "ring", 780, 560, 32, 0, 1.0},
            {"LETTER", "letter", 250, 400, 44, 10, 0.85},
            {"LETTER", "letter", 720, 520, 44, -30, 0.95},
            {"HORSESHOE", "horseshoe", 880, 400, 36, 90, 0.85},
            {"HORSESHOE", "horseshoe", 420, 500, 34, 200, 0.85},
            {"MAP", "map", 990, 520, 50, 10, 0.9},
            {"MAP", "map", 500, 580, 48, -15, 1.0},
            {"THIMBLE", "thimble", 172, 526, 34, 0, 0.85},
            {"THIMBLE", "thimble", 600, 400, 30, 0, 0.85},
        },
        {
            {nullptr, "hint_token", 350, 430, 34, 0, 1.0},
            {nullptr, "hint_token", 960, 460, 34, 0, 1.0},
        },
        {{"boulder", frontBoulder}, {"grass", frontGrass}},
        {{"SEASHELL", 3}, {"FEATHER", 3}, {"CRAB", 1}, {"ROPE_COIL", 1}, {"SHIP_IN_BOTTLE", 1}, {"UMBRELLA", 1},
         {"GLOVE", 1}, {"BELL", 1}, {"RING", 1}, {"LETTER", 1}, {"HORSESHOE", 1}, {"MAP", 1}, {"THIMBLE", 1}},
        {{"Gulls.xml", 0, 0, writeGulls}},
    };
    return plan;
}

}  // namespace scenes
