/*
 * Draws button art with cairo. renderButton makes a transparent surface, lays a glow (over look
 * only) and a drop shadow, then calls drawButtonPlate inside a 5-pixel margin. The plate is built
 * in layers on one rounded path: wood fill, a shading gradient, an optional candle pool, an inner
 * shadow when pressed, then the brass rim, groove, outline and two studs. A pressed plate is sunk
 * one pixel from the top, so every layer below uses y + sink.
 */
#include "tools/contentgen/art/Buttons.h"

#include <algorithm>
#include <cmath>

#include "tools/contentgen/art/Frames.h"
#include "tools/contentgen/art/Materials.h"
#include "tools/contentgen/art/Palette.h"

void drawButtonPlate(cairo_t* cr, double x, double y, double w, double h, ButtonLook look, uint32_t seed) {
    // Radius is 28% of the height, capped at 12: a 40-pixel plate gets 11.2, a 60-pixel one 12.
    const double radius = std::min(12.0, h * 0.28);
    const bool over = look == ButtonLook::Over;
    const bool pressed = look == ButtonLook::Pressed;
    // The same seed for all looks keeps the grain in place between states.
    const Rgb dark = pressed ? scaleRgb(palette::kWoodDark, 0.8) : palette::kWoodDark;
    const Rgb light = over ? mixRgb(palette::kWoodLight, palette::kCandleGlow, 0.25)
                           : (pressed ? scaleRgb(palette::kWood, 0.9) : palette::kWoodLight);
    // Texture size is rounded up so a fractional plate is still fully covered.
    SurfacePtr wood = makeWood(int(std::ceil(w)), int(std::ceil(h)), seed, dark, light);

    cairo_save(cr);
    // Pressed moves only the top edge down one pixel while the bottom stays put, so the plate
    // reads as pushed in.
    const double sink = pressed ? 1.0 : 0.0;
    roundedRectPath(cr, x, y + sink, w, h - sink, radius);
    useMaterial(cr, wood.get(), x, y);
    // fill_preserve keeps the path for the gradient and glow fills that follow.
    cairo_fill_preserve(cr);

    // Rounded body: lighter top, darker bottom (reversed when pressed).
    cairo_pattern_t* body = cairo_pattern_create_linear(0, y, 0, y + h);
    if (pressed) {
        cairo_pattern_add_color_stop_rgba(body, 0.0, 0, 0, 0, 0.35);
        cairo_pattern_add_color_stop_rgba(body, 0.6, 0, 0, 0, 0.05);
        cairo_pattern_add_color_stop_rgba(body, 1.0, 1, 0.9, 0.7, 0.06);
    } else {
        cairo_pattern_add_color_stop_rgba(body, 0.0, 1, 0.92, 0.75, over ? 0.24 : 0.16);
        cairo_pattern_add_color_stop_rgba(body, 0.48, 1, 0.92, 0.75, 0.0);
        cairo_pattern_add_color_stop_rgba(body, 1.0, 0, 0, 0, 0.32);
    }
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);

    if (over) {
        // Candle light pooling in the middle of the plaque.
        cairo_matrix_t saved;
        cairo_get_matrix(cr, &saved);
        cairo_translate(cr, x + w / 2, y + h / 2);
        cairo_scale(cr, w / 2, h / 2);
        cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1.1);
        addStop(glow, 0.0, palette::kCandle, 0.32);
        addStop(glow, 0.6, palette::kCandleGlow, 0.12);
        addStop(glow, 1.0, palette::kCandleGlow, 0.0);
        cairo_set_source(cr, glow);
        cairo_set_matrix(cr, &saved);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(glow);
    }
    // Drops the preserved path, since the helpers below build their own paths.
    cairo_new_path(cr);
    if (pressed) paintInnerShadow(cr, x, y + sink, w, h - sink, radius, 6, 0.9);

    // Rim width is 6% of the height, at least 2; it is stroked on a rectangle inset by half a rim,
    // so the whole stroke stays on the plate.
    const double rim = std::max(2.0, h * 0.06);
    strokeBrassRim(cr, x + rim / 2, y + sink + rim / 2, w - rim, h - sink - rim, radius - rim / 2, rim,
                   over ? 1.25 : (pressed ? 0.55 : 0.9));
    // Inner groove and the plaque's dark outline.
    roundedRectPath(cr, x + rim + 2.5, y + sink + rim + 2.5, w - 2 * rim - 5, h - sink - 2 * rim - 5,
                    std::max(2.0, radius - rim - 2));
    cairo_set_source_rgba(cr, 0.05, 0.03, 0.02, 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    roundedRectPath(cr, x + 0.5, y + sink + 0.5, w - 1, h - sink - 1, radius);
    setSourceRgb(cr, palette::kInk, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    // Brass studs at the ends.
    for (int side = 0; side < 2; ++side) {
        // Studs sit 9 pixels inside the rim at each end; their radius is 7% of the height, at
        // least 2.
        const double cx = side == 0 ? x + rim + 9 : x + w - rim - 9;
        const double cy = y + sink + h / 2;
        const double r = std::max(2.0, h * 0.07);
        // The inner circle is offset up and left so the highlight sits on the upper-left of each
        // stud, giving a domed look.
        cairo_pattern_t* stud = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r);
        addStop(stud, 0.0, over ? palette::kCandle : palette::kBrassLight);
        addStop(stud, 0.7, palette::kBrass);
        addStop(stud, 1.0, palette::kBrassDark);
        cairo_arc(cr, cx, cy, r, 0, 2 * 3.14159265358979323846);
        cairo_set_source(cr, stud);
        cairo_fill(cr);
        cairo_pattern_destroy(stud);
    }
    cairo_restore(cr);
}

SurfacePtr renderButton(int width, int height, ButtonLook look, uint32_t seed) {
    SurfacePtr surface = makeSurface(width, height);
    ContextPtr cr = makeContext(surface.get());
    const double margin = 5;
    const double w = width - 2 * margin;
    // Two more pixels come off the height to leave room below for the shadow, which is lifted 3
    // pixels down (1 when pressed).
    const double h = height - 2 * margin - 2;
    if (look == ButtonLook::Over) {
        // A warm halo around the lit button.
        paintGlow(cr.get(), margin, margin, w, h, 12, 8, palette::kCandleGlow, 0.55);
    }
    const double shadowLift = look == ButtonLook::Pressed ? 1.0 : 3.0;
    // Pressed buttons get a tighter, fainter shadow (blur 3, opacity 0.45 instead of 6 and 0.6),
    // as if closer to the surface.
    paintDropShadow(cr.get(), margin, margin, w, h, 12, look == ButtonLook::Pressed ? 3 : 6, 0, shadowLift,
                    look == ButtonLook::Pressed ? 0.45 : 0.6);
    drawButtonPlate(cr.get(), margin, margin, w, h, look, seed);
    // Flushed so pending drawing is finished before the surface is handed out.
    cairo_surface_flush(surface.get());
    return surface;
}
