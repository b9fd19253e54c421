#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// PNG pictures decoded with libpng from bytes in memory, every colour type and
// depth brought to one of two layouts: 8-bit indices into a 256-colour palette
// (grey and palette pictures with nothing transparent) or 8-bit RGBA.
struct PngPixels {
    int width = 0;
    int height = 0;
    // 1 for indices, 4 for RGBA.
    int bytesPerPixel = 0;
    // Rows of width * bytesPerPixel bytes, top first, no padding.
    std::vector<uint8_t> pixels;
    // 256 RGB triples; filled for indexed pictures only.
    std::vector<uint8_t> palette;
};

class LibPngDecoder final {
public:
    // False, with `out` left empty, when the data is not a complete, sound PNG
    // (cut short anywhere, a damaged critical chunk, a side above maxSide or
    // more than maxPixels pixels). Never reads outside the given bytes.
    static bool decode(const uint8_t* data, size_t size, int maxSide, long long maxPixels, PngPixels& out);
};
