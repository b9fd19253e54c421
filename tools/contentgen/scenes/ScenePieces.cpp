/*
 * Freestanding harbour props — gas lamp, bollard, hanging net, net heap, lobster pot, sack,
 * bottle, rock and gull — each placed by its foot or centre in the caller's coordinates and scaled
 * from the sizes given. Each builds a path, fills it flat, with a gradient or with SceneKit's
 * texture helpers, then calls ink, which strokes the outline and clears the path for the next
 * shape. Props that take a seed get their irregular shapes from ValueNoise hashes, so a seed
 * always redraws the same prop. Contact shadows usually come first so the prop covers them, and
 * glows use addGlow to brighten what lies beneath.
 */
#include "tools/contentgen/scenes/ScenePieces.h"

#include <algorithm>
#include <cmath>

#include "tools/contentgen/art/Noise.h"
#include "tools/contentgen/scenes/SceneKit.h"

namespace scenes::pieces {

namespace {

constexpr double kPi = 3.14159265358979323846;
namespace pal = palette;

const Rgb kIron = rgbHex(0x23262a);
const Rgb kNetTwine = rgbHex(0x8c7b5a);

// An ellipse built by scaling a unit circle. The new sub-path stops the arc from being joined to
// the previous point, and restoring afterwards removes the scale but keeps the path, so later
// strokes are not squashed.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

}  // namespace

void gasLamp(cairo_t* cr, double x, double foot, double height) {
    // u turns the lamp's 100-unit design into pixels: height 200 gives u 2, and the lantern's base
    // sits 200 above the foot.
    const double u = height / 100.0;
    const double headY = foot - height;
    // The wide glow is added first, so the post and lantern are drawn over it.
    addGlow(cr, x, headY + 8 * u, 110 * u, pal::kCandleGlow, 0.38);
    // Post: a fluted iron column on a wider foot.
    cairo_move_to(cr, x - 6 * u, foot);
    // The post narrows from 12u at the foot to 3.6u under the lantern.
    cairo_line_to(cr, x - 3 * u, foot - 14 * u);
    cairo_line_to(cr, x - 1.8 * u, headY + 10 * u);
    cairo_line_to(cr, x + 1.8 * u, headY + 10 * u);
    cairo_line_to(cr, x + 3 * u, foot - 14 * u);
    cairo_line_to(cr, x + 6 * u, foot);
    cairo_close_path(cr);
    setSourceRgb(cr, kIron);
    cairo_fill_preserve(cr);
    ink(cr, std::max(1.0, u * 0.8));
    // Lantern: a tapered glass box with a cap.
    cairo_move_to(cr, x - 5 * u, headY + 10 * u);
    cairo_line_to(cr, x - 7 * u, headY);
    cairo_line_to(cr, x + 7 * u, headY);
    cairo_line_to(cr, x + 5 * u, headY + 10 * u);
    cairo_close_path(cr);
    setSourceRgb(cr, pal::kCandle);
    cairo_fill_preserve(cr);
    ink(cr, std::max(1.0, u * 0.9));
    cairo_move_to(cr, x - 8.5 * u, headY);
    cairo_line_to(cr, x, headY - 6 * u);
    cairo_line_to(cr, x + 8.5 * u, headY);
    cairo_close_path(cr);
    setSourceRgb(cr, kIron);
    cairo_fill_preserve(cr);
    ink(cr, std::max(1.0, u * 0.8));
    // The small bright glow is added after the glass and cap, so it brightens both.
    addGlow(cr, x, headY + 5 * u, 22 * u, pal::kCandle, 0.7);
    // Its light on the ground.
    groundShadow(cr, x + 4 * u, foot, 10 * u, 2 * u, 0.6);
}

void bollard(cairo_t* cr, double cx, double foot, double height) {
    // The bollard is 0.62 as wide as it is tall. The body curves in to 0.68 of its width at 0.85
    // of its height, and the top ellipse sits just above that at 0.88.
    const double w = height * 0.62;
    groundShadow(cr, cx + w * 0.2, foot, w * 0.8, w * 0.2, 0.5);
    cairo_move_to(cr, cx - w / 2, foot);
    cairo_curve_to(cr, cx - w / 2, foot - height * 0.5, cx - w * 0.3, foot - height * 0.7, cx - w * 0.34,
                   foot - height * 0.85);
    cairo_line_to(cr, cx + w * 0.34, foot - height * 0.85);
    cairo_curve_to(cr, cx + w * 0.3, foot - height * 0.7, cx + w / 2, foot - height * 0.5, cx + w / 2, foot);
    cairo_close_path(cr);
    // The horizontal gradient puts light on the left and near-black on the right, to make the iron
    // look round.
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
    addStop(g, 0, rgbHex(0x5c6066));
    addStop(g, 0.35, rgbHex(0x3a3d42));
    addStop(g, 1, rgbHex(0x101113));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    ink(cr, std::max(1.2, height * 0.05));
    ellipsePath(cr, cx, foot - height * 0.88, w * 0.46, w * 0.16);
    setSourceRgb(cr, rgbHex(0x4a4e54));
    cairo_fill_preserve(cr);
    ink(cr, std::max(1.0, height * 0.04));
}

void hangingNet(cairo_t* cr, double x, double y, double w, double h, uint32_t seed) {
    const ValueNoise noise(seed);
    // The net sags from its peg in a long droop; meshes are drawn as two sets
    // of curved strands crossing.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The loop runs from 0 to 12 inclusive, giving 13 strands. They fan out from a top a quarter
    // of w wide to the full width at the foot.
    const int strands = 12;
    for (int i = 0; i <= strands; ++i) {
        const double t = double(i) / strands;
        const double topX = x + (t - 0.5) * w * 0.25;
        const double footX = x + (t - 0.5) * w;
        // The same sway is added at one control point and taken away at the other, so each strand
        // bends in an S.
        const double sway = (noise.hash(i, 1) - 0.5) * w * 0.15;
        cairo_move_to(cr, topX, y);
        // Foot height follows sin(t·π): 0.9h at the outer strands and h at the middle one. All the
        // strands are built first and stroked together.
        cairo_curve_to(cr, topX + sway, y + h * 0.4, footX - sway, y + h * 0.7, footX, y + h * (0.9 + 0.1 * std::sin(t * kPi)));
    }
    setSourceRgb(cr, kNetTwine, 0.85);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Thirteen cross strands, each sagging 8 pixels. They widen down the net: half-width is 0.12w
    // near the top, rising toward 0.5w at the bottom.
    for (int k = 1; k < 14; ++k) {
        const double v = double(k) / 14;
        const double half = w * (0.12 + 0.38 * v);
        cairo_move_to(cr, x - half, y + h * v);
        cairo_curve_to(cr, x - half * 0.4, y + h * v + 8, x + half * 0.4, y + h * v + 8, x + half, y + h * v);
    }
    setSourceRgb(cr, kNetTwine, 0.7);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Peg and the bunched head of the net.
    ellipsePath(cr, x, y + 4, w * 0.12, 7);
    setSourceRgb(cr, rgbHex(0x6e5c40));
    cairo_fill_preserve(cr);
    ink(cr, 1.2);
    // Cork floats along the bottom.
    for (int i = 0; i < 5; ++i) {
        // Five floats at t = 0.1, 0.3, …, 0.9, following the same curve as the strands' feet.
        const double t = (i + 0.5) / 5;
        ellipsePath(cr, x + (t - 0.5) * w * 0.9, y + h * (0.92 + 0.08 * std::sin(t * kPi)), 5, 3.5);
        setSourceRgb(cr, rgbHex(0xb07a3c));
        cairo_fill_preserve(cr);
        ink(cr, 1.0);
    }
    // Restoring puts back the line cap that was changed for the strands.
    cairo_restore(cr);
}

void netHeap(cairo_t* cr, double cx, double cy, double w, double h, uint32_t seed) {
    const ValueNoise noise(seed);
    groundShadow(cr, cx + w * 0.05, cy + h * 0.3, w * 0.58, h * 0.4, 0.6);
    // Lumps of piled net, each a dark mound crossed by pale strands.
    for (int lump = 0; lump < 6; ++lump) {
        // Each lump's position and size come from hashes with their own second arguments (20 to
        // 23), apart from those used by the strands and floats.
        const double lx = cx + (noise.hash(lump, 20) - 0.5) * w * 0.6;
        const double ly = cy + (noise.hash(lump, 21) - 0.5) * h * 0.35;
        const double rx = w * (0.18 + noise.hash(lump, 22) * 0.14), ry = h * (0.35 + noise.hash(lump, 23) * 0.2);
        cairo_move_to(cr, lx - rx, ly + ry * 0.4);
        cairo_curve_to(cr, lx - rx, ly - ry, lx + rx, ly - ry * 1.1, lx + rx, ly + ry * 0.4);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(lx - rx, ly - ry, lx + rx, ly + ry);
        addStop(g, 0, rgbHex(0x6a5c44));
        addStop(g, 1, rgbHex(0x2c261c));
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        cairo_save(cr);
        // The clip keeps each lump's strands inside its dome; restore removes the clip, so the
        // next lump is not held to it.
        cairo_clip_preserve(cr);
        for (int i = 0; i < 26; ++i) {
            // The second hash argument, lump·3+1 or lump·3+2, gives each lump its own strands.
            // Subtracting 0.7 pushes them toward the upper part of the dome.
            const double px = lx + (noise.hash(i, lump * 3 + 1) - 0.5) * rx * 2;
            const double py = ly + (noise.hash(i, lump * 3 + 2) - 0.7) * ry * 2;
            cairo_move_to(cr, px - rx * 0.5, py);
            cairo_curve_to(cr, px - rx * 0.2, py - 8, px + rx * 0.2, py + 8, px + rx * 0.5, py - 2);
        }
        setSourceRgb(cr, kNetTwine, 0.7);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        cairo_restore(cr);
        ink(cr, 1.4, 0.7);
    }
    for (int i = 0; i < 7; ++i) {
        // Float angles start at 1.1π, where sine is negative, so they sit above the heap's centre
        // line before the 0.2h drop.
        const double a = kPi * (1.1 + noise.hash(i, 9) * 0.8);
        ellipsePath(cr, cx + std::cos(a) * w * 0.4, cy + std::sin(a) * h * 0.5 + h * 0.2, 7, 5);
        setSourceRgb(cr, rgbHex(0xb07a3c));
        cairo_fill_preserve(cr);
        ink(cr, 1.0);
    }
}

void lobsterPot(cairo_t* cr, double cx, double foot, double w, double h) {
    groundShadow(cr, cx + w * 0.08, foot, w * 0.55, h * 0.12, 0.55);
    cairo_move_to(cr, cx - w / 2, foot);
    cairo_line_to(cr, cx - w / 2, foot - h * 0.45);
    cairo_curve_to(cr, cx - w / 2, foot - h * 1.1, cx + w / 2, foot - h * 1.1, cx + w / 2, foot - h * 0.45);
    cairo_line_to(cr, cx + w / 2, foot);
    cairo_close_path(cr);
    // The fill is only 75% opaque, so the backdrop shows through the withy frame.
    setSourceRgb(cr, rgbHex(0x2a2119), 0.75);
    cairo_fill_preserve(cr);
    ink(cr, 2.0);
    // Withy hoops and the rails of the base.
    for (int i = 1; i < 6; ++i) {
        // Five hoops at sixths of the width; x does not change along a hoop, so each is drawn as a
        // vertical line.
        const double x = cx - w / 2 + w * i / 6;
        cairo_move_to(cr, x, foot);
        cairo_line_to(cr, x, foot - h * 0.45);
        // The middle hoop (i = 3) rises to 0.9h and the outer ones rise less: i = 1 rises to about
        // 0.77h.
        cairo_curve_to(cr, x, foot - h * (0.9 - 0.2 * std::fabs(i - 3) / 3), x, foot - h * 0.9, x, foot - h * 0.82);
    }
    setSourceRgb(cr, rgbHex(0xa88a58));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // Three rails at 0.15, 0.4 and 0.65 of the height; each bows up by a further 0.05h.
    for (int k = 0; k < 3; ++k) {
        const double y = foot - h * (0.15 + k * 0.25);
        cairo_move_to(cr, cx - w / 2, y);
        cairo_curve_to(cr, cx - w * 0.2, y - h * 0.05 * k, cx + w * 0.2, y - h * 0.05 * k, cx + w / 2, y);
    }
    setSourceRgb(cr, rgbHex(0x8e7248));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A dark ellipse at half height for the pot's entrance.
    ellipsePath(cr, cx, foot - h * 0.5, w * 0.14, h * 0.12);
    setSourceRgb(cr, rgbHex(0x0e0b08));
    cairo_fill_preserve(cr);
    ink(cr, 1.4);
}

void sack(cairo_t* cr, double cx, double foot, double w, double h, Rgb cloth) {
    // The shadow is offset right and lifted 2 pixels so it stays tucked under the sack's rounded
    // foot.
    groundShadow(cr, cx + w * 0.12, foot - 2, w * 0.6, h * 0.1, 0.6);
    cairo_move_to(cr, cx - w * 0.48, foot);
    // The body rises to a gathered neck and a small flared top, then comes back down the right
    // side.
    cairo_curve_to(cr, cx - w * 0.58, foot - h * 0.5, cx - w * 0.3, foot - h * 0.85, cx - w * 0.12, foot - h * 0.9);
    cairo_line_to(cr, cx - w * 0.16, foot - h);
    cairo_line_to(cr, cx + w * 0.14, foot - h * 0.98);
    cairo_line_to(cr, cx + w * 0.1, foot - h * 0.88);
    cairo_curve_to(cr, cx + w * 0.35, foot - h * 0.8, cx + w * 0.58, foot - h * 0.45, cx + w * 0.5, foot);
    cairo_close_path(cr);
    // Diagonal shading from a paper-lightened cloth at top left to 45% cloth at bottom right.
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - w / 2, foot - h, cx + w / 2, foot);
    addStop(g, 0, mixRgb(cloth, pal::kPaper, 0.3));
    addStop(g, 1, scaleRgb(cloth, 0.45));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    ink(cr, 2.0);
    cairo_move_to(cr, cx - w * 0.14, foot - h * 0.9);
    cairo_line_to(cr, cx + w * 0.12, foot - h * 0.88);
    setSourceRgb(cr, rgbHex(0x6e5c40));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Three faint fold lines placed by i across the front.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx - w * (0.2 - i * 0.15), foot - h * 0.75);
        cairo_curve_to(cr, cx - w * (0.25 - i * 0.15), foot - h * 0.5, cx - w * (0.15 - i * 0.15), foot - h * 0.3,
                       cx - w * (0.22 - i * 0.16), foot - h * 0.1);
    }
    ink(cr, 1.0, 0.4);
}

void bottle(cairo_t* cr, double cx, double foot, double w, double h, Rgb glass) {
    // The neck is 0.34 of the body's width, and the shoulder starts 0.62 of the height above the
    // foot.
    const double neckW = w * 0.34, shoulder = foot - h * 0.62;
    cairo_move_to(cr, cx - w / 2, foot);
    cairo_line_to(cr, cx - w / 2, shoulder);
    cairo_curve_to(cr, cx - w / 2, shoulder - h * 0.1, cx - neckW / 2, shoulder - h * 0.12, cx - neckW / 2,
                   shoulder - h * 0.2);
    cairo_line_to(cr, cx - neckW / 2, foot - h);
    cairo_line_to(cr, cx + neckW / 2, foot - h);
    cairo_line_to(cr, cx + neckW / 2, shoulder - h * 0.2);
    cairo_curve_to(cr, cx + neckW / 2, shoulder - h * 0.12, cx + w / 2, shoulder - h * 0.1, cx + w / 2, shoulder);
    cairo_line_to(cr, cx + w / 2, foot);
    cairo_close_path(cr);
    // The glass is shaded across with a pale highlight at 30% of the width, all at 0.95 opacity.
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
    addStop(g, 0, scaleRgb(glass, 0.8), 0.95);
    addStop(g, 0.3, mixRgb(glass, pal::kPaper, 0.3), 0.95);
    addStop(g, 1, scaleRgb(glass, 0.35), 0.95);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    ink(cr, std::max(1.0, w * 0.07));
    // Label and glint.
    if (h > 30) {
        // The label is painted only on bottles taller than 30 and is left without an ink outline.
        cairo_rectangle(cr, cx - w * 0.4, foot - h * 0.45, w * 0.8, h * 0.2);
        setSourceRgb(cr, pal::kPaper, 0.8);
        cairo_fill(cr);
    }
    // The glint is a pale vertical line down the left of the body.
    cairo_move_to(cr, cx - w * 0.28, shoulder + 2);
    cairo_line_to(cr, cx - w * 0.28, foot - h * 0.08);
    setSourceRgb(cr, pal::kPaper, 0.45);
    cairo_set_line_width(cr, std::max(1.0, w * 0.1));
    cairo_stroke(cr);
}

void rock(cairo_t* cr, double cx, double base, double w, double h, uint32_t seed, Rgb stone) {
    const ValueNoise noise(seed);
    // The outline's points lie on a half-ellipse at angles π(1 - i/11), running from the left of
    // the base over to the right, plus the two base corners.
    const int n = 11;
    cairo_move_to(cr, cx - w / 2, base);
    for (int i = 1; i < n; ++i) {
        const double t = double(i) / n;
        const double a = kPi * (1 - t);
        // Each point's radius is 0.8 plus a quarter of a hash, which makes the rock lumpy.
        const double r = 0.8 + noise.hash(i, 1) * 0.25;
        cairo_line_to(cr, cx + std::cos(a) * w / 2 * r, base - std::sin(a) * h * r);
    }
    cairo_line_to(cr, cx + w / 2, base);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - w / 2, base - h, cx + w / 2, base);
    addStop(g, 0, mixRgb(stone, pal::kPaper, 0.35));
    addStop(g, 0.5, stone);
    addStop(g, 1, scaleRgb(stone, 0.4));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    ink(cr, 2.0);
    // Cracks and weed at the foot.
    for (int i = 0; i < 4; ++i) {
        // Four cracks, each a short line dropping 0.25h with a hashed sideways lean.
        const double x = cx + (noise.hash(i, 4) - 0.5) * w * 0.6;
        cairo_move_to(cr, x, base - h * (0.3 + noise.hash(i, 5) * 0.5));
        cairo_rel_line_to(cr, (noise.hash(i, 6) - 0.5) * 20, h * 0.25);
    }
    ink(cr, 1.0, 0.5);
    // Weed is brushed over the lowest fifth, with one mark per 4 pixels of width: w = 120 gives 30
    // marks.
    brushTexture(cr, cx - w / 2, base - h * 0.2, w, h * 0.2, rgbHex(0x3d4a2a), 0.3, int(w / 4), 14, seed + 3, 0.45);
}

void gull(cairo_t* cr, double cx, double cy, double span, double lift) {
    const double half = span / 2;
    // Four curves make a thin M: the upper edge runs from tip to body to tip, and the lower edge
    // comes back. lift raises both tips by lift · 0.2 · span.
    cairo_move_to(cr, cx - half, cy - lift * span * 0.2);
    cairo_curve_to(cr, cx - half * 0.6, cy - span * 0.12 - lift * span * 0.1, cx - half * 0.25, cy - span * 0.1,
                   cx, cy);
    cairo_curve_to(cr, cx + half * 0.25, cy - span * 0.1, cx + half * 0.6, cy - span * 0.12 - lift * span * 0.1,
                   cx + half, cy - lift * span * 0.2);
    cairo_curve_to(cr, cx + half * 0.6, cy - span * 0.04 - lift * span * 0.05, cx + half * 0.3, cy - span * 0.02,
                   cx, cy + span * 0.05);
    cairo_curve_to(cr, cx - half * 0.3, cy - span * 0.02, cx - half * 0.6, cy - span * 0.04 - lift * span * 0.05,
                   cx - half, cy - lift * span * 0.2);
    cairo_close_path(cr);
    setSourceRgb(cr, rgbHex(0xf2eee4));
    cairo_fill_preserve(cr);
    ink(cr, std::max(1.0, span * 0.03));
    // Dark wing tips.
    for (int s = -1; s <= 1; s += 2) {
        // A dark dot near each wing tip, at ±0.9 of the half-span.
        cairo_arc(cr, cx + s * half * 0.9, cy - lift * span * 0.18, span * 0.05, 0, 2 * kPi);
        setSourceRgb(cr, pal::kInk, 0.85);
        cairo_fill(cr);
    }
}

}  // namespace scenes::pieces
