#pragma once

#include <cairo.h>

#include <string>

// Writes a Cairo ARGB32 or RGB24 surface as an uncompressed 24-bit BMP (bottom-up
// rows, each padded to four bytes). Translucent pixels come out as drawn over black.
bool writeBmp24(cairo_surface_t* surface, const std::string& path);
