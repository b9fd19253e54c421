#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

class GLTestWindow;

// Checks of colours read back from a GL window. Drivers round blending and
// filtering differently by a step or two, so comparisons take a tolerance per
// channel; failures name both colours.

// Red, green and blue (and alpha when asked) each within `tolerance`.
::testing::AssertionResult colourIs(const Color& got, const Color& want, int tolerance, bool withAlpha = false);
// The window's pixel at (x, y), top-left origin, compared on red, green and blue.
::testing::AssertionResult pixelIs(const GLTestWindow& window, int x, int y, const Color& want, int tolerance = 0);
// The box's pixels as RGBA bytes, bottom row first, with alpha made opaque
// (what the visual keeps as alpha is not what the tests are about).
std::vector<uint8_t> readBox(const GLTestWindow& window, const Rect& box);
