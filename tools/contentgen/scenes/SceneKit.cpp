/*
 * Shared helpers for the painted scenes. One part turns placed objects and foreground pieces into
 * images cropped tight to what was drawn, each with its scene offset. The rest is a set of
 * painting helpers that scene backdrops are built from. Rendering paints onto a transparent
 * surface, and cropToDrawing then scans alpha for the bounding box and copies just that region.
 * Whole-surface effects (fog, grain) go through eachPixel, which edits ARGB32 bytes directly. Many
 * helpers work on the current path: fillWood fills and keeps it, ink strokes and clears it, so
 * callers build a path, fill it, then ink it.
 */
#include "tools/contentgen/scenes/SceneKit.h"

#include <algorithm>
#include <cmath>

#include "tools/contentgen/art/Materials.h"
#include "tools/contentgen/art/Noise.h"
#include "tools/contentgen/art/objects/SceneObjects.h"
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"

namespace scenes {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Clamps to 0..255 (e.g. -7 gives 0, 300 gives 255); the pixel passes add grain or blend without
// bounds and rely on this to stop bytes wrapping.
uint8_t clampByte(int v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); }

// Runs shade(x, y, r, g, b) on every pixel of an ARGB32 surface, in place.
template <typename Shade>
void eachPixel(cairo_surface_t* s, Shade shade) {
    // Flushing puts pending cairo drawing into the buffer before its raw bytes are read; the
    // matching mark_dirty at the end tells cairo the bytes changed under it.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    for (int y = 0; y < h; ++y) {
        // Rows are reached through the stride, which can be wider than width times four, and each
        // pixel is read as one 32-bit ARGB word.
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            int r = int((p >> 16) & 0xFF), g = int((p >> 8) & 0xFF), b = int(p & 0xFF);
            shade(x, y, r, g, b);
            // The alpha byte is carried over unchanged; only the three colour channels are
            // rewritten, clamped.
            row[x] = (p & 0xFF000000u) | uint32_t(clampByte(r)) << 16 | uint32_t(clampByte(g)) << 8 | clampByte(b);
        }
    }
    // Without this, cairo may keep using cached data for the surface and miss the edited pixels.
    cairo_surface_mark_dirty(s);
}

// The library's objects and the scenes' own, by id.
void paintAnyObject(cairo_t* cr, const char* id, double x, double y, double side, double degrees) {
    // The scenes' own objects are searched first, so an id found there is drawn from that list
    // even if the shared library also has it; only ids not found fall through to
    // puzzlepaint::paintObject.
    for (const DrawnObject& object : sceneOnlyObjects()) {
        if (std::string(object.id) != id) continue;
        cairo_save(cr);
        // Maps the object's 100-unit box onto the side-by-side square at (x, y), turned about its
        // centre. For example, with x = y = 10 and side 60, the centre goes to (40, 40), the scale
        // is 0.6, and the box point (50, 50) lands on (40, 40).
        cairo_translate(cr, x + side / 2, y + side / 2);
        cairo_rotate(cr, degrees * kPi / 180.0);
        cairo_scale(cr, side / 100.0, side / 100.0);
        cairo_translate(cr, -50, -50);
        object.draw(cr);
        cairo_restore(cr);
        return;
    }
    puzzlepaint::paintObject(cr, id, x, y, side, degrees);
}

}  // namespace

std::vector<const ScenePlan*> paintedScenes() {
    // Kept in scene-number order, as callers rely on that order.
    return {&docksScene(),           &pubScene(),       &shorelineScene(),  &harbourOfficeScene(),
            &anchorAfterHoursScene(), &boathouseScene(), &ironmongerScene(), &lowTideScene(),
            &docksByNightScene(), &kestrelOfficeScene()};
}

CroppedImage cropToDrawing(cairo_surface_t* surface, int originX, int originY) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    // left and top start past the last pixel and right and bottom before the first, so any drawn
    // pixel narrows them; if none is found, right stays -1.
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < w; ++x) {
            // Only fully transparent pixels are skipped; any alpha above zero counts as drawn.
            if ((row[x] >> 24) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    CroppedImage out;
    // Nothing drawn: the result keeps a null surface and zero position and size.
    if (right < 0) return out;
    // Pixels from x = 5 to 14 give width 10 and out.x = originX + 5, so the crop keeps its place
    // in scene coordinates.
    out.width = right - left + 1;
    out.height = bottom - top + 1;
    out.x = originX + left;
    out.y = originY + top;
    out.surface = makeSurface(out.width, out.height);
    ContextPtr cr = makeContext(out.surface.get());
    // SOURCE copies the pixels with their alpha as they are, instead of blending them over the new
    // surface.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    // Offsetting by (-left, -top) puts the box's top-left corner at (0, 0) of the new surface.
    cairo_set_source_surface(cr.get(), surface, -left, -top);
    cairo_paint(cr.get());
    cairo_surface_flush(out.surface.get());
    return out;
}

CroppedImage renderPlacedObject(const PlacedObject& object) {
    // Room for the drawing turned by any angle, plus its shadow.
    const int side = int(std::ceil(object.size * 1.5)) + 8;
    // With cx = 300.4 and side 128, originX = 300 - 64 = 236. The object is then placed at boxX =
    // 300.4 - 236 - 40 = 24.4, so fractional centres are kept.
    const int originX = int(std::floor(object.cx)) - side / 2;
    const int originY = int(std::floor(object.cy)) - side / 2;
    SurfacePtr surface = makeSurface(side, side);
    {
        // The inner scope ends the context before cropToDrawing reads the surface.
        ContextPtr cr = makeContext(surface.get());
        const double boxX = object.cx - originX - object.size / 2;
        const double boxY = object.cy - originY - object.size / 2;
        // A faint shadow falling down and to the right, away from the light.
        groundShadow(cr.get(), boxX + object.size * 0.56, boxY + object.size * 0.6, object.size * 0.36,
                     object.size * 0.3, 0.28);
        // Drawn after the shadow, so the object covers the part of the shadow that lies beneath
        // it.
        paintAnyObject(cr.get(), object.objectId, boxX, boxY, object.size, object.angle);
    }
    return cropToDrawing(surface.get(), originX, originY);
}

CroppedImage renderForeground(const ForegroundPiece& piece) {
    // Full scene size, because piece.paint draws in scene coordinates; cropping with origin (0, 0)
    // makes the crop's x and y scene positions.
    SurfacePtr surface = makeSurface(kSceneWidth, kSceneHeight);
    {
        ContextPtr cr = makeContext(surface.get());
        piece.paint(cr.get());
    }
    return cropToDrawing(surface.get(), 0, 0);
}

void itemColour(Rgb light, double share, int rgb[3]) {
    // k runs from 0.55 with no light to 1.0 with full light. Light (1.0, 0.8, 0.6) at share 0.5
    // gives k 0.775 and the colour (198, 158, 119).
    const double k = 0.55 + 0.45 * std::clamp(share, 0.0, 1.0);
    const double c[3] = {light.r, light.g, light.b};
    for (int i = 0; i < 3; ++i) rgb[i] = int(std::lround(std::clamp(c[i] * k, 0.0, 1.0) * 255.0));
}

// ---- painting vocabulary -----------------------------------------------------

void fillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double alpha) {
    // cairo_rectangle adds to the current path instead of replacing it, so a path the caller left
    // open is filled together with the rectangle.
    cairo_rectangle(cr, x, y, w, h);
    setSourceRgb(cr, c, alpha);
    cairo_fill(cr);
}

void fillGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom, double alpha) {
    // The gradient runs along y only, from y to y + h; x and w set only the area filled.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    addStop(g, 0, top, alpha);
    addStop(g, 1, bottom, alpha);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The source set on cr keeps its own reference, so the pattern can be released straight after
    // the fill.
    cairo_pattern_destroy(g);
}

void addGlow(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double strength) {
    cairo_save(cr);
    // ADD brightens what is already there instead of covering it. The save/restore pair puts the
    // caller's operator and source back afterwards.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    // Full strength at the centre, 45% of it at three tenths of the radius, fading to none at the
    // rim.
    addStop(p, 0, colour, strength);
    addStop(p, 0.3, colour, strength * 0.45);
    addStop(p, 1, colour, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double opacity) {
    puzzlepaint::paintContactShadow(cr, cx, cy, rx, ry, opacity);
}

void fillWood(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, Rgb dark, Rgb light, bool vertical) {
    // The texture is made along its grain, so vertical swaps the sides. There is a 2-pixel margin,
    // and the pattern below is shifted by 1 to match; for example w 50.3 and h 20 give a 53 by 22
    // texture.
    const int tw = std::max(1, int(std::ceil(vertical ? h : w))) + 2;
    const int th = std::max(1, int(std::ceil(vertical ? w : h))) + 2;
    SurfacePtr wood = makeWood(tw, th, seed, dark, light);
    cairo_save(cr);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(wood.get());
    cairo_matrix_t m;
    // The vertical matrix maps user (ux, uy) to pattern (uy - y + 1, ux - x + 1), so the texture's
    // x axis runs down the page.
    if (vertical) {
        // Pattern space from user space: rotate so the grain runs down.
        cairo_matrix_init(&m, 0, 1, 1, 0, -y + 1, -x + 1);
    } else {
        cairo_matrix_init_translate(&m, -x + 1, -y + 1);
    }
    cairo_pattern_set_matrix(p, &m);
    // REFLECT mirrors the texture past its edges, so parts of the path that stick out of the
    // rectangle still get wood.
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REFLECT);
    cairo_set_source(cr, p);
    // The path is kept so the caller can ink the same outline.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// Nothing is saved, so the source, width, join and cap stay set on cr after the stroke.
void ink(cairo_t* cr, double width, double alpha) {
    setSourceRgb(cr, palette::kInk, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void crate(cairo_t* cr, double x, double y, double w, double h, double depth, uint32_t seed, double shade) {
    const Rgb dark = scaleRgb(palette::kWoodDark, shade), light = scaleRgb(rgbHex(0x9a6b3e), shade);
    // The lid and side are sheared by the depth: depth 20 moves them 16 right and 11 up.
    const double dx = depth * 0.8, dy = depth * 0.55;
    // Lid.
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + dx, y - dy);
    cairo_line_to(cr, x + w + dx, y - dy);
    cairo_line_to(cr, x + w, y);
    cairo_close_path(cr);
    // The wood rectangle is the lid's bounding box; the parallelogram path clips the texture to
    // the lid.
    fillWood(cr, x, y - dy, w + dx, dy, seed + 1, dark, mixRgb(light, palette::kPaper, 0.25));
    ink(cr, 1.6);
    // Side in shadow.
    cairo_move_to(cr, x + w, y);
    cairo_line_to(cr, x + w + dx, y - dy);
    cairo_line_to(cr, x + w + dx, y + h - dy);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    fillWood(cr, x + w, y - dy, dx, h + dy, seed + 2, scaleRgb(dark, 0.6), scaleRgb(light, 0.55), true);
    ink(cr, 1.6);
    // Front: boards with a frame and a brace.
    cairo_rectangle(cr, x, y, w, h);
    // The front is painted last, so its outline is drawn over the edges it shares with the lid and
    // side.
    fillWood(cr, x, y, w, h, seed, dark, light);
    ink(cr, 2.0);
    // One board per 22 pixels of height, at least two: h = 100 gives 4 boards and lines at 25, 50
    // and 75.
    const int boards = std::max(2, int(h / 22));
    for (int i = 1; i < boards; ++i) {
        cairo_move_to(cr, x + 2, y + h * i / boards);
        cairo_line_to(cr, x + w - 2, y + h * i / boards);
    }
    ink(cr, 1.0, 0.6);
    // Frame width is 9% of the shorter side, at least 4. The rectangle is inset by half of it, so
    // a stroke of width f stays on the face.
    const double f = std::max(4.0, std::min(w, h) * 0.09);
    cairo_rectangle(cr, x + f * 0.5, y + f * 0.5, w - f, h - f);
    setSourceRgb(cr, scaleRgb(light, 0.9), 0.5);
    cairo_set_line_width(cr, f);
    cairo_stroke(cr);
    // The brace is stroked twice along the same line: first wide and pale, then thin in ink.
    cairo_move_to(cr, x + f, y + h - f);
    cairo_line_to(cr, x + w - f, y + f);
    setSourceRgb(cr, scaleRgb(light, 0.85), 0.55);
    cairo_set_line_width(cr, f * 0.9);
    cairo_stroke(cr);
    cairo_move_to(cr, x + f, y + h - f);
    cairo_line_to(cr, x + w - f, y + f);
    ink(cr, 0.8, 0.5);
    // Nail heads at the corners of the frame.
    for (double nx : {x + f * 0.5, x + w - f * 0.5})
        for (double ny : {y + f * 0.5, y + h - f * 0.5}) {
            cairo_arc(cr, nx, ny, 1.3, 0, 2 * kPi);
            setSourceRgb(cr, palette::kInk, 0.8);
            cairo_fill(cr);
        }
}

void barrel(cairo_t* cr, double cx, double bottom, double w, double h, uint32_t seed, double shade) {
    // ry is the flattened height of the head and foot ellipses, and bulge is how far each side
    // swells past the head's half-width.
    const double top = bottom - h, rx = w / 2, ry = w * 0.16;
    const double bulge = w * 0.08;
    cairo_move_to(cr, cx - rx, top);
    cairo_curve_to(cr, cx - rx - bulge, top + h * 0.35, cx - rx - bulge, top + h * 0.65, cx - rx, bottom);
    cairo_curve_to(cr, cx - rx * 0.5, bottom + ry, cx + rx * 0.5, bottom + ry, cx + rx, bottom);
    cairo_curve_to(cr, cx + rx + bulge, top + h * 0.65, cx + rx + bulge, top + h * 0.35, cx + rx, top);
    cairo_close_path(cr);
    // The wood box takes in the bulge on both sides and the foot's dip of ry below bottom; the
    // grain runs down the staves.
    fillWood(cr, cx - rx - bulge, top, w + 2 * bulge, h + ry, seed, scaleRgb(palette::kWoodDark, shade),
             scaleRgb(rgbHex(0x8d5d34), shade), true);
    // Round it with light on the left and shade on the right.
    cairo_pattern_t* round = cairo_pattern_create_linear(cx - rx, 0, cx + rx, 0);
    // Warm light on the left fades out by 35% across; from there it shades into dark at 55%
    // opacity on the right.
    cairo_pattern_add_color_stop_rgba(round, 0, 1, 0.9, 0.7, 0.10);
    cairo_pattern_add_color_stop_rgba(round, 0.35, 1, 0.9, 0.7, 0.0);
    cairo_pattern_add_color_stop_rgba(round, 1, 0.03, 0.02, 0.01, 0.55);
    cairo_set_source(cr, round);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(round);
    ink(cr, 2.0);
    // Staves.
    for (int i = 1; i < 6; ++i) {
        // t goes from -2/3 to 2/3 in steps of 1/3, giving five inner stave lines that bow with the
        // body.
        const double t = -1 + 2.0 * i / 6;
        cairo_move_to(cr, cx + t * rx, top + 2);
        cairo_curve_to(cr, cx + t * (rx + bulge), top + h * 0.4, cx + t * (rx + bulge), top + h * 0.6, cx + t * rx,
                       bottom - 1);
    }
    ink(cr, 0.8, 0.45);
    // Iron hoops.
    for (double f : {0.12, 0.32, 0.68, 0.88}) {
        const double yy = top + h * f;
        // Hoops widen by the bulge toward mid-height; for example f = 0.12 adds about 0.33 of the
        // bulge.
        const double ex = rx + bulge * std::sin(f * kPi) * 0.9;
        cairo_save(cr);
        cairo_translate(cr, cx, yy);
        cairo_scale(cr, ex, ry);
        // The arc from 0 to pi runs through +y, which is downward here, so only the near half of
        // each hoop is drawn. Stroking after restore keeps the line width unscaled.
        cairo_arc(cr, 0, 0, 1, 0, kPi);
        cairo_restore(cr);
        setSourceRgb(cr, rgbHex(0x26221f), 0.9);
        cairo_set_line_width(cr, std::max(2.0, h * 0.035));
        cairo_stroke(cr);
    }
    // The head, seen a little from above.
    cairo_save(cr);
    cairo_translate(cr, cx, top);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    // The head is filled last, so it covers the tops of the staves and hoops.
    fillWood(cr, cx - rx, top - ry, w, 2 * ry, seed + 9, scaleRgb(palette::kWood, shade),
             scaleRgb(rgbHex(0xa57447), shade));
    ink(cr, 1.8);
}

void brushTexture(cairo_t* cr, double x, double y, double w, double h, Rgb base, double spread, int marks,
                  double length, uint32_t seed, double alpha) {
    const ValueNoise noise(seed);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < marks; ++i) {
        // Each mark hashes its index with its own second argument, so one seed always gives the
        // same marks.
        const double px = x + noise.hash(i, 1) * w, py = y + noise.hash(i, 2) * h;
        const double a = (noise.hash(i, 3) - 0.5) * 0.6;
        const double len = length * (0.5 + noise.hash(i, 4));
        // A brightness factor around 1: spread 0.3 scales the centred hash by 0.6.
        const double k = 1.0 + (noise.hash(i, 5) - 0.5) * spread * 2;
        // The ±1.5 offsets on the control points bend each stroke into a slight S.
        cairo_move_to(cr, px, py);
        cairo_rel_curve_to(cr, len * 0.3 * std::cos(a), len * 0.3 * std::sin(a) - 1.5, len * 0.7 * std::cos(a),
                           len * 0.7 * std::sin(a) + 1.5, len * std::cos(a), len * std::sin(a));
        setSourceRgb(cr, scaleRgb(base, k), alpha * (0.5 + noise.hash(i, 6)));
        cairo_set_line_width(cr, 1.5 + noise.hash(i, 7) * length * 0.12);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void fogBank(cairo_t* cr, double top, double bottom, Rgb colour, double density, uint32_t seed) {
    // Works on the target's raw pixels through eachPixel, so the context's transform and clip have
    // no effect.
    cairo_surface_t* s = cairo_get_target(cr);
    const ValueNoise noise(seed);
    const int fr = int(colour.r * 255), fg = int(colour.g * 255), fb = int(colour.b * 255);
    const double mid = (top + bottom) / 2, half = std::max(1.0, (bottom - top) / 2);
    eachPixel(s, [&](int x, int y, int& r, int& g, int& b) {
        // d is the distance from the band's middle in half-heights. With top 200 and bottom 300,
        // row 330 has d 1.6 and band 0.4; rows with d over 2 are left unchanged.
        const double d = std::fabs(y - mid) / half;
        if (d > 2.0) return;
        const double band = d < 1.0 ? 1.0 : 1.0 - (d - 1.0);
        // Scaling x more than y stretches the noise into wide wisps; the y/400 term slants them.
        const double drift = noise.fbm(x / 240.0 + y / 400.0, y / 55.0, 3);
        // Capped at 0.95, so the fog never fully hides what is behind it.
        const double a = std::clamp(density * band * (0.35 + drift * 1.1), 0.0, 0.95);
        r = int(r + (fr - r) * a);
        g = int(g + (fg - g) * a);
        b = int(b + (fb - b) * a);
    });
}

void paintedFinish(cairo_t* cr, uint32_t seed, double vignette) {
    // Order: darkened edges, then a 7% sepia wash, then grain on the result.
    puzzlepaint::paintVignette(cr, kSceneWidth, kSceneHeight, vignette);
    fillRect(cr, 0, 0, kSceneWidth, kSceneHeight, palette::kSepia, 0.07);
    const ValueNoise noise(seed);
    eachPixel(cairo_get_target(cr), [&](int x, int y, int& r, int& g, int& b) {
        // The same offset goes to all three channels, so the grain changes lightness but not hue.
        // It mixes fine per-pixel hash noise with broader fbm blotches; anything drawn after this
        // call gets no grain.
        const int grain = int((noise.hash(x, y) - 0.5) * 10 + (noise.fbm(x / 70.0, y / 70.0, 2) - 0.5) * 16);
        r += grain;
        g += grain;
        b += grain;
    });
}

void quad(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) {
    // Only builds the closed path; the caller fills or inks it.
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_line_to(cr, x3, y3);
    cairo_close_path(cr);
}

double towardsVanishingPoint(double vpX, double vpY, double x0, double y0, double x1) {
    // A straight line through (x0, y0) toward the vanishing point: with the point at (512, 300),
    // start (0, 600) and x1 = 256, the result is 600 - 300 · 256/512 = 450.
    return y0 + (vpY - y0) * (x1 - x0) / (vpX - x0);
}

}  // namespace scenes
