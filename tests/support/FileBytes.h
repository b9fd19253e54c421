#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// A whole file as bytes; empty when it cannot be read.
inline std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A little-endian 32-bit number at `at`, as the store writes them; a value no
// test expects when the bytes run out.
inline int32_t int32At(const std::vector<uint8_t>& b, size_t at) {
    if (at + 4 > b.size() || at + 4 < at) return -12345;
    return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24);
}
