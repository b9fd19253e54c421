#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/LibPngDecoder.h"
#include "engine/render/PictureRows.h"

// A PNG picture decoded band by band straight into the caller's rows, with no
// decoded copy of the whole of it: RGBA pictures as they are, indexed ones
// (grey and palette pictures with nothing transparent) through their colours,
// opaque. The pixels are those of the file decoded whole.
//
// Interlaced pictures, and files libpng refuses, are left to the whole-picture
// decoder: `readable` is false.
class PngPictureRows final : public ForwardPictureRows {
public:
    // The bytes are not owned and must outlive the reading.
    PngPictureRows(const uint8_t* data, size_t size, int maxSide, long long maxPixels);

    bool readable() const { return ready; }
    int width() const override { return decoder.width(); }
    int height() const override { return decoder.height(); }
    bool opaque() const override { return decoder.bytesPerPixel() == 1; }

private:
    bool decodeBand(int count, uint32_t* out, size_t outPitch, uint8_t* alpha, bool& anyClear) override;

    LibPngDecoder decoder;
    // An indexed picture's colours as opaque RGBA, and its rows of indices.
    uint32_t colours[256] = {};
    std::vector<uint8_t> indexRows;
};
