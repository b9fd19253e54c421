/*
 * Shared frames, panels and shadows drawn with cairo. Drop shadows and glows both go through
 * paintBlurredRect, which fills a rounded rectangle into an A8 mask with a margin, blurs it with
 * blurA8 and paints a flat colour through it. drawWoodFrame and drawPaperPanel build on these with
 * roundedRectPath and strokeBrassRim. Each drawing function wraps its work in save and restore so
 * the caller's source, clip and line width come back unchanged.
 */
#include "tools/contentgen/art/Frames.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/contentgen/art/Materials.h"

namespace {

// Three box-blur passes approximate a gaussian; works on an A8 surface in place.
void blurA8(cairo_surface_t* surface, int radius) {
    if (radius <= 0) return;
    // Flushed before the bytes are read and marked dirty at the end, as cairo needs for direct
    // pixel access.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // One scratch line long enough for a row or a column; each line is copied out first so the
    // in-place writes do not feed back into the running sum.
    std::vector<int> line(size_t(std::max(w, h)));
    const int span = 2 * radius + 1;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            unsigned char* row = data + size_t(stride) * size_t(y);
            for (int x = 0; x < w; ++x) line[size_t(x)] = row[x];
            int sum = 0;
            // The first window is centred on pixel 0 with indices clamped to the line, so edge
            // pixels count more than once: for radius 2 the sum is 3×p0 + p1 + p2.
            for (int k = -radius; k <= radius; ++k) sum += line[size_t(std::clamp(k, 0, w - 1))];
            for (int x = 0; x < w; ++x) {
                row[x] = static_cast<unsigned char>(sum / span);
                // Slides the window one step: adds the pixel entering at x + radius + 1 and drops
                // the one leaving at x − radius, both clamped to the line.
                sum += line[size_t(std::min(x + radius + 1, w - 1))] - line[size_t(std::max(x - radius, 0))];
            }
        }
        // The same sliding sum, run down each column after the rows.
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) line[size_t(y)] = data[size_t(stride) * size_t(y) + size_t(x)];
            int sum = 0;
            for (int k = -radius; k <= radius; ++k) sum += line[size_t(std::clamp(k, 0, h - 1))];
            for (int y = 0; y < h; ++y) {
                data[size_t(stride) * size_t(y) + size_t(x)] = static_cast<unsigned char>(sum / span);
                sum += line[size_t(std::min(y + radius + 1, h - 1))] - line[size_t(std::max(y - radius, 0))];
            }
        }
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Radius is clamped to half the shorter side and to zero: a 10×30 box asked for radius 12 gets
    // 5, a full semicircle at each end, and a negative size gives square corners.
    const double r = std::max(0.0, std::min(radius, std::min(w, h) / 2.0));
    const double pi = 3.14159265358979323846;
    // A new sub-path adds no joining line to any existing path; drawWoodFrame relies on this to
    // put the outer and inner edges in one path.
    cairo_new_sub_path(cr);
    // Corners go clockwise from the top right; cairo joins each arc to the end of the previous one
    // with a straight side.
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

namespace {

void paintBlurredRect(cairo_t* cr, double x, double y, double w, double h, double radius, double blur, double dx,
                      double dy, Rgb colour, double opacity) {
    // The margin gives the blurred edge room inside the mask: blur 6 gives a 14-pixel margin on
    // each side.
    const int margin = int(std::ceil(blur * 2)) + 2;
    const int sw = int(std::ceil(w)) + 2 * margin;
    const int sh = int(std::ceil(h)) + 2 * margin;
    SurfacePtr mask = makeSurface(sw, sh, CAIRO_FORMAT_A8);
    {
        ContextPtr m = makeContext(mask.get());
        roundedRectPath(m.get(), margin, margin, w, h, radius);
        cairo_set_source_rgba(m.get(), 0, 0, 0, 1);
        cairo_fill(m.get());
    }
    // The box radius is half the blur, rounded, so blur 6 runs a 7-wide box three times.
    blurA8(mask.get(), int(std::lround(blur / 2.0)));
    cairo_save(cr);
    setSourceRgb(cr, colour, opacity);
    // Moved back by the margin so the shape lands at (x + dx, y + dy).
    cairo_mask_surface(cr, mask.get(), x + dx - margin, y + dy - margin);
    cairo_restore(cr);
}

}  // namespace

void paintDropShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double blur, double dx,
                     double dy, double opacity) {
    paintBlurredRect(cr, x, y, w, h, radius, blur, dx, dy, rgbHex(0x0f0a05), opacity);
}

void paintGlow(cairo_t* cr, double x, double y, double w, double h, double radius, double blur, Rgb colour,
               double opacity) {
    paintBlurredRect(cr, x, y, w, h, radius, blur, 0, 0, colour, opacity);
}

void paintInnerShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double depth,
                      double opacity) {
    cairo_save(cr);
    roundedRectPath(cr, x, y, w, h, radius);
    cairo_clip(cr);
    // Four strokes step inward by a quarter of the depth each, fading from 0.6 to 0.15 times the
    // opacity; the clip keeps only the parts inside the shape.
    for (int i = 0; i < 4; ++i) {
        const double inset = depth * i / 4.0;
        // Each ring is widened by 0.3 depth on both sides, pushing its side strokes out into the
        // clipped area, so the left and right edges get less shadow than top and bottom.
        roundedRectPath(cr, x + inset - depth * 0.3, y + inset, w - 2 * inset + depth * 0.6, h - 2 * inset,
                        radius);
        cairo_set_line_width(cr, depth / 2.0);
        cairo_set_source_rgba(cr, 0.05, 0.03, 0.02, opacity * (1.0 - i / 4.0) * 0.6);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void strokeBrassRim(cairo_t* cr, double x, double y, double w, double h, double radius, double width,
                    double brightness) {
    cairo_save(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    // Brightness blends brass towards light brass at 0.9 weight, clamped to 1; the dark end is
    // scaled by 0.7 + 0.3 × brightness up to 1.2, so brightness 1 keeps the dark brass as is.
    const Rgb light = mixRgb(palette::kBrass, palette::kBrassLight, std::clamp(brightness * 0.9, 0.0, 1.0));
    addStop(g, 0.0, light);
    addStop(g, 0.45, mixRgb(palette::kBrass, light, 0.3));
    addStop(g, 1.0, scaleRgb(palette::kBrassDark, std::min(1.2, 0.7 + brightness * 0.3)));
    roundedRectPath(cr, x, y, w, h, radius);
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
    // A thin highlight on the upper edge of the bead.
    roundedRectPath(cr, x + width * 0.25, y + width * 0.25, w - width * 0.5, h - width * 0.5, radius);
    cairo_pattern_t* hl = cairo_pattern_create_linear(0, y, 0, y + h);
    addStop(hl, 0.0, palette::kCandle, 0.55 * brightness);
    addStop(hl, 0.35, palette::kCandle, 0.0);
    cairo_set_source(cr, hl);
    // The highlight is 30% of the rim width, at least 0.8 pixel, and its gradient is clear from
    // 35% of the height down.
    cairo_set_line_width(cr, std::max(0.8, width * 0.3));
    cairo_stroke(cr);
    cairo_pattern_destroy(hl);
    cairo_restore(cr);
}

void drawWoodFrame(cairo_t* cr, double x, double y, double w, double h, double thickness, uint32_t seed) {
    // Only the rails show, so the grain is made as one rail and laid along each
    // side (turned for the uprights), mitred at the corners like a real frame.
    const double length = std::max(w, h);
    // One strip of grain as long as the longer side and one pixel deeper than the rail.
    SurfacePtr wood = makeWood(int(std::ceil(length)), int(std::ceil(thickness)) + 1, seed);
    cairo_save(cr);
    // The shadow goes first so the frame covers it; it falls mostly downwards, by a quarter of the
    // thickness.
    paintDropShadow(cr, x, y, w, h, 4, thickness * 0.6, 2, thickness * 0.25, 0.55);
    // Even-odd filling makes the two nested rectangles a ring, so the opening stays empty for both
    // the clip and the bevel fill.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    roundedRectPath(cr, x, y, w, h, 4);
    roundedRectPath(cr, x + thickness, y + thickness, w - 2 * thickness, h - 2 * thickness, 2);
    // Copied because the clip consumes the current path; it is replayed below for the bevel.
    cairo_path_t* frame = cairo_copy_path(cr);
    // Inner save so the clip ends before the bevel and strokes.
    cairo_save(cr);
    cairo_clip(cr);
    const double t = thickness;
    // Each rail: its mitred quadrilateral, then the rail's origin and angle.
    const struct {
        double px[4], py[4];
        double ox, oy, angle;
    } rails[] = {
        {{x, x + w, x + w - t, x + t}, {y, y, y + t, y + t}, x, y, 0.0},
        {{x, x + w, x + w - t, x + t}, {y + h, y + h, y + h - t, y + h - t}, x, y + h - t, 0.0},
        {{x, x + t, x + t, x}, {y, y + t, y + h - t, y + h}, x + t, y, 1.5707963267948966},
        {{x + w, x + w - t, x + w - t, x + w}, {y, y + t, y + h - t, y + h}, x + w, y, 1.5707963267948966},
    };
    // Each quadrilateral runs from two outer corners to two inner ones, so neighbouring rails meet
    // on the 45-degree mitres.
    for (const auto& rail : rails) {
        cairo_move_to(cr, rail.px[0], rail.py[0]);
        for (int k = 1; k < 4; ++k) cairo_line_to(cr, rail.px[k], rail.py[k]);
        cairo_close_path(cr);
        // The pattern maps user space to the rail's texture space.
        cairo_pattern_t* grain = cairo_pattern_create_for_surface(wood.get());
        cairo_matrix_t place;
        // The matrix is p' = R(−angle)(p − origin), so texture x runs along the rail. Left rail,
        // origin (x + t, y): the point (x + t, y + 10) maps to (10, 0) and (x, y + 10) to (10, t).
        cairo_matrix_init_rotate(&place, -rail.angle);
        cairo_matrix_translate(&place, -rail.ox, -rail.oy);
        cairo_pattern_set_matrix(grain, &place);
        // Reflect mirrors the strip for any point that maps outside it, so the rail never shows a
        // hard seam.
        cairo_pattern_set_extend(grain, CAIRO_EXTEND_REFLECT);
        cairo_set_source(cr, grain);
        cairo_fill(cr);
        cairo_pattern_destroy(grain);
    }
    // Ends the clip and puts the ring path back for the bevel fill.
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, frame);
    cairo_path_destroy(frame);
    // Bevel: light from the top-left.
    cairo_pattern_t* bevel = cairo_pattern_create_linear(x, y, x + w * 0.3, y + h);
    cairo_pattern_add_color_stop_rgba(bevel, 0.0, 1, 0.9, 0.7, 0.16);
    cairo_pattern_add_color_stop_rgba(bevel, 0.5, 1, 0.9, 0.7, 0.0);
    cairo_pattern_add_color_stop_rgba(bevel, 1.0, 0, 0, 0, 0.28);
    cairo_set_source(cr, bevel);
    cairo_fill(cr);
    cairo_pattern_destroy(bevel);
    roundedRectPath(cr, x + 0.5, y + 0.5, w - 1, h - 1, 4);
    setSourceRgb(cr, palette::kInk, 0.85);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The bead is 16% of the thickness, at least 1.5 pixels, and is centred on the opening's edge
    // by half a bead each way.
    const double bead = std::max(1.5, thickness * 0.16);
    strokeBrassRim(cr, x + thickness - bead / 2, y + thickness - bead / 2, w - 2 * thickness + bead,
                   h - 2 * thickness + bead, 2, bead);
    cairo_restore(cr);
}

void drawPaperPanel(cairo_t* cr, double x, double y, double w, double h, uint32_t seed) {
    // Paper size is rounded up so the whole panel is covered.
    SurfacePtr paper = makePaper(int(std::ceil(w)), int(std::ceil(h)), seed);
    cairo_save(cr);
    paintDropShadow(cr, x, y, w, h, 6, 10, 3, 5, 0.5);
    roundedRectPath(cr, x, y, w, h, 6);
    useMaterial(cr, paper.get(), x, y);
    cairo_fill_preserve(cr);
    // Edges browned by age.
    cairo_pattern_t* age = cairo_pattern_create_radial(x + w / 2, y + h / 2, std::min(w, h) * 0.3, x + w / 2,
                                                       y + h / 2, std::hypot(w, h) * 0.55);
    addStop(age, 0.0, palette::kSepia, 0.0);
    addStop(age, 1.0, palette::kSepia, 0.35);
    cairo_set_source(cr, age);
    cairo_fill(cr);
    cairo_pattern_destroy(age);
    // The 3-pixel rim is stroked 1.5 pixels in so it ends at the panel's edge; a fine sepia line
    // follows 7.5 pixels in.
    strokeBrassRim(cr, x + 1.5, y + 1.5, w - 3, h - 3, 5, 3, 0.8);
    roundedRectPath(cr, x + 7.5, y + 7.5, w - 15, h - 15, 3);
    setSourceRgb(cr, palette::kSepia, 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}
