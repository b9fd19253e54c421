#pragma once

#include <cairo.h>

#include <cstdint>

#include "tools/contentgen/art/Palette.h"

// Frames, panels and shadows shared by every screen's art.

// A rectangle path with rounded corners (radius clamped to fit).
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);

// A soft shadow under a rounded rectangle, blurred by `blur` pixels and moved by
// (dx, dy). Drawn with the context's current transform.
void paintDropShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double blur, double dx,
                     double dy, double opacity);

// A soft coloured halo around a rounded rectangle (lit buttons, candle light).
void paintGlow(cairo_t* cr, double x, double y, double w, double h, double radius, double blur, Rgb colour,
               double opacity);

// A darker rim just inside a rounded rectangle, as if the area were sunk in.
void paintInnerShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double depth,
                      double opacity);

// A brass bead line along a rounded rectangle, lit from the top.
void strokeBrassRim(cairo_t* cr, double x, double y, double w, double h, double radius, double width,
                    double brightness = 1.0);

// A dark-wood picture frame of the given thickness around (x, y, w, h), which is
// the outer size; a brass bead lines the opening.
void drawWoodFrame(cairo_t* cr, double x, double y, double w, double h, double thickness, uint32_t seed);

// A paper panel with a thin brass-and-wood border and a soft shadow.
void drawPaperPanel(cairo_t* cr, double x, double y, double w, double h, uint32_t seed);
