#pragma once

#include <cairo.h>

#include "tools/contentgen/art/Palette.h"

// Small drawing vocabulary shared by every drawn object, so the whole set reads
// as one hand: dark sepia ink outlines, flat muted fills with a soft gradient,
// and a pale glint where the light from the upper left catches.
namespace ink {

// Colours the shared palette does not carry.
inline constexpr Rgb kSteel = rgbHex(0x7d8690);
inline constexpr Rgb kSteelLight = rgbHex(0xc9d0d6);
inline constexpr Rgb kSilver = rgbHex(0xa9a9a2);
inline constexpr Rgb kPorcelain = rgbHex(0xeee6d6);
inline constexpr Rgb kGlass = rgbHex(0x9fb8b0);
inline constexpr Rgb kCopper = rgbHex(0xa45f34);
inline constexpr Rgb kLeather = rgbHex(0x5a3a22);
inline constexpr Rgb kAppleRed = rgbHex(0x9a2f25);
inline constexpr Rgb kLeafGreen = rgbHex(0x4f6e37);
inline constexpr Rgb kShell = rgbHex(0xe7c9a8);
inline constexpr Rgb kRope = rgbHex(0xb79a67);
inline constexpr Rgb kSealRed = rgbHex(0x8e2a22);
inline constexpr Rgb kFishScale = rgbHex(0x7f8f8c);
inline constexpr Rgb kWhite = rgbHex(0xfbf6ea);

inline constexpr double kLine = 2.5;      // main outline, in box units
inline constexpr double kFineLine = 1.5;  // inner detail lines

// Resets what a caller may have left on the context (a path, a source, a dash,
// odd caps) so every object draws the same way whatever came before it.
void resetPen(cairo_t* cr);

// Fills the current path (keeping it) with `base`, lighter towards (x0, y0) and
// darker towards (x1, y1).
void shade(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1);
// Same, as a round light spot centred near (cx, cy) fading to dark at radius r.
void shadeRound(cairo_t* cr, Rgb base, double cx, double cy, double r);
// Flat fill of the current path, keeping it.
void flat(cairo_t* cr, Rgb colour, double alpha = 1.0);
// Strokes the current path in ink and clears it.
void outline(cairo_t* cr, double width = kLine);
// Strokes the current path in a colour and clears it.
void stroke(cairo_t* cr, Rgb colour, double width, double alpha = 1.0);
// A pale curved glint from (x0, y0) to (x1, y1), bowed by `bend` units.
void glint(cairo_t* cr, double x0, double y0, double x1, double y1, double bend = 0.0, double width = 2.2);
// A small bright dot of reflected light.
void sparkle(cairo_t* cr, double x, double y, double r);

// Strokes the current path as an inked tube `width` wide: an ink band of
// kLine on each side and `base` shaded from (x0, y0) to (x1, y1) inside. Good
// for rods, wire and rope. Clears the path.
void tube(cairo_t* cr, Rgb base, double width, double x0, double y0, double x1, double y1);

// Path builders (they add to the current path).
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void line(cairo_t* cr, double x0, double y0, double x1, double y1);

}  // namespace ink
