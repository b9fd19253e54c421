/*
 * Resolves seed-file paths and reads each seed whole as binary bytes. readSeed goes through
 * seedPath, so both follow the same lookup order.
 */
#include "tests/fuzz/FuzzSeeds.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

std::string seedPath(const std::string& relative) {
    if (const char* data = std::getenv("CV_TEST_DATA")) return std::string(data) + "/" + relative;
    // Two parent_path steps climb from this source's fuzz folder to tests, where the data folder
    // sits.
    const fs::path besideSources = fs::path(__FILE__).parent_path().parent_path() / "data";
    const fs::path root = besideSources.is_absolute() ? besideSources : fs::path("tests/data");
    return (root / relative).string();
}

std::vector<uint8_t> readSeed(const std::string& relative) {
    std::ifstream in(seedPath(relative), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
