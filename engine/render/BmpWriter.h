#pragma once

#include <cstdint>
#include <string>

// Writes a 32-bit uncompressed BMP. SDL 1.2 only ever saves 24-bit files, and
// screenshots keep all four channels. `rgba` holds `height` rows of `width`
// pixels, bottom row first (OpenGL's read-back order, which is also BMP's).
bool writeBmp32(const std::string& path, int width, int height, const uint8_t* rgba);
