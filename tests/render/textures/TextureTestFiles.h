#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

// Files for the texture tests: the committed pictures under tests/data/images
// (made by tests/data/make_test_images.py) and pictures written on the fly.
namespace texturetest {

// Path of a committed test picture.
std::string image(const std::string& name);
// Path of a committed file written by another tool (tests/data/other).
std::string other(const std::string& name);

std::vector<uint8_t> readBytes(const std::string& path);
bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// A valid 8-bit RGBA PNG.
std::vector<uint8_t> makePng(int width, int height, const std::function<Color(int, int)>& pixel);

}  // namespace texturetest
