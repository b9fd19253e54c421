/*
 * Feeds a LibPngDecoder's rows into the caller's band. RGBA rows decode straight into it and their
 * alpha bytes are copied out. Index rows decode into a scratch buffer and are looked up in a table
 * of opaque RGBA words built once at construction.
 */
#include "engine/render/PngPictureRows.h"

#include <cstring>

namespace {

// Byte 3 of each pixel is its alpha, as the GL reads RGBA bytes.
constexpr int kAlphaShift = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? 24 : 0;

// The bytes are laid down in memory order R, G, B, A, so the word is right on either byte order.
uint32_t rgbaWord(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    const uint8_t bytes[4] = {r, g, b, a};
    uint32_t word;
    std::memcpy(&word, bytes, 4);
    return word;
}

}  // namespace

PngPictureRows::PngPictureRows(const uint8_t* data, size_t size, int maxSide, long long maxPixels) {
    if (!decoder.start(data, size, maxSide, maxPixels) || decoder.interlaced()) return;
    if (decoder.bytesPerPixel() == 1) {
        const std::vector<uint8_t>& palette = decoder.palette();
        if (palette.size() < 256 * 3) return;
        for (size_t i = 0; i < 256; ++i) colours[i] = rgbaWord(palette[i * 3], palette[i * 3 + 1], palette[i * 3 + 2], 255);
    }
    ready = true;
}

bool PngPictureRows::decodeBand(int count, uint32_t* out, size_t outPitch, uint8_t* alpha, bool& anyClear) {
    const int w = width();
    if (decoder.bytesPerPixel() == 4) {
        // outPitch is in pixels, while the decoder's pitch is in bytes.
        if (!decoder.readRows(reinterpret_cast<uint8_t*>(out), outPitch * 4, count)) return false;
        if (!alpha) return true;
        for (int i = 0; i < count; ++i) {
            const uint32_t* row = out + size_t(i) * outPitch;
            uint8_t* a = alpha + size_t(i) * size_t(w);
            // Alpha is byte 3 in memory, which is the top 8 bits of the word on a little-endian
            // machine.
            for (int x = 0; x < w; ++x) a[x] = uint8_t(row[x] >> kAlphaShift);
        }
        anyClear = std::memchr(alpha, 0, size_t(w) * size_t(count)) != nullptr;
        return true;
    }
    indexRows.resize(size_t(w) * size_t(count));
    if (!decoder.readRows(indexRows.data(), size_t(w), count)) return false;
    for (int i = 0; i < count; ++i) {
        uint32_t* row = out + size_t(i) * outPitch;
        const uint8_t* index = indexRows.data() + size_t(i) * size_t(w);
        for (int x = 0; x < w; ++x) row[x] = colours[index[x]];
    }
    // Indexed pictures are always opaque, so their alpha is 255 and anyClear stays false.
    if (alpha) std::memset(alpha, 255, size_t(w) * size_t(count));
    return true;
}
