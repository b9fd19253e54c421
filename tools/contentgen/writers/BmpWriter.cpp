/*
 * Turns a Cairo image surface into a 24-bit BMP, built whole in memory and written with one
 * writeFileBytes call. The bytes are, in order, the 14-byte file header, the 40-byte info header,
 * then the pixel rows from the bottom of the picture up. put16 and put32 write values low byte
 * first, which is the byte order BMP uses.
 */
#include "tools/contentgen/writers/BmpWriter.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "tools/contentgen/core/Files.h"

namespace {

void put16(std::vector<unsigned char>& out, unsigned v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

void put32(std::vector<unsigned char>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

bool writeBmp24(cairo_surface_t* surface, const std::string& path) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return false;
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) {
        std::printf("contentgen: BMP writer needs a 32-bit surface for %s\n", path.c_str());
        return false;
    }
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Each row is rounded up to a multiple of four bytes: width 5 gives 15 bytes, and (15 + 3) &
    // ~3 = 16, so one byte of padding.
    const uint32_t rowBytes = (uint32_t(width) * 3 + 3) & ~3u;
    const uint32_t pixelBytes = rowBytes * uint32_t(height);
    const uint32_t headerBytes = 14 + 40;

    std::vector<unsigned char> out;
    out.reserve(headerBytes + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    // The file size, followed by a reserved field and the offset where the pixel data starts.
    put32(out, headerBytes + pixelBytes);
    put32(out, 0);  // reserved
    put32(out, headerBytes);
    put32(out, 40);  // BITMAPINFOHEADER
    put32(out, uint32_t(width));
    put32(out, uint32_t(height));  // positive: rows stored bottom-up
    put16(out, 1);                 // planes
    put16(out, 24);                // bits per pixel
    put32(out, 0);                 // no compression
    put32(out, pixelBytes);
    put32(out, 2835);  // 72 dpi
    put32(out, 2835);
    put32(out, 0);  // colours used
    put32(out, 0);  // important colours
    for (int y = height - 1; y >= 0; --y) {
        // Rows are addressed by stride, which can be wider than width * 4. Each pixel is read as a
        // native 32-bit value, so its low byte is blue, then green, then red; that is BMP's B, G,
        // R byte order, and the top byte (alpha) is dropped.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(stride) * size_t(y));
        for (int x = 0; x < width; ++x) {
            // Premultiplied colour is the pixel as drawn over black.
            out.push_back(static_cast<unsigned char>(row[x] & 0xFF));
            out.push_back(static_cast<unsigned char>((row[x] >> 8) & 0xFF));
            out.push_back(static_cast<unsigned char>((row[x] >> 16) & 0xFF));
        }
        // Zero bytes fill the row out to rowBytes.
        for (uint32_t pad = uint32_t(width) * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    return writeFileBytes(path, out.data(), out.size());
}
