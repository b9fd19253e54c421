#pragma once

#include <cairo.h>

#include <cstdint>

#include "tools/contentgen/art/Palette.h"

// Pictures the puzzles and menus share, each drawn into the box (x, y, w, h) or
// around a centre, in the game's ink-and-wash hand. Deterministic per seed.
namespace motif {

// A fingerprint of whorls and loops; the seed changes its pattern.
void fingerprint(cairo_t* cr, double cx, double cy, double r, uint32_t seed, Rgb ink = palette::kInk,
                 double alpha = 0.85);
// A sepia view of the harbour: sky, water, quay, a moored ship and the lighthouse.
void harbourPicture(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, bool colour);
// A handwritten page: paper with lines of ink strokes and a signature.
void letterPage(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, Rgb ink = palette::kInk);
// A town map in ink on paper: streets, the quay and the water.
void townMap(cairo_t* cr, double x, double y, double w, double h, uint32_t seed);
// A head-and-shoulders portrait sketch.
void portrait(cairo_t* cr, double x, double y, double w, double h, uint32_t seed);
// A toy figure for the doll stage in a coat of the given colour; sitting bends it.
void figure(cairo_t* cr, double cx, double feetY, double height, Rgb coat, bool sitting);
// A brass cog with `teeth` teeth.
void cog(cairo_t* cr, double cx, double cy, double r, int teeth, double angle = 0);
// A slotted screw head.
void screw(cairo_t* cr, double cx, double cy, double r, double angle);
// A glass lens in a brass mount.
void lens(cairo_t* cr, double cx, double cy, double r);
// A stoppered bottle of coloured liquid, filling the box.
void bottle(cairo_t* cr, double x, double y, double w, double h, Rgb liquid);
// A round marker disc (stage marks, map points).
void marker(cairo_t* cr, double cx, double cy, double r, Rgb colour);

}  // namespace motif
