/*
 * Paints the shore landscape for a given ShoreDay onto a cairo context in scene pixels, and writes
 * a looping gull animation as a sprite PNG plus an XML scene. A scene calls the layer functions
 * back to front: sky and sea, headland, fog, beach (which adds the exposed flats when tideOut is
 * positive), rocks, wreck, then props such as driftwood, standing gulls and the buoy. tideY gives
 * a fixed high-water curve and waterEdge lifts it by tideOut, so the wet sand, foam, flats and
 * sheen follow one wavy line. Scattered detail is placed with ValueNoise hashes keyed by a fixed
 * seed, an index and a channel number, not by a running random stream. Most shapes are filled with
 * cairo_fill_preserve so the same path is still current when ink is called.
 */
#include "tools/contentgen/scenes/ShoreLandscape.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/contentgen/art/Noise.h"
#include "tools/contentgen/core/CairoHandles.h"
#include "tools/contentgen/scenes/SceneKit.h"
#include "tools/contentgen/scenes/ScenePieces.h"
#include "tools/contentgen/writers/PngWriter.h"
#include "tools/contentgen/writers/XmlWriter.h"

namespace scenes::shore {

namespace {

namespace pal = palette;

// Both sand tones are used across layers: wet sand fills below the water edge, and the dry band's
// gradient and the flats' bars are mixed from the two.
const Rgb kSand = rgbHex(0xc2a77c);
const Rgb kWetSand = rgbHex(0x8a7658);

// What the ebb lays bare between the water and the high-water mark: ribbed
// sand bars catching the light and pools holding the sky.
void exposedFlats(cairo_t* cr, const ShoreDay& day) {
    // Only reached from beach when tideOut > 0. Nine ellipses land between the edge and the
    // high-water mark: y = 382 - tideOut + hash*(tideOut + 10), so with tideOut 60, y spans
    // 322..392. d scales size with distance below the horizon: at y 322, d is about 0.35 and h
    // about 7.5; at y 392, d is about 0.81 and h about 12.1.
    const ValueNoise noise(0x5E22);
    for (int i = 0; i < 9; ++i) {
        const double x = noise.hash(i, 1) * kSceneWidth, w = 90 + noise.hash(i, 2) * 160;
        const double y = 372 - day.tideOut + 10 + noise.hash(i, 3) * (day.tideOut + 10);
        const double d = (y - kHorizon) / 150, h = 4 + d * 10;
        // The ellipse path is built under the scale, then restore returns to unscaled space while
        // keeping the path, because cairo does not save the path with the state; this way the fill
        // and the stroke widths are not squashed.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, w / 2, h);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        // i % 3 picks the kind: indices 0, 3 and 6 become sand bars and the other six become
        // pools.
        const bool pool = i % 3 != 0;
        if (pool) {
            // The vertical gradient runs from a darkened sea tone at the ellipse's top to a sky
            // mix at its bottom, so the pool reads as reflecting sky.
            cairo_pattern_t* g = cairo_pattern_create_linear(0, y - h, 0, y + h);
            addStop(g, 0, scaleRgb(day.sea, 0.9));
            addStop(g, 1, mixRgb(day.skyLow, day.skyHigh, 0.4));
            cairo_set_source(cr, g);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(g);
            ink(cr, 1, 0.5);
            // The sky's light lying on the still water.
            cairo_move_to(cr, x - w * 0.3, y + h * 0.2);
            cairo_line_to(cr, x + w * 0.2, y + h * 0.2);
            setSourceRgb(cr, day.skyLow, 0.8);
            // The highlight thickens with d, so pools nearer the viewer get a heavier streak.
            cairo_set_line_width(cr, 1.5 + d);
            cairo_stroke(cr);
        } else {
            setSourceRgb(cr, mixRgb(kWetSand, kSand, 0.55));
            cairo_fill(cr);
            // Six S-shaped ribs are spaced w*0.16 apart from x - 0.4w to x + 0.4w, each spanning
            // ±0.6h vertically. They pile up into one path that a single stroke draws.
            for (int r = 0; r < 6; ++r) {
                const double rx = x - w * 0.4 + r * w * 0.16;
                cairo_move_to(cr, rx, y - h * 0.6);
                cairo_curve_to(cr, rx + 4, y - h * 0.2, rx - 4, y + h * 0.2, rx + 2, y + h * 0.6);
            }
            setSourceRgb(cr, scaleRgb(kWetSand, 0.8), 0.6);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    }
    // A sheen of water left on the flats near the sea.
    for (int i = 0; i < 120; ++i) {
        // 120 sheen streaks start 4 px below the water edge and reach down to 0.8*tideOut below
        // it, so they spread further as the tide goes out.
        const double x = noise.hash(i, 11) * kSceneWidth;
        const double y = waterEdge(day, x) + 4 + noise.hash(i, 12) * day.tideOut * 0.8;
        cairo_move_to(cr, x, y);
        cairo_rel_line_to(cr, 10 + noise.hash(i, 13) * 30, 0);
        setSourceRgb(cr, day.skyLow, 0.25 + noise.hash(i, 14) * 0.3);
        cairo_set_line_width(cr, 1 + noise.hash(i, 15));
        cairo_stroke(cr);
    }
}

}  // namespace

// The base line sits at 372 with two sine ripples added, so it stays within 358..386. For example,
// at x = 0 both sines are zero and the mark is at 372.
double tideY(double x) { return 372 + std::sin(x / 140.0) * 10 + std::sin(x / 53.0) * 4; }

// The edge is 30 px above the high-water mark plus a ripple, then raised by tideOut. At x = 0 with
// tideOut 0 it is 372 - 30 = 342; with tideOut 40 it is 302. Larger tideOut moves it up toward the
// horizon at 270.
double waterEdge(const ShoreDay& day, double x) { return tideY(x) - 30 - day.tideOut + std::sin(x / 31.0) * 6; }

void skyAndSea(cairo_t* cr, const ShoreDay& day) {
    // The sky gradient covers only y 0..kHorizon; the sea gradient below begins exactly at
    // kHorizon.
    fillGradient(cr, 0, 0, kSceneWidth, kHorizon, day.skyHigh, day.skyLow);
    // Clouds: layered soft bands.
    const ValueNoise noise(0x5E01);
    // Each cloud is a unit circle scaled to rx by ry and placed at cx in -40..1060 and cy in
    // 20..200. Half of the hash range picks the light colour and the other half the dark one.
    for (int i = 0; i < day.clouds; ++i) {
        const double cx = noise.hash(i, 1) * 1100 - 40, cy = 20 + noise.hash(i, 2) * 180;
        const double rx = 60 + noise.hash(i, 3) * 120, ry = 14 + noise.hash(i, 4) * 22;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        // The pattern is set as the source while the translate and scale are active, and cairo
        // locks a pattern to the user space at that moment. Its unit radius therefore follows the
        // ellipse, and it fades from cloudAlpha at an off-centre core to transparent at the rim.
        cairo_pattern_t* p = cairo_pattern_create_radial(0, -0.3, 0, 0, 0, 1);
        const Rgb c = noise.hash(i, 5) > 0.5 ? day.cloudLight : day.cloudDark;
        addStop(p, 0, c, day.cloudAlpha);
        addStop(p, 1, c, 0);
        cairo_set_source(cr, p);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    }
    // The sea.
    fillGradient(cr, 0, kHorizon, kSceneWidth, 130, mixRgb(day.sea, day.skyLow, 0.35), day.sea);
    // Raising the hash to the power 1.4 pushes values toward zero, so waves crowd near the
    // horizon. For example, a hash of 0.5 gives 0.379, so y is about 318.5 and d about 0.40.
    // Length, arch, alpha and width all grow with d toward the viewer.
    for (int i = 0; i < 420; ++i) {
        const double y = kHorizon + 3 + std::pow(noise.hash(i, 11), 1.4) * 120;
        const double d = (y - kHorizon) / 120;
        const double x = noise.hash(i, 12) * kSceneWidth, len = 8 + d * 50 * noise.hash(i, 13);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len * 0.3, y - 1.5 - d * 2, x + len * 0.7, y - 1.5 - d * 2, x + len, y);
        // About 40% of strokes take the foam colour; the rest are dark troughs.
        const bool foam = noise.hash(i, 14) > 0.6;
        setSourceRgb(cr, foam ? rgbHex(0xe8e6dc) : rgbHex(0x2f3f42), 0.3 + d * 0.3);
        cairo_set_line_width(cr, 0.8 + d * 1.6);
        cairo_stroke(cr);
    }
    // A sail far out.
    cairo_move_to(cr, 300, kHorizon - 2);
    cairo_line_to(cr, 306, kHorizon - 22);
    cairo_line_to(cr, 314, kHorizon - 2);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x8a8578));
    cairo_fill(cr);
}

// The cliff path rises from (660,400) to the right edge at y 186 and is closed down to y 420. Its
// diagonal gradient runs light at the upper left to dark at the lower right.
void headland(cairo_t* cr, const ShoreDay& day) {
    // The cliff, lit from the left.
    cairo_move_to(cr, 660, 400);
    cairo_curve_to(cr, 700, 320, 720, 260, 780, 220);
    cairo_curve_to(cr, 820, 196, 900, 190, 1024, 186);
    cairo_line_to(cr, 1024, 420);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(660, 200, 1024, 420);
    addStop(g, 0, rgbHex(0x8c877a));
    addStop(g, 1, rgbHex(0x3f3c36));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    // clip_preserve limits the brush texture to the cliff and keeps the path. After restore drops
    // the clip, that same path is still current for the outline.
    cairo_clip_preserve(cr);
    brushTexture(cr, 680, 190, 344, 230, rgbHex(0x5c5a50), 0.4, 500, 22, 0x5E10, 0.3);
    cairo_restore(cr);
    ink(cr, 2);
    // Grass along the top.
    cairo_move_to(cr, 770, 226);
    cairo_curve_to(cr, 820, 198, 900, 192, 1024, 188);
    cairo_line_to(cr, 1024, 200);
    cairo_curve_to(cr, 900, 206, 830, 210, 772, 236);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x5b6a3c));
    cairo_fill(cr);
    // The lighthouse: a white tower banded in red.
    const double cx = 900, base = 196, top = 64, halfBase = 28, halfTop = 18;
    cairo_move_to(cr, cx - halfBase, base);
    cairo_line_to(cr, cx - halfTop, top);
    cairo_line_to(cr, cx + halfTop, top);
    cairo_line_to(cr, cx + halfBase, base);
    cairo_close_path(cr);
    cairo_pattern_t* tower = cairo_pattern_create_linear(cx - halfBase, 0, cx + halfBase, 0);
    addStop(tower, 0, rgbHex(0xf4efe2));
    addStop(tower, 0.6, rgbHex(0xd8d2c2));
    addStop(tower, 1, rgbHex(0x8d877a));
    cairo_set_source(cr, tower);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(tower);
    cairo_save(cr);
    // The clip confines the bands to the tower. new_path then clears the trapezoid so the band
    // rectangles start a fresh path.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    for (int band = 0; band < 2; ++band) {
        // The two bands sit at y 88 and y 138, each 26 tall. They are 80 wide, wider than the
        // tower, and the clip trims them to its slanted sides.
        const double y = 88 + band * 50;
        cairo_rectangle(cr, cx - 40, y, 80, 26);
        setSourceRgb(cr, pal::kOxblood, 0.9);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The band fills used up the current path, so the trapezoid is rebuilt here to be outlined
    // over the bands.
    cairo_move_to(cr, cx - halfBase, base);
    cairo_line_to(cr, cx - halfTop, top);
    cairo_line_to(cr, cx + halfTop, top);
    cairo_line_to(cr, cx + halfBase, base);
    cairo_close_path(cr);
    ink(cr, 2);
    // The lantern room is the 22-px box above the tower top. It glows with the candle colour when
    // lampLit; otherwise it is a dull mix of the sky and a dark tone.
    cairo_rectangle(cr, cx - 14, top - 22, 28, 22);
    setSourceRgb(cr, day.lampLit ? pal::kCandle : mixRgb(day.skyLow, rgbHex(0x3a4650), 0.5));
    cairo_fill_preserve(cr);
    ink(cr, 2);
    cairo_move_to(cr, cx - 18, top - 22);
    cairo_line_to(cr, cx, top - 38);
    cairo_line_to(cr, cx + 18, top - 22);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x2b2b2b));
    cairo_fill_preserve(cr);
    ink(cr, 1.5);
    cairo_rectangle(cr, cx - 24, top - 2, 48, 5);
    setSourceRgb(cr, rgbHex(0x2b2b2b));
    cairo_fill(cr);
    if (day.lampLit) {
        // The glow is centred at top - 11, the middle of the 22-px lantern box.
        addGlow(cr, cx, top - 11, 90, pal::kCandle, 0.45);
        // The beam sweeping out to sea.
        cairo_move_to(cr, cx - 10, top - 11);
        // The beam is a wedge from the lantern out to x 480..500. Its horizontal gradient fades
        // from 0.35 alpha at the tower to nothing at x 480.
        cairo_line_to(cr, 480, top - 60);
        cairo_line_to(cr, 500, top + 50);
        cairo_close_path(cr);
        cairo_pattern_t* beam = cairo_pattern_create_linear(cx, 0, 480, 0);
        addStop(beam, 0, pal::kCandle, 0.35);
        addStop(beam, 1, pal::kCandle, 0);
        cairo_set_source(cr, beam);
        cairo_fill(cr);
        cairo_pattern_destroy(beam);
    }
    // Keeper's cottage at its foot.
    cairo_rectangle(cr, 950, 166, 60, 32);
    setSourceRgb(cr, rgbHex(0xe2dccd));
    cairo_fill_preserve(cr);
    ink(cr, 1.5);
    cairo_move_to(cr, 944, 168);
    cairo_line_to(cr, 980, 146);
    cairo_line_to(cr, 1016, 168);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x4a4440));
    cairo_fill_preserve(cr);
    ink(cr, 1.5);
}

void fog(cairo_t* cr, const ShoreDay& day) {
    // The fog is tinted with the day's low sky colour, so it blends into the horizon band.
    fogBank(cr, day.fogTop, day.fogBottom, day.skyLow, day.fogDensity, 0x5E60);
}

// Draw order matters: wet sand first, then the flats and foam on it, then the dry band that covers
// everything below the high-water mark, then the texture, wrack, pebbles and footprints on top.
void beach(cairo_t* cr, const ShoreDay& day) {
    // Wet sand up to the water's edge, dry sand above the high-water mark in the foreground.
    cairo_move_to(cr, 0, kHorizon + 100);
    // Each vertex follows waterEdge every 8 px; the path then closes around the bottom corners,
    // filling everything below the edge.
    for (int x = 0; x <= kSceneWidth; x += 8) cairo_line_to(cr, x, waterEdge(day, x));
    cairo_line_to(cr, kSceneWidth, kSceneHeight);
    cairo_line_to(cr, 0, kSceneHeight);
    cairo_close_path(cr);
    setSourceRgb(cr, kWetSand);
    cairo_fill(cr);
    if (day.tideOut > 0) exposedFlats(cr, day);
    // Foam where the last wave ran out.
    for (int k = 0; k < 3; ++k) {
        // Three foam lines, each 5 px lower than the last. They share waterEdge's sin(x/31)
        // ripple, phase-shifted by k. Line k = 0 sits 2 px below the edge, and alpha drops 0.6,
        // 0.45, 0.3 while width drops 3, 2.4, 1.8.
        cairo_move_to(cr, 0, tideY(0) - 28 - day.tideOut + k * 5);
        for (int x = 0; x <= kSceneWidth; x += 8)
            cairo_line_to(cr, x, tideY(x) - 28 - day.tideOut + k * 5 + std::sin(x / 31.0 + k) * 6);
        setSourceRgb(cr, rgbHex(0xf0ede2), 0.6 - k * 0.15);
        cairo_set_line_width(cr, 3 - k * 0.6);
        cairo_stroke(cr);
    }
    // The dry-sand band starts 30 px below tideY with its own ripple and does not depend on
    // tideOut, so the upper beach stays the same at every tide.
    cairo_move_to(cr, 0, tideY(0) + 30);
    for (int x = 0; x <= kSceneWidth; x += 8) cairo_line_to(cr, x, tideY(x) + 30 + std::sin(x / 23.0) * 5);
    cairo_line_to(cr, kSceneWidth, kSceneHeight);
    cairo_line_to(cr, 0, kSceneHeight);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, tideY(0), 0, kSceneHeight);
    addStop(g, 0, mixRgb(kSand, kWetSand, 0.3));
    addStop(g, 1, scaleRgb(kSand, 0.85));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    brushTexture(cr, 0, 380, kSceneWidth, 390, kSand, 0.3, 1400, 18, 0x5E20, 0.22);
    // The tide line itself: a wrack of weed and small shells.
    const ValueNoise noise(0x5E21);
    for (int i = 0; i < 260; ++i) {
        const double x = noise.hash(i, 1) * kSceneWidth;
        const double y = tideY(x) + 26 + (noise.hash(i, 2) - 0.5) * 12;
        cairo_move_to(cr, x, y);
        cairo_rel_curve_to(cr, 4, -3, 8, 3, 12 + noise.hash(i, 3) * 10, (noise.hash(i, 4) - 0.5) * 6);
        setSourceRgb(cr, noise.hash(i, 5) > 0.3 ? rgbHex(0x3f4a22) : rgbHex(0x6a4a26), 0.8);
        cairo_set_line_width(cr, 2 + noise.hash(i, 6) * 2);
        cairo_stroke(cr);
    }
    // Pebbles across the sand.
    for (int i = 0; i < 340; ++i) {
        // Pebble size grows with depth: the hash is scaled by 4*(y - 300)/300. At y 400 that
        // factor is about 1.33, and at y 700 about 5.33. The ellipse is flattened to 0.65 of its
        // width.
        const double x = noise.hash(i, 11) * kSceneWidth, y = 400 + noise.hash(i, 12) * 360;
        const double r = 1.5 + noise.hash(i, 13) * 4 * (y - 300) / 300;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, r, r * 0.65);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setSourceRgb(cr, mixRgb(rgbHex(0x5d5a52), rgbHex(0xb9b2a0), noise.hash(i, 14)), 0.9);
        cairo_fill_preserve(cr);
        ink(cr, 0.6, 0.5);
    }
    // Footprints leading to the wreck.
    for (int i = 0; i < 10; ++i) {
        // Ten prints step up and to the left from (760,600), and i % 2 offsets alternate prints to
        // make left and right feet. The last print, i = 9, lands at (462,448).
        const double x = 760 - i * 34 + (i % 2) * 8, y = 600 - i * 18 + (i % 2) * 10;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.5);
        cairo_scale(cr, 7, 3.5);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setSourceRgb(cr, rgbHex(0x6e5b40), 0.5);
        cairo_fill(cr);
    }
}

// Five rocks are placed at fixed positions, seeds and tints. The pool is painted after them and
// after any weed, so it sits on top.
void rocks(cairo_t* cr, bool weedDraped) {
    pieces::rock(cr, 110, 420, 260, 190, 0x5E30, kStone);
    pieces::rock(cr, 40, 470, 150, 120, 0x5E31, scaleRgb(kStone, 0.8));
    pieces::rock(cr, 250, 430, 120, 70, 0x5E32, mixRgb(kStone, kSand, 0.2));
    pieces::rock(cr, 640, 410, 90, 46, 0x5E33, kStone);
    pieces::rock(cr, 960, 470, 140, 80, 0x5E34, scaleRgb(kStone, 0.85));
    if (weedDraped) {
        // Bladder wrack hanging off every rock the sea has just let go of.
        const double tops[][3] = {{110, 250, 110}, {40, 362, 64}, {250, 372, 52}, {640, 372, 38}, {960, 400, 60}};
        const ValueNoise noise(0x5E35);
        // The round cap is set without a save, so it stays in effect on this context after the
        // function returns.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        int strand = 0;
        for (const auto& top : tops)
            for (int i = 0; i < 26; ++i, ++strand) {
                // Strands spread ±0.8 half-widths around the centre and start 40 px lower per
                // half-width from the centre, following a rounded shoulder. For the row
                // {640,372,38} with a hash of 0.75, x is 655.2 and y starts at 388 plus up to 20.
                const double x = top[0] + (noise.hash(strand, 1) - 0.5) * top[2] * 1.6;
                const double y = top[1] + std::abs(x - top[0]) / top[2] * 40 + noise.hash(strand, 2) * 20;
                const double len = 14 + noise.hash(strand, 3) * 34;
                cairo_move_to(cr, x, y);
                cairo_curve_to(cr, x + 4, y + len * 0.3, x - 4, y + len * 0.7, x + (noise.hash(strand, 4) - 0.5) * 10,
                               y + len);
                setSourceRgb(cr, mixRgb(rgbHex(0x2f3a16), rgbHex(0x6b6a2a), noise.hash(strand, 5)), 0.9);
                cairo_set_line_width(cr, 3 + noise.hash(strand, 6) * 4);
                cairo_stroke(cr);
            }
    }
    // A rock pool among the stones.
    cairo_save(cr);
    cairo_translate(cr, 170, 470);
    cairo_scale(cr, 70, 14);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setSourceRgb(cr, rgbHex(0x54706e));
    cairo_fill_preserve(cr);
    ink(cr, 1.5);
}

// The wreck of a fishing boat lying on its side, ribs showing.
void wreck(cairo_t* cr) {
    const double x0 = 330, x1 = 640, keel = 500;
    // The shadow is painted first so the hull covers it.
    groundShadow(cr, 490, 508, 180, 24, 0.6);
    // Inside of the hull, dark.
    cairo_move_to(cr, x0, keel - 60);
    cairo_curve_to(cr, x0 + 60, keel - 130, x1 - 80, keel - 140, x1, keel - 110);
    cairo_curve_to(cr, x1 - 20, keel - 40, x1 - 80, keel, x0 + 80, keel);
    cairo_curve_to(cr, x0 + 30, keel - 10, x0, keel - 30, x0, keel - 60);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x2a1c12));
    cairo_fill_preserve(cr);
    ink(cr, 2.5);
    // Ribs.
    for (int i = 0; i < 8; ++i) {
        // t takes the middle of eight equal slots, 0.0625..0.9375, mapped across x0+40..x1-40. For
        // example, i = 0 gives x about 384.4. sin(tπ) lifts the middle ribs higher than the end
        // ones.
        const double t = (i + 0.5) / 8, x = x0 + 40 + t * (x1 - x0 - 80);
        cairo_move_to(cr, x - 10, keel - 4 - 6 * std::sin(t * M_PI));
        cairo_curve_to(cr, x - 30, keel - 60, x - 20, keel - 110, x + 4, keel - 124 - 10 * std::sin(t * M_PI));
        setSourceRgb(cr, rgbHex(0x7a5a3a));
        cairo_set_line_width(cr, 8);
        // stroke_preserve keeps the rib curve so ink can go over the same path.
        cairo_stroke_preserve(cr);
        ink(cr, 1.2);
    }
    // The planks left on the outside, some broken off.
    for (int k = 0; k < 4; ++k) {
        // Each plank is a closed band whose far end is 14 px thick, offset 16 units further down
        // per k. Plank k = 2 stops at x1 - 140 = 500 to look broken off.
        const double off = k * 16;
        const double end = k == 2 ? x1 - 140 : x1 - 10;
        cairo_move_to(cr, x0 + 10 + off * 0.5, keel - 30 + off * 0.9);
        cairo_curve_to(cr, x0 + 100, keel - 40 + off * 1.2, end - 100, keel - 70 + off * 1.4, end, keel - 80 + off * 1.9);
        cairo_line_to(cr, end, keel - 66 + off * 1.9);
        cairo_curve_to(cr, end - 100, keel - 56 + off * 1.4, x0 + 100, keel - 26 + off * 1.2, x0 + 10 + off * 0.5,
                       keel - 16 + off * 0.9);
        cairo_close_path(cr);
        // Every plank uses the same grain rectangle over the hull but a different seed, so their
        // grain differs.
        fillWood(cr, x0, keel - 90, x1 - x0, 110, 0x5E40 + k, rgbHex(0x3d2a1c), rgbHex(0x8f7558));
        ink(cr, 1.6);
    }
    // The stem post standing up at the bow, and a broken mast lying by.
    cairo_move_to(cr, x1 - 4, keel - 100);
    cairo_line_to(cr, x1 + 20, keel - 170);
    cairo_line_to(cr, x1 + 32, keel - 166);
    cairo_line_to(cr, x1 + 10, keel - 96);
    cairo_close_path(cr);
    fillWood(cr, x1, keel - 170, 40, 80, 0x5E48, rgbHex(0x3d2a1c), rgbHex(0x8f7558), true);
    ink(cr, 1.8);
    cairo_move_to(cr, 300, 540);
    cairo_line_to(cr, 520, 566);
    setSourceRgb(cr, rgbHex(0x8c7356));
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    ink(cr, 1.4);
}

void driftwood(cairo_t* cr, double x, double y, double len, double angle, uint32_t seed) {
    // The shadow is drawn before the rotation, using only cos(angle) to centre it horizontally
    // under the log.
    groundShadow(cr, x + len * 0.5 * std::cos(angle) + 6, y + 8, len * 0.5, 8, 0.5);
    cairo_save(cr);
    // After the translate and rotate, the log is drawn along +x from the origin for len px.
    // restore at the end puts back the caller's transform.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, -6);
    cairo_curve_to(cr, len * 0.3, -10, len * 0.7, -4, len, -7);
    cairo_line_to(cr, len + 4, 2);
    cairo_curve_to(cr, len * 0.7, 8, len * 0.3, 6, 0, 7);
    cairo_close_path(cr);
    fillWood(cr, 0, -10, len + 6, 20, seed, rgbHex(0x7d7060), rgbHex(0xcfc2a6));
    ink(cr, 1.6);
    // A snapped-off branch stub rises from 0.3 of the way along the log.
    cairo_move_to(cr, len * 0.3, -8);
    cairo_line_to(cr, len * 0.25, -22);
    ink(cr, 3, 0.8);
    cairo_restore(cr);
}

// A gull standing on something, facing left, its feet at (x, feet).
void standingGull(cairo_t* cr, double x, double feet, double h) {
    // Every size is a multiple of u = h/10. With h 26, u is 2.6, so the legs are 6.5 tall, the
    // body centre is 11.7 above the feet and the head 18.7 above them. The max() floors keep
    // outlines at least 1 or 0.8 px on small gulls.
    const double u = h / 10;
    cairo_move_to(cr, x - u, feet);
    cairo_line_to(cr, x - u * 0.6, feet - u * 2.5);
    cairo_move_to(cr, x + u, feet);
    cairo_line_to(cr, x + u * 0.6, feet - u * 2.5);
    setSourceRgb(cr, rgbHex(0xc9a35a));
    cairo_set_line_width(cr, std::max(1.0, u * 0.35));
    cairo_stroke(cr);
    // Body with its grey back and black tail.
    cairo_save(cr);
    cairo_translate(cr, x, feet - u * 4.5);
    cairo_rotate(cr, -0.15);
    cairo_scale(cr, u * 3.6, u * 2.1);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setSourceRgb(cr, rgbHex(0xf2efe6));
    cairo_fill_preserve(cr);
    ink(cr, std::max(1.0, u * 0.3));
    // The grey back is a closed lens across the top of the body, reaching out to the right toward
    // the tail.
    cairo_move_to(cr, x - u * 2.6, feet - u * 5.6);
    cairo_curve_to(cr, x, feet - u * 6.8, x + u * 3, feet - u * 5.8, x + u * 5.2, feet - u * 4.8);
    cairo_curve_to(cr, x + u * 2.5, feet - u * 4.2, x, feet - u * 4.4, x - u * 2.6, feet - u * 5.6);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0x8d959b));
    cairo_fill_preserve(cr);
    ink(cr, std::max(0.8, u * 0.25));
    cairo_move_to(cr, x + u * 4.6, feet - u * 5.1);
    cairo_line_to(cr, x + u * 6.2, feet - u * 4.6);
    cairo_line_to(cr, x + u * 4.6, feet - u * 4.4);
    setSourceRgb(cr, pal::kInk);
    cairo_fill(cr);
    // Head and beak.
    cairo_arc(cr, x - u * 3, feet - u * 7.2, u * 1.4, 0, 2 * M_PI);
    setSourceRgb(cr, rgbHex(0xf6f3ea));
    cairo_fill_preserve(cr);
    ink(cr, std::max(0.8, u * 0.3));
    cairo_move_to(cr, x - u * 4.2, feet - u * 7.4);
    cairo_line_to(cr, x - u * 6, feet - u * 7.1);
    cairo_line_to(cr, x - u * 4.2, feet - u * 6.8);
    setSourceRgb(cr, rgbHex(0xe0a030));
    cairo_fill(cr);
    cairo_arc(cr, x - u * 3.3, feet - u * 7.5, u * 0.3, 0, 2 * M_PI);
    setSourceRgb(cr, pal::kInk);
    cairo_fill(cr);
}

// A red buoy washed up, lying on its side.
void buoy(cairo_t* cr, double cx, double cy, double r) {
    // The shadow is offset right and down. The radial gradient's bright core at the upper left
    // reads as the lit side.
    groundShadow(cr, cx + r * 0.3, cy + r * 0.8, r * 1.2, r * 0.35, 0.5);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, 0, cx, cy, r);
    addStop(g, 0, rgbHex(0xd0664a));
    addStop(g, 1, rgbHex(0x5a1a12));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    ink(cr, 2);
    // The pale band across the middle is a stroke r*0.25 wide, so it scales with the buoy.
    cairo_move_to(cr, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.5, cy + r * 0.3, cx + r * 0.5, cy + r * 0.3, cx + r, cy);
    setSourceRgb(cr, rgbHex(0xe9e2d0), 0.9);
    cairo_set_line_width(cr, r * 0.25);
    cairo_stroke(cr);
}


void frontGrass(cairo_t* cr) {
    const ValueNoise noise(0x5EF2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // 40 blades rise from y 640 at x 880..1020, each 60..150 long and leaning up to ±30 px. The
    // round cap set above persists on the context afterward.
    for (int i = 0; i < 40; ++i) {
        const double x = 880 + noise.hash(i, 1) * 140, len = 60 + noise.hash(i, 2) * 90;
        const double lean = (noise.hash(i, 3) - 0.5) * 60;
        cairo_move_to(cr, x, 640);
        cairo_curve_to(cr, x + lean * 0.2, 640 - len * 0.5, x + lean * 0.6, 640 - len * 0.8, x + lean, 640 - len);
        setSourceRgb(cr, mixRgb(rgbHex(0x5b6a3c), rgbHex(0xb8b070), noise.hash(i, 4)));
        cairo_set_line_width(cr, 3 + noise.hash(i, 5) * 2);
        cairo_stroke(cr);
    }
}


// The loop length in TimeStamp units. The 28 steps below divide it into keys 500 apart.
constexpr int kGullLoop = 14000;

// Wings beat by stretching the sprite.
bool writeGullFlights(const std::string& folder, const std::string& fileName, const char* name,
                      const std::vector<GullFlight>& flights) {
    // The braces end the drawing context's lifetime before the surface is written. Every call
    // writes the sprite to the same Gull.png name, and the folder string is concatenated directly,
    // so it must already end with a separator.
    SurfacePtr sprite = makeSurface(64, 28);
    {
        ContextPtr cr = makeContext(sprite.get());
        pieces::gull(cr.get(), 32, 16, 60, 0.5);
    }
    // If the sprite fails to write, the XML is not written either.
    if (!writePng(sprite.get(), folder + "Gull.png")) return false;
    TiXmlDocument doc;
    startXmlDocument(doc);
    TiXmlElement scene("Scene");
    scene.SetAttribute("name", name);
    scene.SetAttribute("loop", 1);
    scene.SetAttribute("length", kGullLoop);
    TiXmlElement screen("Screen");
    screen.SetAttribute("Width", kSceneWidth);
    // The animation runs in a band 300 px tall across the full scene width.
    screen.SetAttribute("Height", 300);
    scene.InsertEndChild(screen);
    for (const GullFlight& f : flights) {
        TiXmlElement object("Object");
        object.SetAttribute("file", "Gull.png");
        object.SetAttribute("type", 0);
        // i runs 0..28 inclusive, so there are 29 keys with t covering both ends from 0 to 1; the
        // last key falls exactly at kGullLoop.
        const int steps = 28;
        for (int i = 0; i <= steps; ++i) {
            const double t = double(i) / steps;
            TiXmlElement key("KeyFrame");
            char number[32];
            key.SetAttribute("TimeStamp", int(t * kGullLoop));
            key.SetAttribute("TypeInterpolator", 0);
            key.SetAttribute("Type", 0);
            std::snprintf(number, sizeof number, "%.1f", f.fromX + (f.toX - f.fromX) * t);
            key.SetAttribute("x", number);
            // The flight arcs by rise*sin(tπ), which peaks halfway. With y 120 and rise -40, the
            // gull is at y 80 at t 0.5 and back to 120 at both ends.
            std::snprintf(number, sizeof number, "%.1f", f.y + f.rise * std::sin(t * M_PI));
            key.SetAttribute("y", number);
            key.SetAttribute("z", 1);
            // A negative X scale mirrors the sprite when the flight goes right to left.
            key.SetAttribute("ScaleX", f.toX < f.fromX ? -f.scale : f.scale);
            // Wings up and down every other key.
            key.SetAttribute("ScaleY", (i + f.phase / 300) % 2 == 0 ? f.scale : f.scale * 55 / 100);
            key.SetAttribute("Angle", 0);
            key.SetAttribute("Red", 255);
            key.SetAttribute("Green", 255);
            key.SetAttribute("Blue", 255);
            key.SetAttribute("Alpha", 255);
            object.InsertEndChild(key);
        }
        scene.InsertEndChild(object);
    }
    doc.InsertEndChild(scene);
    // The scene XML goes to folder + fileName, apart from the sprite.
    return writeXml(doc, folder + fileName);
}


}  // namespace scenes::shore
