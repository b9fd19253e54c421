#pragma once

#include <cstdint>

#include "tools/contentgen/art/Palette.h"
#include "tools/contentgen/core/CairoHandles.h"

// Procedural material textures, opaque ARGB32 surfaces. Deterministic for a given
// size and seed; use them as Cairo sources (see useMaterial).

// Warm paper with soft blotches, grain and faint fibres.
SurfacePtr makePaper(int width, int height, uint32_t seed, Rgb base = palette::kPaper);
// Wood with its grain running along x.
SurfacePtr makeWood(int width, int height, uint32_t seed, Rgb dark = palette::kWoodDark,
                    Rgb light = palette::kWoodLight);
// Brushed brass lit from above.
SurfacePtr makeBrass(int width, int height, uint32_t seed);
// Plain-woven cloth in the given colour.
SurfacePtr makeCloth(int width, int height, uint32_t seed, Rgb colour);

// Sets the texture as the context's source, its top-left corner at (x, y).
void useMaterial(cairo_t* cr, cairo_surface_t* texture, double x, double y);
