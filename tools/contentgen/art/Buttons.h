#pragma once

#include <cairo.h>

#include <cstdint>

#include "tools/contentgen/core/CairoHandles.h"

// The three looks every button has: at rest, under the pointer, and pressed.
enum class ButtonLook { Normal, Over, Pressed };

// A dark-wood plaque with a brass rim filling (x, y, w, h). The over look is lit
// by candle light with a brighter rim; the pressed look is sunk and darker.
// Leaves room for no shadow: see renderButton.
void drawButtonPlate(cairo_t* cr, double x, double y, double w, double h, ButtonLook look, uint32_t seed);

// A w x h picture of a button plate with its shadow, on a transparent ground.
SurfacePtr renderButton(int width, int height, ButtonLook look, uint32_t seed);
