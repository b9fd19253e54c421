#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// A JPEG decoded with libjpeg from bytes in memory, a few rows at a time
// straight into the caller's rows: as RGBA (alpha 255), 4 bytes a pixel in
// that byte order, or as its brightness, one byte a pixel: the grey of a
// one-channel picture, the mean of red, green and blue of a colour one (the
// brightness SDL_image's colour rows give). Decoding defaults are the
// library's, so the colours are the very ones SDL_image gives for the file.
// A file cut short decodes as libjpeg makes it (the missing rows filled in),
// as SDL_image does; libjpeg's warnings are kept quiet.
class LibJpegDecoder final {
public:
    enum class Output { RGBA, Brightness };

    LibJpegDecoder();
    ~LibJpegDecoder();
    LibJpegDecoder(const LibJpegDecoder&) = delete;
    LibJpegDecoder& operator=(const LibJpegDecoder&) = delete;

    // Reads the header and starts decoding. False, and nothing to read, when
    // the data is not a JPEG libjpeg can decode, a side is above maxSide or
    // the pixels above maxPixels, or the picture is neither grey nor colour
    // (CMYK, for one). The bytes must outlive the decoding.
    bool start(const uint8_t* data, size_t size, Output output, int maxSide, long long maxPixels);

    int width() const { return w; }
    int height() const { return h; }
    // Rows not yet read.
    int rowsLeft() const { return h - next; }

    // The next `count` rows, `pitch` bytes apart, into `out`. False when the
    // decoder fails on the way or fewer rows are left: the rows are then not
    // the picture, and nothing more can be read.
    bool readRows(uint8_t* out, size_t pitch, int count);

private:
    bool readBrightnessOfColour(uint8_t* out, size_t pitch, int count);

    struct Session;
    std::unique_ptr<Session> session;
    int w = 0;
    int h = 0;
    int next = 0;
    bool usable = false;
};
