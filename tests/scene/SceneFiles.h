#pragma once

#include <fstream>
#include <string>

#include "tests/support/TempDir.h"

// Writes a small scene file into a test's folder and gives its path.
inline std::string writeSceneFile(const TempDir& dir, const std::string& name, const std::string& text) {
    const std::string path = dir.at(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}
