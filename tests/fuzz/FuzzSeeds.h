#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Seed files committed under tests/data, for the fuzz tests.

// Path of a file under tests/data: CV_TEST_DATA when set (CTest sets it), else
// found from this source file, else from the repository root as working folder
// (a cached build may record source paths relative to its build folder).
std::string seedPath(const std::string& relative);
// The file's bytes; empty when it cannot be read.
std::vector<uint8_t> readSeed(const std::string& relative);
