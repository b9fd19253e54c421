#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/contentgen/art/Palette.h"

// The shore below the lighthouse, painted for any hour and tide: the scenes
// set there share one landscape and differ in the day they paint it on.
namespace scenes::shore {

inline constexpr double kHorizon = 270;
inline constexpr Rgb kStone = rgbHex(0x6b6a62);

// The weather, light and tide a shore scene is painted under.
struct ShoreDay {
    Rgb skyHigh, skyLow;  // top of the sky and the band above the horizon
    Rgb sea;
    Rgb cloudLight, cloudDark;
    int clouds;           // soft cloud bands across the sky
    double cloudAlpha;
    bool lampLit;         // the lighthouse burning, its beam over the sea
    double tideOut;       // how far the water's edge has drawn back up the beach, pixels
    double fogTop, fogBottom, fogDensity;
};

// Height of the high-water mark across the beach.
double tideY(double x);
// Where the water meets the sand on this day.
double waterEdge(const ShoreDay& day, double x);

void skyAndSea(cairo_t* cr, const ShoreDay& day);
void headland(cairo_t* cr, const ShoreDay& day);
void fog(cairo_t* cr, const ShoreDay& day);
// Wet sand from the water's edge, the wrack at the high-water mark, dry sand
// and pebbles below it.
void beach(cairo_t* cr, const ShoreDay& day);
// The rocks on the left with their pool; draped in weed when the tide has left them.
void rocks(cairo_t* cr, bool weedDraped);
// The wreck of a fishing boat on its side, ribs showing, its mast lying by.
void wreck(cairo_t* cr);
void driftwood(cairo_t* cr, double x, double y, double len, double angle, uint32_t seed);
// A gull standing on something, facing left, its feet at (x, feet).
void standingGull(cairo_t* cr, double x, double feet, double h);
// A red buoy washed up, lying on its side.
void buoy(cairo_t* cr, double cx, double cy, double r);
// A clump of marram grass in the near right corner.
void frontGrass(cairo_t* cr);

// A gull crossing the sky in a looping animation.
struct GullFlight {
    double fromX, toX, y, rise;
    int scale, phase;
};
// Writes the gull sprite and an animation of these flights across a band of sky.
bool writeGullFlights(const std::string& folder, const std::string& fileName, const char* name,
                      const std::vector<GullFlight>& flights);

}  // namespace scenes::shore
