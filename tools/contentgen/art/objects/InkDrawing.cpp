/*
 * Supplies the small drawing kit the object drawings are built from: path builders (ellipse,
 * roundRect, line) that only add to cairo's current path, and painters that fill or stroke it. The
 * fill painters (shade, shadeRound, flat) keep the path so a following outline or stroke can ink
 * its edge and consume it; callers use cairo_new_path instead when no edge is wanted. Gradients
 * run from a lighter() to a darker() variant of one base colour. glint and sparkle start a fresh
 * path, so they drop anything still pending.
 */
#include "tools/contentgen/art/objects/InkDrawing.h"

#include <cmath>

namespace ink {

namespace {

Rgb lighter(Rgb c) { return mixRgb(c, kWhite, 0.35); }
Rgb darker(Rgb c) { return scaleRgb(c, 0.62); }

// cairo_set_source takes its own reference, so the pattern can be destroyed at once; fill_preserve
// leaves the path for an outline.
void fillWith(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pattern);
}

}  // namespace

// Undoes state that drawings leave behind, such as CLEAR, even-odd or a wide line.
void resetPen(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_dash(cr, nullptr, 0, 0.0);
    cairo_set_line_width(cr, kLine);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    setSourceRgb(cr, palette::kInk);
}

void shade(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStop(p, 0.0, lighter(base));
    addStop(p, 0.45, base);
    addStop(p, 1.0, darker(base));
    fillWith(cr, p);
}

void shadeRound(cairo_t* cr, Rgb base, double cx, double cy, double r) {
    // Inner circle at 5 percent of r; with r 48 it is 2.4.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r * 0.05, cx, cy, r);
    addStop(p, 0.0, lighter(base));
    addStop(p, 0.5, base);
    addStop(p, 1.0, darker(base));
    fillWith(cr, p);
}

void flat(cairo_t* cr, Rgb colour, double alpha) {
    setSourceRgb(cr, colour, alpha);
    cairo_fill_preserve(cr);
}

void outline(cairo_t* cr, double width) { stroke(cr, palette::kInk, width); }

void stroke(cairo_t* cr, Rgb colour, double width, double alpha) {
    setSourceRgb(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void tube(cairo_t* cr, Rgb base, double width, double x0, double y0, double x1, double y1) {
    setSourceRgb(cr, palette::kInk);
    // Ink stroked at width + kLine, then the gradient at width - kLine over it, leaving a kLine
    // band of ink on each side; widths up to kLine fall back to half width.
    cairo_set_line_width(cr, width + kLine);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStop(p, 0.0, lighter(base));
    addStop(p, 0.45, base);
    addStop(p, 1.0, darker(base));
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, width > kLine ? width - kLine : width * 0.5);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
}

void glint(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, double width) {
    cairo_new_path(cr);
    const double mx = (x0 + x1) / 2.0;
    const double my = (y0 + y1) / 2.0;
    const double len = std::hypot(x1 - x0, y1 - y0);
    // Bow the glint sideways from the chord so it follows a rounded surface.
    const double nx = len > 0.0 ? -(y1 - y0) / len : 0.0;
    const double ny = len > 0.0 ? (x1 - x0) / len : 0.0;
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, mx + nx * bend, my + ny * bend, mx + nx * bend, my + ny * bend, x1, y1);
    stroke(cr, kWhite, width, 0.75);
}

void sparkle(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0.0, 2.0 * M_PI);
    setSourceRgb(cr, kWhite, 0.85);
    cairo_fill(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // cairo stores path points in device space, so restore undoes the scaling but keeps the
    // ellipse; the new sub-path stops joins, letting several ellipses build one path, as even-odd
    // rings need.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Corners go clockwise from top-right; r above half of w or h makes the arcs cross.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2.0, 0.0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0.0, M_PI / 2.0);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2.0, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1) {
    // Adds only; several lines can be stroked together.
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

}  // namespace ink
