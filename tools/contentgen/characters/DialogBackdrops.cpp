#include "tools/contentgen/characters/DialogBackdrops.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "tools/contentgen/art/Noise.h"
#include "tools/contentgen/art/Palette.h"
#include "tools/contentgen/core/CairoHandles.h"
#include "tools/contentgen/core/Files.h"
#include "tools/contentgen/recipes/ArtKit.h"
#include "tools/contentgen/recipes/Motifs.h"
#include "tools/contentgen/writers/JpegWriter.h"

namespace pal = palette;

namespace {

constexpr int kW = 1024, kH = 768;

void verticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    addStop(p, 0, top);
    addStop(p, 1, bottom);
    cairo_rectangle(cr, 0, y0, kW, y1 - y0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void glow(cairo_t* cr, double x, double y, double r, Rgb colour, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    addStop(p, 0, colour, alpha);
    addStop(p, 1, colour, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// Soft horizontal banks of fog drifting across the picture.
void fog(cairo_t* cr, uint32_t seed, double y0, double y1, double alpha) {
    const ValueNoise noise(seed);
    for (int i = 0; i < 18; ++i) {
        const double cx = kW * noise.hash(i, 3), cy = y0 + (y1 - y0) * noise.hash(i, 4);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 4, 1);
        glow(cr, 0, 0, 40 + 50 * noise.hash(i, 5), rgbHex(0xd9d6cf), alpha);
        cairo_restore(cr);
    }
}

void inkLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width, double alpha = 1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setSourceRgb(cr, pal::kInk, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void docks(cairo_t* cr) {
    verticalGradient(cr, 0, 420, rgbHex(0x7d8a94), rgbHex(0xb9b4a6));
    verticalGradient(cr, 420, kH, mixRgb(pal::kSlateBlue, pal::kInk, 0.3), mixRgb(pal::kSlateBlue, pal::kInk, 0.6));
    // Ships at their moorings, masts fading into the fog the further they are.
    const ValueNoise noise(0xD0C5u);
    for (int s = 0; s < 5; ++s) {
        const double x = 80 + s * 200 + 40 * noise.hash(s, 1), alpha = 0.35;
        const double base = 400 + 6 * s;
        cairo_move_to(cr, x - 90, base);
        cairo_line_to(cr, x + 90, base);
        cairo_line_to(cr, x + 70, base + 34);
        cairo_line_to(cr, x - 74, base + 34);
        cairo_close_path(cr);
        setSourceRgb(cr, mixRgb(pal::kInkSoft, rgbHex(0x9aa0a0), 0.3 + 0.1 * (s % 2)));
        cairo_fill(cr);
        for (int m = -1; m <= 1; m += 2) {
            inkLine(cr, x + m * 34, base, x + m * 34, base - 260 + 30 * noise.hash(s, m + 2), 4, 0.7 - alpha * 0.3);
            for (int yard = 0; yard < 3; ++yard) {
                const double yy = base - 220 + yard * 60;
                inkLine(cr, x + m * 34 - 40 + yard * 8, yy, x + m * 34 + 40 - yard * 8, yy, 2.5, 0.5);
            }
        }
        inkLine(cr, x - 34, base - 240, x + 110, base, 1, 0.35);
    }
    fog(cr, 0xF06u, 180, 460, 0.35);
    // The quay: planks in the foreground, bollards, a gas lamp.
    verticalGradient(cr, 470, kH, mixRgb(pal::kWood, pal::kInk, 0.3), pal::kWoodDark);
    for (int i = 0; i < 14; ++i) inkLine(cr, 0, 480 + i * 22.0 + i * i * 0.8, kW, 480 + i * 22.0 + i * i * 0.8, 1.5, 0.5);
    for (double x : {620.0, 960.0}) {
        cairo_rectangle(cr, x, 470, 36, 70);
        setSourceRgb(cr, pal::kInk);
        cairo_fill(cr);
        cairo_arc(cr, x + 18, 470, 22, M_PI, 2 * M_PI);
        cairo_fill(cr);
    }
    inkLine(cr, 600, 560, 600, 180, 7);
    cairo_rectangle(cr, 582, 150, 36, 40);
    setSourceRgb(cr, pal::kCandle, 0.9);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    glow(cr, 600, 170, 160, pal::kCandleGlow, 0.35);
    fog(cr, 0xF07u, 380, 560, 0.25);
}

// The Anchor's bar: shelves of bottles behind the counter. After closing the
// lamps are out: candlelight alone, the glasses upturned on the counter and a
// chair standing legs up on it.
void bar(cairo_t* cr, bool afterClosing) {
    paintGround(cr, Ground::DarkStudy, 0x9B1Cu, kW, kH);
    const Rgb liquids[] = {pal::kBottleGreen, pal::kOxblood, pal::kBrass, pal::kSlateBlue, pal::kSepiaLight};
    for (int shelf = 0; shelf < 3; ++shelf) {
        const double y = 90 + shelf * 130;
        cairo_rectangle(cr, 60, y + 100, 904, 14);
        setSourceRgb(cr, pal::kWoodLight);
        cairo_fill_preserve(cr);
        setSourceRgb(cr, pal::kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (int b = 0; b < 14; ++b) {
            const double bx = 80 + b * 62 + (shelf * 17 % 23), bh = 70 + (b * 13 + shelf * 7) % 30;
            motif::bottle(cr, bx, y + 100 - bh, 34, bh, liquids[(b + shelf) % 5]);
        }
    }
    cairo_rectangle(cr, 0, 470, kW, 120);
    setSourceRgb(cr, pal::kWood);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 462, kW, 16);
    setSourceRgb(cr, pal::kWoodLight);
    cairo_fill(cr);
    inkLine(cr, 0, 478, kW, 478, 2);
    if (!afterClosing) {
        glow(cr, 512, 60, 420, pal::kCandleGlow, 0.28);
        glow(cr, 860, 300, 200, pal::kCandle, 0.18);
        return;
    }
    // Glasses turned down to drain along the counter.
    for (int g = 0; g < 7; ++g) {
        const double x = 330 + g * 48;
        cairo_move_to(cr, x, 462);
        cairo_line_to(cr, x + 4, 420);
        cairo_line_to(cr, x + 30, 420);
        cairo_line_to(cr, x + 34, 462);
        cairo_close_path(cr);
        setSourceRgb(cr, pal::kPaper, 0.35);
        cairo_fill_preserve(cr);
        setSourceRgb(cr, pal::kInk, 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // A chair upside down on the counter, its legs in the air.
    cairo_rectangle(cr, 720, 430, 120, 22);
    setSourceRgb(cr, pal::kWoodDark);
    cairo_fill(cr);
    for (double x : {728.0, 822.0}) {
        cairo_rectangle(cr, x, 300, 10, 130);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 722, 452, 116, 10);
    cairo_fill(cr);
    // Night: the room sinks into the dark; one candle on the counter.
    cairo_rectangle(cr, 0, 0, kW, kH);
    setSourceRgb(cr, rgbHex(0x0b0d18), 0.55);
    cairo_fill(cr);
    cairo_rectangle(cr, 246, 404, 16, 58);
    setSourceRgb(cr, pal::kPaper);
    cairo_fill(cr);
    glow(cr, 254, 396, 320, pal::kCandleGlow, 0.42);
    glow(cr, 254, 396, 26, pal::kCandle, 0.95);
}

void pub(cairo_t* cr) { bar(cr, false); }
void pubAfterClosing(cairo_t* cr) { bar(cr, true); }

// The harbourmaster's office in the harbour house: a window on the foggy quay,
// the chart of the bay, pigeonholes of papers and the desk lamp.
void harbourOffice(cairo_t* cr) {
    paintGround(cr, Ground::DarkStudy, 0x0FF1u, kW, kH);
    // The window: masts in the fog beyond.
    cairo_rectangle(cr, 640, 70, 300, 330);
    setSourceRgb(cr, rgbHex(0x8f9aa0));
    cairo_fill(cr);
    for (int m = 0; m < 3; ++m) inkLine(cr, 700 + m * 90, 400, 708 + m * 90, 110 + 30 * m, 4, 0.45);
    fog(cr, 0xF0Au, 120, 380, 0.3);
    inkLine(cr, 790, 70, 790, 400, 8);
    inkLine(cr, 640, 235, 940, 235, 8);
    cairo_rectangle(cr, 640, 70, 300, 330);
    setSourceRgb(cr, pal::kWoodDark);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    // The chart of the bay, pinned to the panelling.
    cairo_rectangle(cr, 300, 90, 280, 200);
    setSourceRgb(cr, pal::kBrassDark);
    cairo_fill(cr);
    motif::townMap(cr, 308, 98, 264, 184, 0x0FF2u);
    // Pigeonholes of rolled papers on the left.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            const double x = 40 + col * 72, y = 80 + row * 80;
            cairo_rectangle(cr, x, y, 66, 74);
            setSourceRgb(cr, pal::kWoodDark);
            cairo_fill_preserve(cr);
            setSourceRgb(cr, pal::kInk);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            for (int r = 0; r < 2 + (row + col) % 2; ++r) {
                cairo_arc(cr, x + 16 + r * 18, y + 56, 9, 0, 2 * M_PI);
                setSourceRgb(cr, pal::kPaper, 0.9);
                cairo_fill(cr);
            }
        }
    // The desk along the bottom and its brass lamp.
    cairo_rectangle(cr, 0, 470, kW, 120);
    setSourceRgb(cr, pal::kWood);
    cairo_fill(cr);
    inkLine(cr, 0, 472, kW, 472, 3);
    cairo_move_to(cr, 520, 470);
    cairo_line_to(cr, 530, 400);
    cairo_line_to(cr, 550, 400);
    cairo_line_to(cr, 560, 470);
    cairo_close_path(cr);
    setSourceRgb(cr, pal::kBrass);
    cairo_fill(cr);
    glow(cr, 540, 380, 240, pal::kCandleGlow, 0.35);
    glow(cr, 540, 380, 24, pal::kCandle, 0.9);
}

// The old boathouse: stone walls, the sea doors open on grey water and the
// lighthouse beyond, a boat on trestles in the gloom.
void boathouse(cairo_t* cr) {
    paintGround(cr, Ground::DarkStudy, 0xB0A7u, kW, kH);
    // The sea doors: grey morning water and the lighthouse on its rock.
    cairo_rectangle(cr, 560, 60, 380, 400);
    setSourceRgb(cr, rgbHex(0x9aa6a8));
    cairo_fill(cr);
    verticalGradient(cr, 300, 460, mixRgb(pal::kSlateBlue, rgbHex(0x9aa6a8), 0.4), pal::kSlateBlue);
    cairo_rectangle(cr, 826, 120, 26, 150);
    setSourceRgb(cr, pal::kPaper);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    glow(cr, 839, 112, 70, pal::kCandle, 0.55);
    fog(cr, 0xF0Bu, 200, 320, 0.25);
    for (double x : {560.0, 940.0}) inkLine(cr, x, 60, x, 470, 18);
    inkLine(cr, 550, 60, 950, 60, 22);
    // The boat on its trestles, keel towards us.
    cairo_move_to(cr, 80, 360);
    cairo_curve_to(cr, 200, 440, 380, 440, 500, 360);
    cairo_line_to(cr, 470, 330);
    cairo_line_to(cr, 110, 330);
    cairo_close_path(cr);
    setSourceRgb(cr, mixRgb(pal::kWood, pal::kBottleGreen, 0.3));
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (double x : {150.0, 420.0}) inkLine(cr, x, 400, x - 30 + (x > 300 ? 60 : 0), 470, 6);
    // The slipway's planks.
    verticalGradient(cr, 470, kH, mixRgb(pal::kWoodDark, pal::kInk, 0.2), pal::kInk);
    for (int i = 0; i < 10; ++i) inkLine(cr, 0, 480 + i * 10.0 + i * i * 1.2, kW, 480 + i * 10.0 + i * i * 1.2, 1.2, 0.4);
}

// Caleb Rusk's shop: the board of hooks hung with keys and tags, drawers of
// nails, lamps and kettles from the beams, the counter and its vice.
void ironmonger(cairo_t* cr) {
    paintGround(cr, Ground::DarkStudy, 0x1C07u, kW, kH);
    // The key board: rows of hooks, each with a key and a round card tag.
    cairo_rectangle(cr, 90, 90, 420, 300);
    setSourceRgb(cr, pal::kWood);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 7; ++col) {
            const double x = 120 + col * 56, y = 110 + row * 70;
            inkLine(cr, x, y, x, y + 14, 2);
            cairo_rectangle(cr, x - 3, y + 14, 6, 26);
            setSourceRgb(cr, pal::kBrass);
            cairo_fill(cr);
            cairo_arc(cr, x + 14, y + 44, 9, 0, 2 * M_PI);
            setSourceRgb(cr, pal::kPaper);
            cairo_fill_preserve(cr);
            setSourceRgb(cr, pal::kInk);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    // Drawers with brass label plates on the right.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 4; ++col) {
            const double x = 600 + col * 94, y = 90 + row * 60;
            cairo_rectangle(cr, x, y, 88, 54);
            setSourceRgb(cr, pal::kWoodDark);
            cairo_fill_preserve(cr);
            setSourceRgb(cr, pal::kInk);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            cairo_rectangle(cr, x + 30, y + 12, 28, 12);
            setSourceRgb(cr, pal::kBrass);
            cairo_fill(cr);
        }
    // Lamps and a kettle hanging from the beam.
    inkLine(cr, 0, 40, kW, 40, 16);
    for (double x : {540.0, 700.0, 860.0}) inkLine(cr, x, 40, x, 70, 2);
    motif::bottle(cr, 690, 60, 20, 36, pal::kBrass);
    glow(cr, 540, 80, 200, pal::kCandleGlow, 0.35);
    glow(cr, 540, 80, 20, pal::kCandle, 0.9);
    // The counter.
    cairo_rectangle(cr, 0, 460, kW, 130);
    setSourceRgb(cr, pal::kWood);
    cairo_fill(cr);
    inkLine(cr, 0, 462, kW, 462, 3);
    cairo_rectangle(cr, 760, 400, 90, 60);
    setSourceRgb(cr, pal::kInkSoft);
    cairo_fill(cr);
}

// The quay at night: gas lamps in pools of light, a steamer's portholes, the
// Kestrel office's lit window on Pier Four.
void docksNight(cairo_t* cr) {
    verticalGradient(cr, 0, 420, rgbHex(0x141a2a), rgbHex(0x2a3040));
    verticalGradient(cr, 420, kH, rgbHex(0x10141e), rgbHex(0x06080c));
    const ValueNoise noise(0xD0C6u);
    for (int i = 0; i < 60; ++i) {
        cairo_arc(cr, kW * noise.hash(i, 1), 220 * noise.hash(i, 2), 1.2, 0, 2 * M_PI);
        setSourceRgb(cr, pal::kPaper, 0.6);
        cairo_fill(cr);
    }
    // The steamer's hull along the quay, its portholes lit.
    cairo_rectangle(cr, 40, 300, 560, 110);
    setSourceRgb(cr, rgbHex(0x0c0e14));
    cairo_fill(cr);
    inkLine(cr, 200, 300, 200, 120, 6);
    inkLine(cr, 420, 300, 420, 140, 6);
    for (int p = 0; p < 9; ++p) {
        cairo_arc(cr, 80 + p * 58, 340, 7, 0, 2 * M_PI);
        setSourceRgb(cr, pal::kCandle, 0.9);
        cairo_fill(cr);
    }
    // The Kestrel office: a shed on the pier with one lit window.
    cairo_rectangle(cr, 680, 250, 240, 170);
    setSourceRgb(cr, rgbHex(0x1a1c24));
    cairo_fill(cr);
    cairo_rectangle(cr, 740, 300, 70, 60);
    setSourceRgb(cr, pal::kCandle, 0.85);
    cairo_fill(cr);
    glow(cr, 775, 330, 150, pal::kCandleGlow, 0.3);
    // The planks, wet and shining, and a gas lamp.
    verticalGradient(cr, 470, kH, rgbHex(0x2a2018), rgbHex(0x0c0a08));
    for (int i = 0; i < 14; ++i) inkLine(cr, 0, 480 + i * 22.0 + i * i * 0.8, kW, 480 + i * 22.0 + i * i * 0.8, 1.5, 0.6);
    inkLine(cr, 600, 560, 600, 180, 7);
    cairo_rectangle(cr, 582, 150, 36, 40);
    setSourceRgb(cr, pal::kCandle, 0.95);
    cairo_fill(cr);
    glow(cr, 600, 170, 260, pal::kCandleGlow, 0.45);
    glow(cr, 600, 560, 160, pal::kCandleGlow, 0.2);
    fog(cr, 0xF0Cu, 380, 560, 0.12);
}

// The Kestrel Line's counting room at night: the clerk's high desk, the board
// of sailings, the strongroom door and the crest on the frosted glass.
void kestrelOffice(cairo_t* cr) {
    paintGround(cr, Ground::DarkStudy, 0x4E57u, kW, kH);
    // The board of sailings.
    cairo_rectangle(cr, 80, 80, 360, 240);
    setSourceRgb(cr, rgbHex(0x24302a));
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kWoodDark);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    for (int r = 0; r < 6; ++r) inkLine(cr, 100, 110 + r * 34, 300 + 30 * ((r * 7) % 3), 110 + r * 34, 3);
    cairo_set_source_rgba(cr, 0.9, 0.9, 0.85, 0.6);
    for (int r = 0; r < 6; ++r) {
        cairo_move_to(cr, 104, 104 + r * 34);
        cairo_line_to(cr, 250 + 40 * ((r * 5) % 3), 104 + r * 34);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // The strongroom door: squat iron, rivets round its edge.
    cairo_rectangle(cr, 520, 110, 200, 300);
    setSourceRgb(cr, rgbHex(0x3a3c40));
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int i = 0; i < 10; ++i)
        for (double x : {534.0, 706.0}) {
            cairo_arc(cr, x, 126 + i * 28, 4, 0, 2 * M_PI);
            setSourceRgb(cr, pal::kInkSoft);
            cairo_fill(cr);
        }
    cairo_arc(cr, 620, 260, 30, 0, 2 * M_PI);
    setSourceRgb(cr, pal::kBrassDark);
    cairo_fill(cr);
    // The door to the pier: frosted glass with the kestrel crest.
    cairo_rectangle(cr, 790, 90, 170, 320);
    setSourceRgb(cr, rgbHex(0xb8c0c0));
    cairo_fill(cr);
    cairo_move_to(cr, 835, 210);
    cairo_curve_to(cr, 855, 230, 865, 232, 875, 220);
    cairo_curve_to(cr, 885, 232, 895, 230, 915, 210);
    cairo_line_to(cr, 875, 250);
    cairo_close_path(cr);
    setSourceRgb(cr, pal::kBrass);
    cairo_fill(cr);
    // The clerk's desk and its lamp.
    cairo_rectangle(cr, 0, 470, kW, 120);
    setSourceRgb(cr, pal::kWood);
    cairo_fill(cr);
    inkLine(cr, 0, 472, kW, 472, 3);
    glow(cr, 300, 400, 260, pal::kCandleGlow, 0.4);
    glow(cr, 300, 400, 24, pal::kCandle, 0.9);
}

void shore(cairo_t* cr) {
    verticalGradient(cr, 0, 330, rgbHex(0x8e9a9c), rgbHex(0xcfc6b0));
    verticalGradient(cr, 330, 470, mixRgb(pal::kSlateBlue, rgbHex(0x8e9a9c), 0.4), pal::kSlateBlue);
    // The lighthouse on its headland.
    cairo_move_to(cr, 700, 335);
    cairo_curve_to(cr, 780, 260, 900, 250, kW, 240);
    cairo_line_to(cr, kW, 335);
    cairo_close_path(cr);
    setSourceRgb(cr, mixRgb(pal::kBottleGreen, pal::kInk, 0.4));
    cairo_fill(cr);
    cairo_rectangle(cr, 880, 150, 24, 100);
    setSourceRgb(cr, pal::kPaper);
    cairo_fill_preserve(cr);
    setSourceRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    glow(cr, 892, 145, 60, pal::kCandle, 0.6);
    const ValueNoise noise(0x5A0Du);
    for (int i = 0; i < 60; ++i) {
        const double x = kW * noise.hash(i, 1), y = 350 + 110 * noise.hash(i, 2);
        inkLine(cr, x, y, x + 30, y, 1.2, 0.25);
    }
    // Wet sand with the tide line, rocks and weed.
    verticalGradient(cr, 460, kH, rgbHex(0xa89070), rgbHex(0x6b5a44));
    cairo_move_to(cr, 0, 470);
    for (int x = 0; x <= kW; x += 32) cairo_line_to(cr, x, 466 + 8 * std::sin(x * 0.02));
    setSourceRgb(cr, pal::kPaper, 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int r = 0; r < 6; ++r) {
        const double x = 60 + r * 180 + 40 * noise.hash(r, 7), y = 500 + 40 * noise.hash(r, 8);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1.6, 1);
        cairo_arc(cr, 0, 0, 30 + 20 * noise.hash(r, 9), M_PI, 2 * M_PI);
        cairo_restore(cr);
        cairo_close_path(cr);
        setSourceRgb(cr, mixRgb(pal::kInkSoft, rgbHex(0x6f6a60), 0.5));
        cairo_fill_preserve(cr);
        setSourceRgb(cr, pal::kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    fog(cr, 0xF08u, 200, 420, 0.3);
}

void study(cairo_t* cr) {
    paintGround(cr, Ground::DarkStudy, 0x57D1u, kW, kH);
    // The harbour picture over the mantel, and a window of night fog.
    cairo_rectangle(cr, 318, 76, 388, 268);
    setSourceRgb(cr, pal::kBrassDark);
    cairo_fill(cr);
    motif::harbourPicture(cr, 330, 88, 364, 244, 0x57D2u, true);
    cairo_rectangle(cr, 60, 60, 180, 300);
    setSourceRgb(cr, rgbHex(0x2a3440));
    cairo_fill(cr);
    fog(cr, 0xF09u, 120, 320, 0.2);
    inkLine(cr, 150, 60, 150, 360, 6);
    inkLine(cr, 60, 210, 240, 210, 6);
    cairo_rectangle(cr, 60, 60, 180, 300);
    setSourceRgb(cr, pal::kWoodDark);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    // A candle on the desk.
    cairo_rectangle(cr, 0, 480, kW, 110);
    setSourceRgb(cr, pal::kWood);
    cairo_fill(cr);
    cairo_rectangle(cr, 880, 380, 22, 100);
    setSourceRgb(cr, pal::kPaper);
    cairo_fill(cr);
    glow(cr, 891, 370, 200, pal::kCandleGlow, 0.4);
    glow(cr, 891, 370, 30, pal::kCandle, 0.9);
}

void panel(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, kPanelX, kPanelY);
    const PictureRecipe paper = paperPanel(kPanelW, kPanelH, 0xD1A1u);
    paper.draw(cr, kPanelW, kPanelH);
    cairo_restore(cr);
}

}  // namespace

bool writeDialogBackdrops(const std::string& contentRoot) {
    struct Place {
        const char* file;
        void (*paint)(cairo_t*);
    };
    const Place places[] = {{"Docks.jpg", docks},         {"Pub.jpg", pub},     {"PubAfterClosing.jpg", pubAfterClosing},
                           {"HarbourOffice.jpg", harbourOffice}, {"Shore.jpg", shore}, {"Study.jpg", study},
                           {"Boathouse.jpg", boathouse}, {"Ironmonger.jpg", ironmonger}, {"DocksNight.jpg", docksNight},
                           {"KestrelOffice.jpg", kestrelOffice}};
    if (!makeDirectories(contentRoot + "/images/dialogs")) return false;
    for (const Place& place : places) {
        SurfacePtr surface = makeSurface(kW, kH);
        {
            ContextPtr cr = makeContext(surface.get());
            place.paint(cr.get());
            // Darker edges draw the eye to the people and their words.
            cairo_pattern_t* vignette = cairo_pattern_create_radial(512, 330, 200, 512, 384, 700);
            cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
            cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.55);
            cairo_set_source(cr.get(), vignette);
            cairo_paint(cr.get());
            cairo_pattern_destroy(vignette);
            panel(cr.get());
        }
        cairo_surface_flush(surface.get());
        const std::string path = contentRoot + "/images/dialogs/" + place.file;
        if (!writeJpeg(surface.get(), path, 88)) {
            std::printf("contentgen: writing %s failed\n", path.c_str());
            return false;
        }
    }
    return true;
}
