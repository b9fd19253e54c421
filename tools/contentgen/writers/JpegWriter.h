#pragma once

#include <cairo.h>

#include <string>

// Writes an ARGB32 surface as an opaque JPEG (colour only). Where the surface is
// fully transparent the colour is the matte (0xRRGGBB), which keeps filtered
// edges from bleeding a random hue.
bool writeJpeg(cairo_surface_t* surface, const std::string& path, int quality = 92,
               unsigned matte = 0x1e1712);

// Writes the colour JPEG plus its alpha companion: the same path with "_." and
// the upper-cased extension (x/bg.jpg -> x/bg_.JPG), a greyscale JPEG whose grey
// level is the alpha. The companion is written at near-lossless quality so the
// alpha edges survive.
bool writeJpegWithAlpha(cairo_surface_t* surface, const std::string& path, int quality = 92,
                        unsigned matte = 0x1e1712);

// The companion path the game looks for, or empty when the path is not a JPEG.
std::string jpegAlphaCompanionPath(const std::string& path);
