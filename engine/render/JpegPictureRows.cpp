/*
 * Decodes a JPEG picture and, when one is given, its grey companion in step, one band at a time.
 * The colour decoder writes RGBA straight into the caller's rows, and the companion's brightness
 * then replaces each pixel's alpha byte. The companion is used only when it decodes at the same
 * size; otherwise the picture stays opaque.
 */
#include "engine/render/JpegPictureRows.h"

#include <cstring>

JpegPictureRows::JpegPictureRows(const uint8_t* picture, size_t pictureSize, const uint8_t* companion,
                                 size_t companionSize, int maxSide, long long maxPixels) {
    if (!colour.start(picture, pictureSize, LibJpegDecoder::Output::RGBA, maxSide, maxPixels)) return;
    if (companion && companionSize > 0) {
        // A companion that libjpeg refuses leaves the whole picture unreadable, whereas one of
        // another size is only left out.
        if (!brightness.start(companion, companionSize, LibJpegDecoder::Output::Brightness, maxSide, maxPixels)) return;
        withCompanion = brightness.width() == colour.width() && brightness.height() == colour.height();
    }
    ready = true;
}

bool JpegPictureRows::mergeAlpha(const uint8_t* grey, int width, int count, uint32_t* out, size_t outPitch) {
    // Byte 3 of each pixel is its alpha, as the GL reads RGBA bytes; whole
    // words are rewritten, which is twice as fast as storing the bytes.
    constexpr int shift = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? 24 : 0;
    constexpr uint32_t colourBits = ~(uint32_t(0xFF) << shift);
    for (int i = 0; i < count; ++i) {
        uint32_t* row = out + size_t(i) * outPitch;
        const uint8_t* g = grey + size_t(i) * size_t(width);
        for (int x = 0; x < width; ++x) row[x] = (row[x] & colourBits) | uint32_t(g[x]) << shift;
    }
    // Any grey byte of 0 means some pixel is now fully clear.
    return std::memchr(grey, 0, size_t(width) * size_t(count)) != nullptr;
}

bool JpegPictureRows::decodeBand(int count, uint32_t* out, size_t outPitch, uint8_t* alpha, bool& anyClear) {
    const int w = width();
    // outPitch counts 32-bit pixels, while libjpeg wants bytes.
    if (!colour.readRows(reinterpret_cast<uint8_t*>(out), outPitch * 4, count)) return false;
    if (!withCompanion) {
        if (alpha) std::memset(alpha, 255, size_t(w) * size_t(count));
        return true;
    }
    // With a caller alpha buffer, the grey rows land there directly and serve as the alpha too;
    // otherwise they go to greyRows, sized per band.
    uint8_t* grey = alpha;
    if (!grey) {
        greyRows.resize(size_t(w) * size_t(count));
        grey = greyRows.data();
    }
    if (!brightness.readRows(grey, size_t(w), count)) return false;
    // anyClear is reported only when the caller keeps alpha, as convert's result requires.
    anyClear = mergeAlpha(grey, w, count, out, outPitch) && alpha;
    return true;
}
