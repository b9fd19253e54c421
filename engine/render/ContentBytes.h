#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Reads a whole content file (plain or inside an archive) into `bytes`. False,
// with `bytes` empty, when it cannot be opened or read, or is larger than
// maxBytes.
bool readContentBytes(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes);
