/*
 * Builds a PNG file in memory by hand and writes it to disk. writeRgbaPng lays the pixels out as
 * scanlines. storedZlib wraps those scanlines in uncompressed deflate blocks with an Adler-32
 * trailer. chunk frames each of IHDR, IDAT and IEND with a big-endian length and a CRC-32 over the
 * kind and the data.
 */
#include "tests/scene/PngFile.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace {

uint32_t crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // This is a bitwise CRC-32. The expression 0u - (crc & 1) is all ones when the low bit is
        // set and zero otherwise, so the polynomial is XORed in only then, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBig32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void chunk(std::vector<uint8_t>& out, const char* kind, const std::vector<uint8_t>& data) {
    putBig32(out, uint32_t(data.size()));
    std::vector<uint8_t> body(kind, kind + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    putBig32(out, crc32(body.data(), body.size()));
}

// A zlib stream of stored deflate blocks.
std::vector<uint8_t> storedZlib(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> out{0x78, 0x01};
    size_t at = 0;
    do {
        const size_t n = std::min<size_t>(raw.size() - at, 65535);
        // A stored block starts with 1 on the last block and 0 otherwise, followed by the length
        // and its ones' complement, both little-endian. Because this is a do loop, empty raw data
        // still gets one empty final block.
        out.push_back(at + n == raw.size() ? 1 : 0);
        out.push_back(uint8_t(n));
        out.push_back(uint8_t(n >> 8));
        out.push_back(uint8_t(~n));
        out.push_back(uint8_t(~n >> 8));
        out.insert(out.end(), raw.begin() + long(at), raw.begin() + long(at + n));
        at += n;
    } while (at < raw.size());
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    putBig32(out, (b << 16) | a);
    return out;
}

}  // namespace

bool writeRgbaPng(const std::string& path, int width, int height, const std::function<Color(int, int)>& pixel) {
    std::vector<uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        // Each scanline begins with filter type 0 (none), so a 2 by 1 image is 1 + 2 × 4 = 9 raw
        // bytes.
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const Color c = pixel(x, y);
            raw.insert(raw.end(), {c.r, c.g, c.b, c.a});
        }
    }
    std::vector<uint8_t> header;
    putBig32(header, uint32_t(width));
    putBig32(header, uint32_t(height));
    // The header gives bit depth 8 and colour type 6 (RGBA), then compression 0, filter 0 and no
    // interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", storedZlib(raw));
    chunk(png, "IEND", {});
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), long(png.size()));
    return bool(file);
}
