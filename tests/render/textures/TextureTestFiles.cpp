/*
 * Builds paths to committed test data, reads and writes whole files for the texture tests, and
 * assembles small PNG files in memory. Data paths resolve under CV_TEST_DATA when it is set, else
 * under the tests/data folder found from this source file's own location. makePng lays out raw
 * rows and deflates them with zlib. It then wraps the result in IHDR, IDAT and IEND chunks, each
 * framed by the chunk helper with a big-endian length and a CRC.
 */
#include "tests/render/textures/TextureTestFiles.h"

#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace texturetest {

namespace {

std::string dataRoot() {
    const char* data = std::getenv("CV_TEST_DATA");
    // Three parent_path steps climb from tests/render/textures/TextureTestFiles.cpp up to tests,
    // so the fallback root is tests/data.
    return data ? std::string(data) : fs::path(__FILE__).parent_path().parent_path().parent_path().string() + "/data";
}

}  // namespace

std::string image(const std::string& name) { return dataRoot() + "/images/" + name; }

std::string other(const std::string& name) { return dataRoot() + "/other/" + name; }

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, the same as an empty file.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::error_code ignored;
    // A failure here is ignored; the open below then fails, and false is returned.
    fs::create_directories(fs::path(path).parent_path(), ignored);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

namespace {

void put32(std::vector<uint8_t>& out, uint32_t v) {
    // Big-endian, as PNG requires: 0x01020304 is written as 01 02 03 04.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, uint32_t(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    // The CRC covers the four type bytes and the data, not the length field.
    put32(out, uint32_t(crc32(0, body.data(), uInt(body.size()))));
}

}  // namespace

std::vector<uint8_t> makePng(int width, int height, const std::function<Color(int, int)>& pixel) {
    std::vector<uint8_t> raw;
    // Each row is one filter byte plus four bytes per pixel, so a 2 by 2 image needs 2 * (8 + 1) =
    // 18 bytes.
    raw.reserve(size_t(height) * (size_t(width) * 4 + 1));
    for (int y = 0; y < height; ++y) {
        // Filter type 0: the row's bytes are stored unchanged.
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const Color c = pixel(x, y);
            raw.insert(raw.end(), {c.r, c.g, c.b, c.a});
        }
    }
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 9);
    packed.resize(packedSize);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    put32(header, uint32_t(width));
    put32(header, uint32_t(height));
    // Bit depth 8 and colour type 6 (RGBA), then the default compression, filter and interlace
    // methods.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", {});
    return out;
}

}  // namespace texturetest
