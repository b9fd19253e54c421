#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

// Decodes either the whole picture at once or, when it is not interlaced, a
// few rows at a time into the caller's rows. Never reads outside the given
// bytes, which must outlive the decoding.
class LibPngDecoder final {
public:
    LibPngDecoder();
    ~LibPngDecoder();
    LibPngDecoder(const LibPngDecoder&) = delete;
    LibPngDecoder& operator=(const LibPngDecoder&) = delete;

    // False, with `out` left empty, when the data is not a complete, sound PNG
    // (cut short anywhere, a damaged critical chunk, a side above maxSide or
    // more than maxPixels pixels).
    static bool decode(const uint8_t* data, size_t size, int maxSide, long long maxPixels, PngPixels& out);

    // Reads the header: false when it is not a sound PNG header or the size
    // is refused.
    bool start(const uint8_t* data, size_t size, int maxSide, long long maxPixels);
    int width() const { return w; }
    int height() const { return h; }
    // 1 for indices into palette(), 4 for RGBA.
    int bytesPerPixel() const { return bytes; }
    // 256 RGB triples for an indexed picture (indices past the file's own
    // colours are black); empty otherwise.
    const std::vector<uint8_t>& palette() const { return colours; }
    // Interlaced rows come only all at once, through readAll.
    bool interlaced() const { return passes > 1; }

    // The next `count` rows, `pitch` bytes apart; after the last row the
    // file is read to its end chunk, so a file cut short after its pixels
    // fails too. False when the decoder fails, the picture is interlaced or
    // fewer rows are left: nothing more can be read then.
    bool readRows(uint8_t* out, size_t pitch, int count);
    // Every row, interlaced or not, and then the end chunk.
    bool readAll(uint8_t* out, size_t pitch);

private:
    struct Session;
    std::unique_ptr<Session> session;
    std::vector<uint8_t> colours;
    int w = 0;
    int h = 0;
    int bytes = 0;
    int passes = 1;
    int next = 0;
    bool usable = false;
};
