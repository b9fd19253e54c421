#pragma once

#include <cairo.h>

#include <cstdint>

#include "tools/contentgen/art/Palette.h"

// Pieces of harbour and tavern furniture the scene backdrops are built from,
// drawn in scene pixels.
namespace scenes::pieces {

// An iron gas lamp on a post, its foot at (x, foot), glowing into the mist.
void gasLamp(cairo_t* cr, double x, double foot, double height);
// A cast-iron mooring bollard standing at (cx, foot).
void bollard(cairo_t* cr, double cx, double foot, double height);
// A fishing net hung from a peg at (x, y), `w` wide and `h` long.
void hangingNet(cairo_t* cr, double x, double y, double w, double h, uint32_t seed);
// A heap of net lying on the ground, centred at (cx, cy), with cork floats.
void netHeap(cairo_t* cr, double cx, double cy, double w, double h, uint32_t seed);
// A lobster pot of withies, its foot centred at (cx, foot).
void lobsterPot(cairo_t* cr, double cx, double foot, double w, double h);
// A filled sack slumped with its foot centred at (cx, foot).
void sack(cairo_t* cr, double cx, double foot, double w, double h, Rgb cloth);
// A glass bottle standing with its foot centred at (cx, foot).
void bottle(cairo_t* cr, double cx, double foot, double w, double h, Rgb glass);
// A sea-worn rock, its base centred at (cx, base).
void rock(cairo_t* cr, double cx, double base, double w, double h, uint32_t seed, Rgb stone);
// A flying gull seen from the side, wings at `lift` (-1 down .. 1 up).
void gull(cairo_t* cr, double cx, double cy, double span, double lift);

}  // namespace scenes::pieces
