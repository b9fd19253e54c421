#pragma once

#include <cstddef>
#include <cstdint>

// A picture handed over as rows of 32-bit RGBA (red in the lowest byte, as the
// GL takes RGBA bytes), a band at a time from the top down, so that it reaches
// the GL without a padded copy of the whole of it; its alpha for hit tests
// comes out of the same pass.
class PictureRows {
public:
    virtual ~PictureRows() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    // True when every pixel is opaque without looking.
    virtual bool opaque() const = 0;

    // Rows y .. y + count - 1 as RGBA into `out`, `outPitch` pixels apart (the
    // pixels past the picture's width are left alone). When `alpha` is given
    // it gets each pixel's alpha, width() bytes a row, and the result tells
    // whether any of them is 0 (always false without `alpha`). Bands are asked
    // for from the top down, each row once; rows past the picture's last are
    // not touched.
    virtual bool convert(int y, int count, uint32_t* out, size_t outPitch, uint8_t* alpha) = 0;

    // True once a band could not be read (a decoder failing part-way): what
    // it and every later band hold is not the picture.
    virtual bool failed() const { return false; }
};

// Pictures read by a decoder that only goes forwards: bands come in order,
// each row once. A band asked for out of order, or a decoder failing on the
// way, ends the reading: failed() from then on.
class ForwardPictureRows : public PictureRows {
public:
    bool convert(int y, int count, uint32_t* out, size_t outPitch, uint8_t* alpha) final;
    bool failed() const final { return broken; }

protected:
    // The next `count` rows (at least one, all inside the picture) as
    // convert gives them; `anyClear` as convert's result. False when the
    // decoder fails.
    virtual bool decodeBand(int count, uint32_t* out, size_t outPitch, uint8_t* alpha, bool& anyClear) = 0;

    // Set by the reader once its decoder has started.
    bool ready = false;

private:
    bool broken = false;
    int nextRow = 0;
};
