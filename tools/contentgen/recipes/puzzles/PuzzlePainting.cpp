/*
 * Implements the shared puzzle painting helpers: lettering drawn through a glyph mask from
 * renderTextMask, gradient fills for vignettes, candle glow and contact shadows, and library
 * objects drawn by id into a scaled box. Each helper pairs cairo_save with cairo_restore, directly
 * or through the helpers it calls, so the caller's source, operator and transform come back
 * unchanged.
 */
#include "tools/contentgen/recipes/puzzles/PuzzlePainting.h"

#include <cmath>
#include <cstring>

#include "tools/contentgen/art/ObjectLibrary.h"
#include "tools/contentgen/fonts/TextMask.h"

namespace puzzlepaint {

namespace {

// The mask carries two columns of padding before the first glyph.
constexpr double kMaskLeftPad = 2.0;

}  // namespace

double paintText(cairo_t* cr, const char* face, int pixelSize, const std::string& text, double x, double baseline,
                 Rgb colour, double alpha) {
    TextMask line = renderTextMask(face, pixelSize, text);
    if (!line.mask) return 0.0;
    cairo_save(cr);
    setSourceRgb(cr, colour, alpha);
    // The mask is shifted left by its padding so the first glyph starts at x, and up by the mask's
    // own baseline row so that row lands on the given baseline.
    cairo_mask_surface(cr, line.mask.get(), x - kMaskLeftPad, baseline - line.baseline);
    cairo_restore(cr);
    // The width excludes three pad widths: a mask 106 pixels wide reports 100.
    return cairo_image_surface_get_width(line.mask.get()) - 3 * kMaskLeftPad;
}

double paintTextCentred(cairo_t* cr, const char* face, int pixelSize, const std::string& text, double x,
                        double baseline, Rgb colour, double alpha) {
    TextMask line = renderTextMask(face, pixelSize, text);
    if (!line.mask) return 0.0;
    const double width = cairo_image_surface_get_width(line.mask.get()) - 3 * kMaskLeftPad;
    cairo_save(cr);
    setSourceRgb(cr, colour, alpha);
    // Half the width is taken off x: text 100 wide centred on 500 puts the mask at 448, so the
    // glyphs span 450 to 550.
    cairo_mask_surface(cr, line.mask.get(), x - width / 2 - kMaskLeftPad, baseline - line.baseline);
    cairo_restore(cr);
    return width;
}

void paintVignette(cairo_t* cr, double w, double h, double strength) {
    cairo_save(cr);
    // For 1024 x 768 the clear inner circle has radius 268.8 and the full-strength outer one 768.
    // The gradient pads beyond its stops, so the centre stays untouched and the corners get the
    // whole strength.
    cairo_pattern_t* v =
        cairo_pattern_create_radial(w / 2, h / 2, std::min(w, h) * 0.35, w / 2, h / 2, std::hypot(w, h) * 0.6);
    cairo_pattern_add_color_stop_rgba(v, 0.0, 0.05, 0.03, 0.01, 0.0);
    cairo_pattern_add_color_stop_rgba(v, 1.0, 0.05, 0.03, 0.01, strength);
    cairo_set_source(cr, v);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
    cairo_restore(cr);
}

void paintCandleLight(cairo_t* cr, double cx, double cy, double radius, double strength) {
    cairo_save(cr);
    // ADD brightens what is already there instead of covering it.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    addStop(glow, 0.0, palette::kCandleGlow, strength);
    addStop(glow, 0.4, palette::kCandleGlow, strength * 0.35);
    // The stops fall to zero at the rim, so the filled disc leaves no visible edge.
    addStop(glow, 1.0, palette::kCandleGlow, 0.0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
}

void paintContactShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double opacity) {
    // A zero radius would make the scale below non-invertible, so nothing is drawn.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Translating and then scaling turns the unit circle into an ellipse with radii rx and ry.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* s = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(s, 0.0, 0.04, 0.02, 0.01, opacity);
    cairo_pattern_add_color_stop_rgba(s, 0.6, 0.04, 0.02, 0.01, opacity * 0.6);
    cairo_pattern_add_color_stop_rgba(s, 1.0, 0.04, 0.02, 0.01, 0.0);
    cairo_set_source(cr, s);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(s);
    cairo_restore(cr);
}

void paintObject(cairo_t* cr, const char* id, double x, double y, double side, double degrees) {
    // A linear search by name; on duplicate ids only the first match is drawn.
    for (const DrawnObject& object : drawnObjects()) {
        if (std::strcmp(object.id, id) != 0) continue;
        cairo_save(cr);
        // The order matters: move to the box centre, rotate, scale the 100-unit art to side, then
        // step back 50 units. With side 120 at (20, 30) and no rotation, art point (0, 0) lands on
        // (20, 30).
        cairo_translate(cr, x + side / 2, y + side / 2);
        cairo_rotate(cr, degrees * M_PI / 180.0);
        cairo_scale(cr, side / 100.0, side / 100.0);
        cairo_translate(cr, -50, -50);
        object.draw(cr);
        cairo_restore(cr);
        return;
    }
}

void paintObjectOnSurface(cairo_t* cr, const char* id, double x, double y, double side, double degrees) {
    // The shadow sits right of and below the box centre; for side 100 at (0, 0) it is centred at
    // (56, 62) with radii 42 and 36. It is painted first so the object covers it.
    paintContactShadow(cr, x + side * 0.56, y + side * 0.62, side * 0.42, side * 0.36, 0.45);
    paintObject(cr, id, x, y, side, degrees);
}

}  // namespace puzzlepaint
