/*
 * Builds the whole BMP in memory (a 14-byte file header, a 40-byte info header, then the pixels)
 * and writes it with one SDL call. It returns false for a non-positive size, null pixels, a file
 * that cannot be opened or a short write.
 */
#include "engine/render/BmpWriter.h"

#include <SDL/SDL.h>

#include <vector>

namespace {

// Little-endian, as BMP header fields are.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

bool writeBmp32(const std::string& path, int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return false;
    const uint32_t headerSize = 14 + 40;
    const uint32_t pixelBytes = uint32_t(width) * uint32_t(height) * 4;

    std::vector<uint8_t> file;
    file.reserve(headerSize + pixelBytes);
    file.push_back('B');
    file.push_back('M');
    put32(file, headerSize + pixelBytes);
    put32(file, 0);
    put32(file, headerSize);
    put32(file, 40);  // BITMAPINFOHEADER
    put32(file, uint32_t(width));
    put32(file, uint32_t(height));  // positive: rows run bottom-up
    put16(file, 1);
    put16(file, 32);
    put32(file, 0);  // uncompressed
    put32(file, pixelBytes);
    put32(file, 2835);  // 72 dpi
    put32(file, 2835);
    put32(file, 0);
    put32(file, 0);
    // BMP stores each 32-bit pixel as blue, green, red, alpha, so the red and blue bytes are
    // swapped.
    for (uint32_t i = 0; i < pixelBytes; i += 4) {
        file.push_back(rgba[i + 2]);
        file.push_back(rgba[i + 1]);
        file.push_back(rgba[i]);
        file.push_back(rgba[i + 3]);
    }

    SDL_RWops* out = SDL_RWFromFile(path.c_str(), "wb");
    if (!out) return false;
    const bool ok = SDL_RWwrite(out, file.data(), 1, int(file.size())) == int(file.size());
    SDL_RWclose(out);
    return ok;
}
