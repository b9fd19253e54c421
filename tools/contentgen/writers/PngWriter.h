#pragma once

#include <cairo.h>

#include <string>

// Writes a Cairo image surface as PNG: ARGB32 as RGBA with straight alpha, RGB24
// as RGB, A8 as 8-bit grey whose level is the surface's alpha (coverage).
bool writePng(cairo_surface_t* surface, const std::string& path);
