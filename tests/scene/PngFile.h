#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"

// Writes an 8-bit RGBA PNG (stored, uncompressed) of pixel(x, y): test pictures
// with exactly known alpha, made without any image library.
bool writeRgbaPng(const std::string& path, int width, int height, const std::function<Color(int, int)>& pixel);
