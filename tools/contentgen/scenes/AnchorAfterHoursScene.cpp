// The Anchor after closing, the evening of the same day: the taproom lit by a
// few candles and the banked fire, chairs up on the tables, rain on the
// window, the floor swept and the door to Nell's back room standing open.
#include <tinyxml.h>

#include <cmath>
#include <cstdio>

#include "tools/contentgen/art/Noise.h"
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"
#include "tools/contentgen/scenes/SceneKit.h"
#include "tools/contentgen/scenes/ScenePieces.h"
#include "tools/contentgen/scenes/TaproomRoom.h"
#include "tools/contentgen/writers/PngWriter.h"
#include "tools/contentgen/writers/XmlWriter.h"

namespace scenes {

namespace {

namespace pal = palette;
using namespace taproom;

const TaproomLook kAfterHours{true};

// The candles still burning, by where their flames stand.
struct CandleSpot {
    double x, y;  // the flame's foot
    double size;  // the flame's height
};
constexpr CandleSpot kCandles[] = {{232, 508, 16}, {190, 142, 14}, {846, 296, 15}, {286, 414, 13}, {604, 318, 15}};

// A candle stuck in the neck of an empty bottle, its flame's foot at (x, flame).
void bottleCandle(cairo_t* cr, double x, double flame, double h, Rgb glass) {
    pieces::bottle(cr, x, flame + h + 14, h * 0.5, h, glass);
    cairo_rectangle(cr, x - 3.5, flame + 2, 7, 14);
    setSourceRgb(cr, rgbHex(0xefe4c8));
    cairo_fill_preserve(cr);
    ink(cr, 1.0);
    // Wax run down the neck.
    cairo_move_to(cr, x - 3.5, flame + 12);
    cairo_curve_to(cr, x - 6, flame + 18, x - 4, flame + 22, x - 5, flame + 28);
    setSourceRgb(cr, rgbHex(0xefe4c8), 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void flame(cairo_t* cr, double x, double foot, double h) {
    cairo_move_to(cr, x, foot - h);
    cairo_curve_to(cr, x + h * 0.34, foot - h * 0.45, x + h * 0.3, foot, x, foot);
    cairo_curve_to(cr, x - h * 0.3, foot, x - h * 0.34, foot - h * 0.45, x, foot - h);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, foot - h, 0, foot);
    addStop(g, 0, rgbHex(0xfff2c0), 0.95);
    addStop(g, 0.6, pal::kCandle, 1.0);
    addStop(g, 1, rgbHex(0xd06a20), 0.9);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void furniture(cairo_t* cr) {
    // The rug rolled up against the bar for the sweeping.
    cairo_move_to(cr, 520, 474);
    cairo_line_to(cr, 800, 474);
    cairo_arc(cr, 800, 486, 12, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, 520, 498);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x5a2a20));
    cairo_fill_preserve(cr);
    ink(cr, 1.5);
    brushTexture(cr, 520, 474, 280, 24, rgbHex(0x7a4a30), 0.3, 80, 16, 0xB547, 0.3);
    for (double x = 540; x < 800; x += 26) {
        cairo_move_to(cr, x, 475);
        cairo_curve_to(cr, x + 4, 482, x + 4, 490, x, 497);
    }
    ink(cr, 1.0, 0.4);
    // Far table by the fire with a chair up on it.
    roundTable(cr, 330, 440, 90, 22, 0xB541);
    upturnedChair(cr, 348, 440, 54, 0xB542);
    bottleCandle(cr, kCandles[3].x, kCandles[3].y, 30, rgbHex(0x3d5a4a));
    // The big table in the middle, two chairs up.
    roundTable(cr, 620, 500, 150, 34, 0xB544);
    upturnedChair(cr, 560, 498, 66, 0xB545);
    upturnedChair(cr, 690, 492, 64, 0xB546);
    // Near table on the left, where Nell sat over the takings.
    roundTable(cr, 170, 560, 140, 34, 0xB547);
    bottleCandle(cr, kCandles[0].x, kCandles[0].y, 40, pal::kBottleGreen);
    puzzlepaint::paintObjectOnSurface(cr, "book", 60, 528, 46, -8);
    // Pegs on the left wall, only a shawl left on them.
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, 36 + i * 26, 190 - i * 4, 3.5, 0, 2 * M_PI);
        setSourceRgb(cr, pal::kWoodDark);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 30, 190);
    cairo_curve_to(cr, 16, 240, 26, 300, 20, 330);
    cairo_line_to(cr, 52, 300);
    cairo_line_to(cr, 44, 188);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x4a5a48));
    cairo_fill_preserve(cr);
    ink(cr, 1.4);
    // The broom left against the fireplace.
    cairo_move_to(cr, 398, 250);
    cairo_line_to(cr, 420, 418);
    setSourceRgb(cr, pal::kWood);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, 410, 404);
    cairo_line_to(cr, 432, 401);
    cairo_line_to(cr, 442, 448);
    cairo_line_to(cr, 404, 452);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0xa88a4a));
    cairo_fill_preserve(cr);
    ink(cr, 1.4);
    // Candles on the mantel (one burnt out) and at the end of the bar.
    puzzlepaint::paintObject(cr, "candle", 170, 136, 40);
    puzzlepaint::paintObject(cr, "candle", 370, 140, 36);
    bottleCandle(cr, kCandles[2].x, kCandles[2].y, 36, rgbHex(0x6b3a1e));
    bottleCandle(cr, kCandles[4].x, kCandles[4].y, 34, pal::kBottleGreen);
}

// Night over the whole room: everything darkened to the blue of the rain
// outside, save where the candles, the embers and the back-room lantern reach.
void nightLight(cairo_t* cr) {
    cairo_push_group(cr);
    setSourceRgb(cr, rgbHex(0x645c6c));
    cairo_paint(cr);
    addGlow(cr, kHearthX + kHearthW / 2, kBackFloor, 300, rgbHex(0xe06a2a), 0.9);
    for (const CandleSpot& c : kCandles) addGlow(cr, c.x, c.y, 160 + c.size * 6, rgbHex(0xf0a050), 0.9);
    addGlow(cr, 440, 300, 90, rgbHex(0xc08040), 0.5);
    // The bar candle reaches the chairs up on the middle table.
    addGlow(cr, 630, 440, 220, rgbHex(0xb08050), 0.45);
    addGlow(cr, 970, 200, 140, rgbHex(0x50607a), 0.5);
    cairo_pop_group_to_source(cr);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_paint(cr);
    cairo_restore(cr);
}

void paintAnchorAfterHours(cairo_t* cr) {
    paintRoom(cr, kAfterHours);
    paintFireplace(cr, kAfterHours);
    paintBar(cr, kAfterHours);
    paintSigns(cr);
    furniture(cr);
    paintHangingLamps(cr, false);
    nightLight(cr);
    for (const CandleSpot& c : kCandles) {
        flame(cr, c.x, c.y, c.size);
        addGlow(cr, c.x, c.y - c.size * 0.4, 40, pal::kCandleGlow, 0.35);
    }
    addGlow(cr, kHearthX + kHearthW / 2, kBackFloor - 6, 90, kFireGlow, 0.25);
    fogBank(cr, 30, 100, rgbHex(0x2a2a38), 0.18, 0xB550);
    paintedFinish(cr, 0xB551, 0.8);
}

// Foreground: the mop in its bucket in the near right corner and a stool
// by the near table.
void frontBucket(cairo_t* cr) {
    // Mop handle leaning back against the corner.
    cairo_move_to(cr, 940, 560);
    cairo_line_to(cr, 1010, 250);
    setSourceRgb(cr, pal::kWoodLight);
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    ink(cr, 1.2);
    // Wooden bucket, hooped in iron.
    const double cx = 930, top = 560, bottom = 660, rTop = 66, rBottom = 54;
    cairo_move_to(cr, cx - rTop, top);
    cairo_line_to(cr, cx - rBottom, bottom);
    cairo_curve_to(cr, cx - rBottom, bottom + 14, cx + rBottom, bottom + 14, cx + rBottom, bottom);
    cairo_line_to(cr, cx + rTop, top);
    cairo_close_path(cr);
    fillWood(cr, cx - rTop, top, 2 * rTop, bottom - top + 14, 0xB5F1, pal::kWoodDark, pal::kWoodLight, true);
    ink(cr, 2);
    for (const double y : {top + 18, bottom - 16}) {
        const double r = rTop + (rBottom - rTop) * (y - top) / (bottom - top);
        cairo_move_to(cr, cx - r, y);
        cairo_curve_to(cr, cx - r, y + 12, cx + r, y + 12, cx + r, y);
        setSourceRgb(cr, rgbHex(0x23262a));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, cx, top);
    cairo_scale(cr, rTop, 14);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setSourceRgb(cr, rgbHex(0x1e2a30));
    cairo_fill_preserve(cr);
    ink(cr, 2);
    // The mop's grey strands hanging over the rim.
    const ValueNoise noise(0xB5F2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 16; ++i) {
        const double x = 905 + i * 4, len = 20 + noise.hash(i, 1) * 30;
        cairo_move_to(cr, 935, 552);
        cairo_curve_to(cr, x, 556, x - 6, 566, x - 8 + noise.hash(i, 2) * 6, 560 + len);
        setSourceRgb(cr, mixRgb(rgbHex(0x8a8a80), rgbHex(0xc8c4b4), noise.hash(i, 3)));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

void frontStool(cairo_t* cr) {
    for (const double lx : {34.0, 96.0}) {
        cairo_move_to(cr, lx, 600);
        cairo_line_to(cr, lx + (lx < 60 ? -14 : 14), 720);
        setSourceRgb(cr, pal::kWoodDark);
        cairo_set_line_width(cr, 12);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 66, 596);
    cairo_scale(cr, 62, 16);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillWood(cr, 4, 580, 124, 32, 0xB5F3, pal::kWoodDark, pal::kWood);
    ink(cr, 2);
}

// The candle flames and the embers breathing: each flame stretches and
// leans a little on its own beat, the coals' glow swells and fades.
constexpr int kFlickerLoop = 2400;

bool writeFlames(const std::string& folder, const std::string& fileName) {
    SurfacePtr flameSprite = makeSurface(16, 28);
    {
        ContextPtr cr = makeContext(flameSprite.get());
        flame(cr.get(), 8, 27, 26);
    }
    SurfacePtr emberSprite = makeSurface(160, 48);
    {
        ContextPtr cr = makeContext(emberSprite.get());
        cairo_save(cr.get());
        cairo_translate(cr.get(), 80, 30);
        cairo_scale(cr.get(), 1, 0.3);
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 78);
        addStop(g, 0, rgbHex(0xffa040), 0.55);
        addStop(g, 0.5, rgbHex(0xe05a20), 0.25);
        addStop(g, 1, rgbHex(0xb03010), 0);
        cairo_set_source(cr.get(), g);
        cairo_arc(cr.get(), 0, 0, 78, 0, 2 * M_PI);
        cairo_fill(cr.get());
        cairo_pattern_destroy(g);
        cairo_restore(cr.get());
    }
    if (!writePng(flameSprite.get(), folder + "Flame.png") || !writePng(emberSprite.get(), folder + "Embers.png"))
        return false;

    TiXmlDocument doc;
    startXmlDocument(doc);
    TiXmlElement scene("Scene");
    scene.SetAttribute("name", "AnchorFlames");
    scene.SetAttribute("loop", 1);
    scene.SetAttribute("length", kFlickerLoop);
    TiXmlElement screen("Screen");
    screen.SetAttribute("Width", kSceneWidth);
    screen.SetAttribute("Height", kPlayBottom);
    scene.InsertEndChild(screen);
    const ValueNoise noise(0xB5A0);
    auto keyFrames = [&](TiXmlElement& object, int steps, auto place) {
        for (int i = 0; i <= steps; ++i) {
            TiXmlElement key("KeyFrame");
            key.SetAttribute("TimeStamp", kFlickerLoop * i / steps);
            key.SetAttribute("TypeInterpolator", 0);
            key.SetAttribute("Type", 0);
            key.SetAttribute("z", 1);
            key.SetAttribute("Red", 255);
            key.SetAttribute("Green", 255);
            key.SetAttribute("Blue", 255);
            // The last key repeats the first so the loop has no seam.
            place(key, i == steps ? 0 : i);
            object.InsertEndChild(key);
        }
    };
    int n = 0;
    for (const CandleSpot& c : kCandles) {
        TiXmlElement object("Object");
        object.SetAttribute("file", "Flame.png");
        object.SetAttribute("type", 0);
        const double base = c.size / 26.0;
        keyFrames(object, 8, [&](TiXmlElement& key, int i) {
            const double stretch = base * (0.85 + 0.35 * noise.hash(n, i));
            char number[32];
            // The sprite scales about its middle: keep the flame's foot on the wick.
            std::snprintf(number, sizeof number, "%.1f", c.x - 8);
            key.SetAttribute("x", number);
            std::snprintf(number, sizeof number, "%.1f", c.y - 14 - 14 * stretch);
            key.SetAttribute("y", number);
            key.SetAttribute("ScaleX", int(base * (90 + 20 * noise.hash(n, i + 20))));
            key.SetAttribute("ScaleY", int(stretch * 100));
            key.SetAttribute("Angle", int((noise.hash(n, i + 40) - 0.5) * 14));
            key.SetAttribute("Alpha", int(200 + 55 * noise.hash(n, i + 60)));
        });
        scene.InsertEndChild(object);
        ++n;
    }
    TiXmlElement embers("Object");
    embers.SetAttribute("file", "Embers.png");
    embers.SetAttribute("type", 0);
    keyFrames(embers, 6, [&](TiXmlElement& key, int i) {
        key.SetAttribute("x", int(kHearthX + kHearthW / 2 - 80));
        key.SetAttribute("y", int(kBackFloor - 34));
        key.SetAttribute("ScaleX", 100);
        key.SetAttribute("ScaleY", 100);
        key.SetAttribute("Angle", 0);
        key.SetAttribute("Alpha", int(90 + 165 * noise.hash(99, i)));
    });
    scene.InsertEndChild(embers);
    doc.InsertEndChild(scene);
    return writeXml(doc, folder + fileName);
}

}  // namespace

const ScenePlan& anchorAfterHoursScene() {
    static const ScenePlan plan = {
        5, "05_AnchorAfterHours", rgbHex(0xb8a892), paintAnchorAfterHours,
        {
            {"CORK", "cork", 372, 452, 30, 20, 0.9},
            {"CORK", "cork", 44, 486, 32, -30, 0.8},
            {"CORK", "cork", 560, 566, 32, 60, 0.9},
            {"CORK", "cork", 300, 590, 30, -15, 1.0},
            {"CORK", "cork", 650, 258, 28, 90, 0.8},
            {"COIN", "coin", 420, 590, 24, 0, 0.9},
            {"COIN", "coin", 612, 486, 24, 0, 1.0},
            {"COIN", "coin", 176, 548, 24, 0, 1.0},
            {"COIN", "coin", 962, 300, 22, 0, 0.8},
            {"PLAYING_CARD", "playing_card", 262, 452, 28, 30, 0.9},
            {"PLAYING_CARD", "playing_card", 740, 520, 30, -20, 1.0},
            {"PLAYING_CARD", "playing_card", 40, 530, 28, 50, 0.9},
            {"PLAYING_CARD", "playing_card", 860, 566, 30, 20, 0.9},
            {"CORKSCREW", "corkscrew", 640, 342, 40, 60, 0.9},
            {"CORKSCREW", "corkscrew", 240, 166, 40, -70, 0.9},
            {"DICE_CUP", "dice_cup", 100, 552, 40, 0, 1.0},
            {"DICE_CUP", "dice_cup", 890, 330, 36, -10, 0.8},
            {"TALLY_STICK", "tally_stick", 84, 258, 56, 80, 0.8},
            {"TALLY_STICK", "tally_stick", 720, 186, 50, -5, 0.8},
            {"TOBACCO_POUCH", "tobacco_pouch", 262, 554, 40, -10, 1.0},
            {"TOBACCO_POUCH", "tobacco_pouch", 530, 336, 36, 10, 0.9},
            {"CANDLE_SNUFFER", "candle_snuffer", 320, 166, 44, -20, 0.9},
            {"CANDLE_SNUFFER", "candle_snuffer", 770, 470, 44, 30, 0.9},
            {"MONEY_BOX", "money_box", 740, 332, 42, 0, 0.9},
            {"MONEY_BOX", "money_box", 566, 254, 38, 0, 0.8},
            {"GLOVE", "glove", 470, 540, 40, 30, 0.9},
            {"GLOVE", "glove", 34, 458, 38, -20, 0.8},
            {"THIMBLE", "thimble", 140, 446, 30, 0, 0.85},
            {"THIMBLE", "thimble", 862, 184, 30, 0, 0.8},
            {"KEY", "key", 452, 424, 38, 0, 0.9},
            {"KEY", "key", 990, 420, 38, -60, 0.8},
            {"WHISTLE", "whistle", 600, 184, 34, 10, 0.8},
            {"WHISTLE", "whistle", 380, 520, 34, -20, 0.9},
            {"SPECTACLES", "spectacles", 520, 454, 34, -10, 0.9},
            {"SPECTACLES", "spectacles", 200, 520, 32, 15, 1.0},
        },
        {
            {nullptr, "hint_token", 160, 600, 34, 0, 1.0},
            {nullptr, "hint_token", 900, 240, 34, 0, 1.0},
        },
        {{"bucket", frontBucket}, {"stool", frontStool}},
        {{"CORK", 3}, {"COIN", 2}, {"PLAYING_CARD", 2}, {"CORKSCREW", 1}, {"DICE_CUP", 1}, {"TALLY_STICK", 1},
         {"TOBACCO_POUCH", 1}, {"CANDLE_SNUFFER", 1}, {"MONEY_BOX", 1}, {"GLOVE", 1}, {"THIMBLE", 1}, {"KEY", 1},
         {"WHISTLE", 1}, {"SPECTACLES", 1}},
        {{"Flames.xml", 0, 0, writeFlames}},
    };
    return plan;
}

}  // namespace scenes
