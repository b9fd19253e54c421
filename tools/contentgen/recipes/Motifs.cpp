/*
 * Draws the shared small illustrations onto a cairo context with paths, gradients and strokes:
 * fingerprints, a harbour view, a handwritten page, a town map, a portrait, a doll figure, and
 * brass, glass and marker pieces. Each drawing takes its variation from the caller's seed, either
 * through a ValueNoise built from it or from the seed's own bits. Strokes go through inkStroke,
 * which consumes the current path and leaves cap, join, width and source set on the context. Only
 * fingerprint, harbourPicture, figure and cog wrap their work in cairo_save/restore; the rest
 * leave their last source and line settings behind. Callers should hand over an empty path,
 * because any path left on the context would be filled or stroked together with the first shape.
 */
#include "tools/contentgen/recipes/Motifs.h"

#include <algorithm>
#include <cmath>

#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Materials.h"
#include "tools/contentgen/art/Noise.h"

namespace motif {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Strokes and clears the current path with round caps and joins. The cap, join, source and width
// stay set on the context after return, so later fills set their own source first. Any dash
// pattern in force also applies, which is why fingerprint sets and clears its own.
void inkStroke(cairo_t* cr, Rgb colour, double width, double alpha = 1.0) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSourceRgb(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace

// Traces 17 rings, ring i at radius r·i/17, each as a 73-point closed polyline. They sit in a
// frame centred on (cx, cy), squeezed to 0.72 of the width and tilted by a seeded angle, and
// cairo_restore undoes that transform. Because the stroke is made under the scale, the ridges are
// also drawn thinner at the sides.
void fingerprint(cairo_t* cr, double cx, double cy, double r, uint32_t seed, Rgb ink, double alpha) {
    const ValueNoise noise(seed);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 0.72, 1.0);
    // The tilt is (hash − 0.5)·0.6 radians, so a hash of 0.8 turns the print by 0.18.
    const double tilt = (noise.hash(1, 2) - 0.5) * 0.6;
    cairo_rotate(cr, tilt);
    // coreX is the sideways offset of the core. The per-ring shift below fades it from 16/17 of
    // coreX on the innermost ring to zero on the outermost, so the rings crowd toward one side.
    // With coreX = 6, ring 1 shifts 5.65 and ring 17 shifts 0.
    const double coreX = (noise.hash(3, 4) - 0.5) * r * 0.3;
    const int ridges = 17;
    for (int i = 1; i <= ridges; ++i) {
        const double rr = r * i / ridges;
        cairo_new_path(cr);
        // k runs from 0 to 72, so the last point lands back on the first at angle 2π and closes
        // the ring without close_path; the steps are 5 degrees apart.
        for (int k = 0; k <= 72; ++k) {
            const double a = k * 2 * kPi / 72;
            // The radius jitter is 1 + 0.24·(at − 0.5), so a noise value of 0.75 widens the ring
            // by 6%. The sample point walks a radius-2 circle shifted by i along x, so each ring
            // reads a different patch of noise and the rings do not wobble in step.
            const double wobble = 1 + 0.06 * (noise.at(std::cos(a) * 2 + i, std::sin(a) * 2) - 0.5) * 4;
            const double shift = coreX * (1 - double(i) / ridges);
            const double px = shift + std::cos(a) * rr * wobble;
            // Points with a > π (negative sine) keep full height and the rest are pulled in to
            // 0.9. Sine is zero at both joins, so the ring stays continuous while one side is
            // flatter.
            const double py = std::sin(a) * rr * wobble * (a > kPi ? 1.0 : 0.9);
            if (k == 0) cairo_move_to(cr, px, py);
            else cairo_line_to(cr, px, py);
        }
        // Breaks in the ridges, as in a real print.
        const double gap = noise.hash(i, 9) * 2 * kPi;
        // On runs are rr·(4.5 + 2·hash) and off runs are rr·0.35, both scaled by the ring radius.
        // A ring is about 2π·rr long, so with a hash of 0.5 the 5.5·rr dash leaves roughly one
        // 0.35·rr break per ring.
        double dashes[] = {rr * (4.5 + noise.hash(i, 7) * 2), rr * 0.35};
        // The offset grows with a seeded angle times rr, which moves the break to a different
        // place around each ring.
        cairo_set_dash(cr, dashes, 2, gap * rr);
        // The width is r·0.022 with a floor of 0.9, so r = 100 gives 2.2.
        inkStroke(cr, ink, std::max(0.9, r * 0.022), alpha);
    }
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_restore(cr);
}

// Paints the scene back to front inside a clip of the box: a sky gradient on the top 55%, sea on
// the bottom 45%, ripples, the headland and lighthouse, the ship, the quay with bollards, and last
// a radial wash over everything. colour picks the palette; false gives a brown set and a tinted
// centre in the wash. cairo_restore drops the clip afterwards.
void harbourPicture(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, bool colour) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // sky is the gradient's bottom stop, the colour that meets the sea at the horizon, 0.55·h.
    const Rgb sky = colour ? rgbHex(0xc9b79a) : rgbHex(0xcdbb9c);
    const Rgb sea = colour ? palette::kSlateBlue : rgbHex(0x6c5a45);
    const Rgb land = colour ? palette::kBottleGreen : rgbHex(0x4a3a2a);
    // Both x values are 0, so the colour changes with y only, from the top stop at y down to sky
    // at the horizon.
    cairo_pattern_t* skyFill = cairo_pattern_create_linear(0, y, 0, y + h * 0.55);
    addStop(skyFill, 0, colour ? rgbHex(0x8fa0ad) : rgbHex(0xa8927a));
    addStop(skyFill, 1, sky);
    cairo_rectangle(cr, x, y, w, h * 0.55);
    cairo_set_source(cr, skyFill);
    cairo_fill(cr);
    cairo_pattern_destroy(skyFill);
    cairo_rectangle(cr, x, y + h * 0.55, w, h * 0.45);
    setSourceRgb(cr, sea);
    cairo_fill(cr);
    const ValueNoise noise(seed);
    // Ripples.
    for (int i = 0; i < 40; ++i) {
        // Forty paper-coloured dashes at 35% opacity, each 0.04·w long. Each starts at a seeded x
        // and at 0.58·h plus 0.4·h times a hash; dashes that start near the right edge are cut off
        // by the clip.
        const double rx = x + noise.hash(i, 1) * w, ry = y + h * (0.58 + 0.4 * noise.hash(i, 2));
        cairo_move_to(cr, rx, ry);
        cairo_line_to(cr, rx + w * 0.04, ry);
        inkStroke(cr, palette::kPaper, 1.2, 0.35);
    }
    // Headland with the lighthouse.
    cairo_move_to(cr, x + w * 0.6, y + h * 0.56);
    // The headland rises from the sea line at 0.6·w to 0.38·h at the right edge. Closing the path
    // down that edge and back along y + 0.56·h makes a filled shape that dips just below the
    // horizon at 0.55·h.
    cairo_curve_to(cr, x + w * 0.7, y + h * 0.42, x + w * 0.85, y + h * 0.4, x + w, y + h * 0.38);
    cairo_line_to(cr, x + w, y + h * 0.56);
    cairo_close_path(cr);
    setSourceRgb(cr, land);
    cairo_fill(cr);
    // The tower spans 0.82·w to 0.855·w and 0.22·h to 0.40·h, standing on the headland;
    // fill_preserve keeps the rectangle so the ink outline follows it.
    cairo_rectangle(cr, x + w * 0.82, y + h * 0.22, w * 0.035, h * 0.18);
    setSourceRgb(cr, colour ? palette::kPaper : rgbHex(0xd8c7a8));
    cairo_fill_preserve(cr);
    inkStroke(cr, palette::kInk, 1.2);
    // The lamp is centred at 0.8375·w, the tower's middle (0.82 + 0.035/2), just above its top at
    // 0.22·h.
    cairo_arc(cr, x + w * 0.8375, y + h * 0.21, w * 0.03, 0, 2 * kPi);
    setSourceRgb(cr, palette::kCandle, 0.7);
    cairo_fill(cr);
    // The ship: hull, two masts, furled sails.
    const double sx = x + w * 0.18, sy = y + h * 0.6, sw = w * 0.34;
    cairo_move_to(cr, sx, sy - h * 0.05);
    cairo_line_to(cr, sx + sw, sy - h * 0.05);
    cairo_line_to(cr, sx + sw * 0.9, sy + h * 0.03);
    cairo_line_to(cr, sx + sw * 0.1, sy + h * 0.03);
    cairo_close_path(cr);
    setSourceRgb(cr, colour ? palette::kOxblood : palette::kWoodDark);
    cairo_fill_preserve(cr);
    inkStroke(cr, palette::kInk, 1.5);
    // Two masts stand at 0.35 and 0.65 of the hull width and rise to 0.24·h. Each carries three
    // yards 0.24·sw long, at 0.30·h, 0.38·h and 0.46·h.
    for (int m = 0; m < 2; ++m) {
        const double mx = sx + sw * (0.35 + 0.3 * m);
        cairo_move_to(cr, mx, sy - h * 0.05);
        cairo_line_to(cr, mx, sy - h * 0.36);
        inkStroke(cr, palette::kInk, 2);
        for (int yard = 0; yard < 3; ++yard) {
            const double yy = sy - h * (0.3 - 0.08 * yard);
            cairo_move_to(cr, mx - sw * 0.12, yy);
            cairo_line_to(cr, mx + sw * 0.12, yy);
            inkStroke(cr, palette::kInkSoft, 1.5);
        }
    }
    // Quay in the foreground with bollards and crates.
    cairo_rectangle(cr, x, y + h * 0.82, w * 0.55, h * 0.18);
    setSourceRgb(cr, colour ? palette::kWood : palette::kWoodDark);
    cairo_fill(cr);
    for (int b = 0; b < 3; ++b) {
        cairo_rectangle(cr, x + w * (0.08 + 0.16 * b), y + h * 0.76, w * 0.05, h * 0.06);
        setSourceRgb(cr, colour ? palette::kBrass : palette::kSepia);
        cairo_fill_preserve(cr);
        inkStroke(cr, palette::kInk, 1.2);
    }
    // Sepia wash and vignette.
    cairo_rectangle(cr, x, y, w, h);
    // The wash runs from radius 0.2·min(w, h) to 0.7·max(w, h) around the centre, so the corners
    // darken to a near-black brown at alpha 0.55. Only the monochrome picture also tints the
    // middle, at alpha 0.12.
    cairo_pattern_t* wash = cairo_pattern_create_radial(x + w / 2, y + h / 2, std::min(w, h) * 0.2, x + w / 2,
                                                        y + h / 2, std::max(w, h) * 0.7);
    cairo_pattern_add_color_stop_rgba(wash, 0, 0.45, 0.32, 0.18, colour ? 0.0 : 0.12);
    cairo_pattern_add_color_stop_rgba(wash, 1, 0.1, 0.06, 0.03, 0.55);
    cairo_set_source(cr, wash);
    cairo_fill(cr);
    cairo_pattern_destroy(wash);
    cairo_restore(cr);
}

// Fills the box with a paper texture made at int(w)+1 by int(h)+1, so rounding never leaves a bare
// strip. It then writes eleven lines of looped words and a two-curve signature. With no
// save/restore, the source and line settings stay as the last stroke set them.
void letterPage(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, Rgb ink) {
    SurfacePtr paper = makePaper(int(w) + 1, int(h) + 1, seed);
    cairo_rectangle(cr, x, y, w, h);
    useMaterial(cr, paper.get(), x, y);
    cairo_fill(cr);
    // The XOR gives the writing a seed different from the one given to makePaper.
    const ValueNoise noise(seed ^ 0xABCDu);
    const double lineGap = h / 14;
    for (int line = 1; line < 12; ++line) {
        // The first line is indented a further 0.1·w. The last line stops at half width, and the
        // others stop at 0.9·w less 0.1·w times a hash.
        double px = x + w * 0.08 + (line == 1 ? w * 0.1 : 0);
        const double end = x + w * (line == 11 ? 0.5 : 0.9 - 0.1 * noise.hash(line, 0));
        const double base = y + line * lineGap + lineGap * 0.3;
        int word = 0;
        // A word starts only while px is short of end, so the last word on a line can run past end
        // by up to its own length.
        while (px < end) {
            const double len = w * (0.04 + 0.08 * noise.hash(line, word));
            cairo_move_to(cr, px, base);
            // A word as a run of joined loops.
            const int loops = std::max(2, int(len / (lineGap * 0.3)));
            for (int k = 0; k < loops; ++k) {
                const double lx = px + len * (k + 1) / loops;
                const double up = lineGap * (0.25 + 0.3 * noise.hash(word * 7 + k, line));
                // Each loop is a cubic from the previous end point to lx. Its two control points
                // share the height base − up, which makes an arch of seeded height above the
                // baseline.
                cairo_curve_to(cr, lx - len / loops * 0.8, base - up, lx - len / loops * 0.2, base - up, lx, base);
            }
            // The stroke width is 0.07 of the line gap with a floor of 1, so a gap of 25.7 gives
            // 1.8.
            inkStroke(cr, ink, std::max(1.0, lineGap * 0.07));
            // Words are separated by 0.025·w, which is 12 units at w = 480.
            px += len + w * 0.025;
            ++word;
        }
    }
    // Signature.
    cairo_move_to(cr, x + w * 0.6, y + h * 0.9);
    // Two joined curves run from (0.6·w, 0.9·h) to (0.9·w, 0.88·h), stroked a little heavier than
    // the text.
    cairo_curve_to(cr, x + w * 0.7, y + h * 0.8, x + w * 0.72, y + h * 0.97, x + w * 0.8, y + h * 0.86);
    cairo_curve_to(cr, x + w * 0.84, y + h * 0.82, x + w * 0.86, y + h * 0.92, x + w * 0.9, y + h * 0.88);
    inkStroke(cr, ink, std::max(1.2, lineGap * 0.09));
}

// Paints a paper ground, a translucent water shape, a bent street grid, 24 shaded blocks and a
// compass rose in that order, so later layers overlap earlier ones. Like letterPage, it leaves the
// source and line settings changed.
void townMap(cairo_t* cr, double x, double y, double w, double h, uint32_t seed) {
    SurfacePtr paper = makePaper(int(w) + 1, int(h) + 1, seed);
    cairo_rectangle(cr, x, y, w, h);
    useMaterial(cr, paper.get(), x, y);
    cairo_fill(cr);
    // Water along the bottom and right.
    cairo_move_to(cr, x, y + h * 0.78);
    cairo_curve_to(cr, x + w * 0.3, y + h * 0.7, x + w * 0.6, y + h * 0.85, x + w * 0.8, y + h * 0.6);
    cairo_curve_to(cr, x + w * 0.88, y + h * 0.45, x + w * 0.9, y + h * 0.2, x + w, y + h * 0.1);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    setSourceRgb(cr, palette::kSlateBlue, 0.45);
    cairo_fill_preserve(cr);
    inkStroke(cr, palette::kInkSoft, 2);
    // Streets as a bent grid.
    const ValueNoise noise(seed);
    // Six vertical streets stand at w·i/8.5, from 0.12·w to 0.71·w, each bent by seeded control
    // points. Each ends at 0.75·h less 0.05·h·(i % 3): i = 1 stops at 0.70·h and i = 3 at 0.75·h.
    for (int i = 1; i < 7; ++i) {
        const double gx = x + w * i / 8.5;
        cairo_move_to(cr, gx, y + h * 0.05);
        cairo_curve_to(cr, gx + w * 0.03 * (noise.hash(i, 1) - 0.5), y + h * 0.3, gx - w * 0.02, y + h * 0.5,
                       gx + w * 0.02 * (noise.hash(i, 2) - 0.5), y + h * (0.75 - 0.05 * (i % 3)));
        inkStroke(cr, palette::kSepia, 3, 0.8);
    }
    // Four cross streets run at h·j/6.5, and each ends 0.04·w further left than the one above it,
    // from 0.81·w to 0.69·w.
    for (int j = 1; j < 5; ++j) {
        const double gy = y + h * j / 6.5;
        cairo_move_to(cr, x + w * 0.03, gy);
        cairo_curve_to(cr, x + w * 0.3, gy + h * 0.03, x + w * 0.6, gy - h * 0.03, x + w * (0.85 - 0.04 * j), gy);
        inkStroke(cr, palette::kSepia, 3, 0.8);
    }
    // Blocks hatched in.
    for (int i = 0; i < 24; ++i) {
        const double bx = x + w * (0.05 + 0.75 * noise.hash(i, 3)), by = y + h * (0.08 + 0.55 * noise.hash(i, 4));
        cairo_rectangle(cr, bx, by, w * 0.04, h * 0.035);
        setSourceRgb(cr, palette::kSepiaLight, 0.45);
        cairo_fill(cr);
    }
    // Compass rose.
    const double cx = x + w * 0.9, cy = y + h * 0.12, r = std::min(w, h) * 0.06;
    // Four kite halves, each from the tip at angle a to a point a quarter radius out at a + π/4
    // and back to the centre. All four closed sub-paths are filled together by the single fill
    // after the loop.
    for (int k = 0; k < 4; ++k) {
        const double a = k * kPi / 2;
        cairo_move_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
        cairo_line_to(cr, cx + std::cos(a + kPi / 4) * r * 0.25, cy + std::sin(a + kPi / 4) * r * 0.25);
        cairo_line_to(cr, cx, cy);
        cairo_close_path(cr);
    }
    setSourceRgb(cr, palette::kInk, 0.8);
    cairo_fill(cr);
}

// Paints a shaded paper ground, then the coat, face, features and hair in back-to-front order. The
// seed picks the paper, the eye size (seed % 3) and the hair colour (seed % 2); no noise is used.
void portrait(cairo_t* cr, double x, double y, double w, double h, uint32_t seed) {
    SurfacePtr paper = makePaper(int(w) + 1, int(h) + 1, seed, palette::kPaperShade);
    cairo_rectangle(cr, x, y, w, h);
    useMaterial(cr, paper.get(), x, y);
    cairo_fill(cr);
    const double cx = x + w / 2, cy = y + h * 0.42;
    // Shoulders and coat.
    cairo_move_to(cr, x + w * 0.1, y + h);
    cairo_curve_to(cr, x + w * 0.15, y + h * 0.75, x + w * 0.3, y + h * 0.7, cx, y + h * 0.7);
    cairo_curve_to(cr, x + w * 0.7, y + h * 0.7, x + w * 0.85, y + h * 0.75, x + w * 0.9, y + h);
    cairo_close_path(cr);
    setSourceRgb(cr, palette::kWoodDark, 0.85);
    cairo_fill(cr);
    // Face.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, w * 0.2, h * 0.26);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_pattern_t* skin = cairo_pattern_create_radial(cx - w * 0.06, cy - h * 0.08, 0, cx, cy, w * 0.26);
    addStop(skin, 0, rgbHex(0xe9cfae));
    addStop(skin, 1, rgbHex(0xa77c58));
    cairo_set_source(cr, skin);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(skin);
    inkStroke(cr, palette::kInk, 2);
    // seed % 3 of 0, 1 or 2 gives an eye diameter of 0.03, 0.04 or 0.05 of h; the circle radius is
    // half that.
    const double eye = h * (0.03 + 0.01 * (seed % 3));
    // s = −1 and then +1 mirrors each eye and its brow about the centre line.
    for (int s = -1; s <= 1; s += 2) {
        cairo_arc(cr, cx + s * w * 0.075, cy - h * 0.03, eye * 0.5, 0, 2 * kPi);
        setSourceRgb(cr, palette::kInk);
        cairo_fill(cr);
        cairo_move_to(cr, cx + s * w * 0.04, cy - h * 0.08);
        cairo_line_to(cr, cx + s * w * 0.12, cy - h * 0.085);
        inkStroke(cr, palette::kInkSoft, 2);
    }
    cairo_move_to(cr, cx, cy - h * 0.02);
    cairo_line_to(cr, cx - w * 0.02, cy + h * 0.07);
    cairo_line_to(cr, cx + w * 0.01, cy + h * 0.075);
    inkStroke(cr, palette::kSepia, 1.5);
    cairo_move_to(cr, cx - w * 0.06, cy + h * 0.13);
    cairo_curve_to(cr, cx - w * 0.02, cy + h * 0.15, cx + w * 0.02, cy + h * 0.15, cx + w * 0.06, cy + h * 0.13);
    inkStroke(cr, palette::kOxblood, 2);
    // Hair or hat brim.
    cairo_save(cr);
    cairo_translate(cr, cx, cy - h * 0.16);
    cairo_scale(cr, w * 0.23, h * 0.13);
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(cr);
    setSourceRgb(cr, seed % 2 ? palette::kInkSoft : palette::kSepia);
    cairo_fill(cr);
}

// Builds the figure from a unit u = height/10, with the feet on feetY. Standing, the hip is 4u up,
// the coat top 3.8u above the hip, and the head centre 4.6u above the hip with radius 0.85u, so
// the head top is 9.45u (about 0.95 of height) above the feet. save/restore only puts back the
// source and line settings, since no transform is applied.
void figure(cairo_t* cr, double cx, double feetY, double height, Rgb coat, bool sitting) {
    const double u = height / 10;
    cairo_save(cr);
    // Legs.
    if (sitting) {
        cairo_move_to(cr, cx - u * 0.6, feetY - u * 3);
        cairo_line_to(cr, cx + u * 1.6, feetY - u * 3);
        cairo_line_to(cr, cx + u * 1.6, feetY);
    } else {
        cairo_move_to(cr, cx - u * 0.5, feetY - u * 4);
        cairo_line_to(cr, cx - u * 0.6, feetY);
        cairo_move_to(cr, cx + u * 0.5, feetY - u * 4);
        cairo_line_to(cr, cx + u * 0.6, feetY);
    }
    inkStroke(cr, palette::kInk, u * 0.7);
    // Coat.
    const double hip = sitting ? feetY - u * 3 : feetY - u * 4;
    cairo_move_to(cr, cx - u * 1.3, hip + u * 0.4);
    cairo_line_to(cr, cx - u * 1.0, hip - u * 3.4);
    cairo_curve_to(cr, cx - u * 0.5, hip - u * 3.8, cx + u * 0.5, hip - u * 3.8, cx + u * 1.0, hip - u * 3.4);
    cairo_line_to(cr, cx + u * 1.3, hip + u * 0.4);
    cairo_close_path(cr);
    setSourceRgb(cr, coat);
    cairo_fill_preserve(cr);
    inkStroke(cr, palette::kInk, u * 0.18);
    // Head.
    cairo_arc(cr, cx, hip - u * 4.6, u * 0.85, 0, 2 * kPi);
    setSourceRgb(cr, rgbHex(0xe2c3a0));
    cairo_fill_preserve(cr);
    inkStroke(cr, palette::kInk, u * 0.16);
    cairo_restore(cr);
}

// Outlines the gear as teeth·4 points around the circle. Points with i % 4 of 1 or 2 sit at r and
// the others at 0.82·r, so each tooth is a flat-topped trapezoid. With 10 teeth, the 40 points are
// 9 degrees apart.
void cog(cairo_t* cr, double cx, double cy, double r, int teeth, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * 2 * kPi / (teeth * 4);
        const double rr = (i % 4 == 1 || i % 4 == 2) ? r : r * 0.82;
        if (i == 0) cairo_move_to(cr, std::cos(a) * rr, std::sin(a) * rr);
        else cairo_line_to(cr, std::cos(a) * rr, std::sin(a) * rr);
    }
    cairo_close_path(cr);
    // A reversed circle of radius 0.25·r, as a separate sub-path filled with the even-odd rule,
    // leaves a hole through the centre. The fill rule returns to its prior value at cairo_restore.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, 0, r * 0.25, 2 * kPi, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // The gradient is set in the translated and rotated space, so its highlight at (−0.3·r,
    // −0.3·r) turns with the cog's angle.
    cairo_pattern_t* brass = cairo_pattern_create_radial(-r * 0.3, -r * 0.3, 0, 0, 0, r);
    addStop(brass, 0, palette::kBrassLight);
    addStop(brass, 0.7, palette::kBrass);
    addStop(brass, 1, palette::kBrassDark);
    cairo_set_source(cr, brass);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(brass);
    inkStroke(cr, palette::kInk, std::max(1.0, r * 0.04));
    cairo_restore(cr);
}

// Draws a disc with a highlight offset up and to the left, then a slot 1.5·r long through the
// centre at angle radians, with width 0.2·r and at least 1.5.
void screw(cairo_t* cr, double cx, double cy, double r, double angle) {
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_pattern_t* steel = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, 0, cx, cy, r);
    addStop(steel, 0, rgbHex(0xd9d6cc));
    addStop(steel, 1, rgbHex(0x5d5a52));
    cairo_set_source(cr, steel);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(steel);
    inkStroke(cr, palette::kInk, std::max(1.0, r * 0.1));
    cairo_move_to(cr, cx - std::cos(angle) * r * 0.75, cy - std::sin(angle) * r * 0.75);
    cairo_line_to(cr, cx + std::cos(angle) * r * 0.75, cy + std::sin(angle) * r * 0.75);
    inkStroke(cr, palette::kInk, std::max(1.5, r * 0.2));
}

void lens(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    setSourceRgb(cr, palette::kBrass);
    cairo_fill_preserve(cr);
    inkStroke(cr, palette::kInk, std::max(1.0, r * 0.06));
    cairo_arc(cr, cx, cy, r * 0.75, 0, 2 * kPi);
    cairo_pattern_t* glass = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 0, cx, cy, r * 0.75);
    cairo_pattern_add_color_stop_rgba(glass, 0, 1, 1, 0.95, 0.95);
    cairo_pattern_add_color_stop_rgba(glass, 1, 0.45, 0.6, 0.62, 0.85);
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
}

// The outline runs down the left of the neck from 0.1·h, swells out to the box sides, drops to a
// base at 0.95·h, and comes back up the right side; the neck is 0.3·w wide.
void bottle(cairo_t* cr, double x, double y, double w, double h, Rgb liquid) {
    const double neck = w * 0.3;
    cairo_move_to(cr, x + w / 2 - neck / 2, y + h * 0.1);
    cairo_line_to(cr, x + w / 2 - neck / 2, y + h * 0.35);
    cairo_curve_to(cr, x, y + h * 0.42, x, y + h * 0.5, x + w * 0.05, y + h * 0.95);
    cairo_line_to(cr, x + w * 0.95, y + h * 0.95);
    cairo_curve_to(cr, x + w, y + h * 0.5, x + w, y + h * 0.42, x + w / 2 + neck / 2, y + h * 0.35);
    cairo_line_to(cr, x + w / 2 + neck / 2, y + h * 0.1);
    cairo_close_path(cr);
    // A horizontal gradient across the box, where the y values do not matter. It goes from
    // darkened liquid at the left to a paler mix with paper at 0.3 of the width and to darker
    // liquid at the right, all at alpha 0.95.
    cairo_pattern_t* glass = cairo_pattern_create_linear(x, 0, x + w, 0);
    addStop(glass, 0, scaleRgb(liquid, 0.7), 0.95);
    addStop(glass, 0.3, mixRgb(liquid, palette::kPaper, 0.35), 0.95);
    addStop(glass, 1, scaleRgb(liquid, 0.45), 0.95);
    cairo_set_source(cr, glass);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glass);
    inkStroke(cr, palette::kInk, std::max(1.5, w * 0.03));
    // The stopper is 1.2 neck widths wide and covers the neck's top, running from y to 0.12·h.
    cairo_rectangle(cr, x + w / 2 - neck * 0.6, y, neck * 1.2, h * 0.12);
    setSourceRgb(cr, palette::kWood);
    cairo_fill_preserve(cr);
    inkStroke(cr, palette::kInk, 1.5);
    // A half-transparent paper streak down the left of the body gives a highlight.
    cairo_move_to(cr, x + w * 0.25, y + h * 0.5);
    cairo_line_to(cr, x + w * 0.22, y + h * 0.85);
    inkStroke(cr, palette::kPaper, std::max(2.0, w * 0.05), 0.5);
}

void marker(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_pattern_t* fill = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 0, cx, cy, r);
    addStop(fill, 0, mixRgb(colour, palette::kPaper, 0.5));
    addStop(fill, 1, scaleRgb(colour, 0.7));
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    inkStroke(cr, palette::kInk, std::max(1.2, r * 0.12));
}

}  // namespace motif
