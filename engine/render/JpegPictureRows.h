#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/LibJpegDecoder.h"
#include "engine/render/PictureRows.h"

// A JPEG picture, with the brightness of its grey alpha companion (also a
// JPEG) as alpha when one is given, decoded band by band straight into the
// caller's rows: no decoded copy of either file is made. The colours and the
// alpha are those of the files decoded whole.
//
// Takes grey and colour pictures and companions; anything else (CMYK, a file
// libjpeg refuses) is left to the general decoders: `readable` is false.
class JpegPictureRows final : public ForwardPictureRows {
public:
    // Neither range of bytes is owned; both must outlive the reading.
    // `companion` may be empty. A companion of another size than the picture
    // is left out, as it would not line up.
    JpegPictureRows(const uint8_t* picture, size_t pictureSize, const uint8_t* companion, size_t companionSize,
                    int maxSide, long long maxPixels);

    bool readable() const { return ready; }
    int width() const override { return colour.width(); }
    int height() const override { return colour.height(); }
    bool opaque() const override { return !withCompanion; }

private:
    bool decodeBand(int count, uint32_t* out, size_t outPitch, uint8_t* alpha, bool& anyClear) override;
    // The companion's grey rows into the alpha bytes of the band.
    static bool mergeAlpha(const uint8_t* grey, int width, int count, uint32_t* out, size_t outPitch);

    LibJpegDecoder colour;
    LibJpegDecoder brightness;
    bool withCompanion = false;
    // The companion's rows when the caller keeps no alpha.
    std::vector<uint8_t> greyRows;
};
