#include "engine/render/LibPngDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace {

struct MemoryReader {
    const uint8_t* data;
    size_t size;
    size_t position;
};

// A short read is an error: libpng would otherwise decode stale buffer
// contents again and again.
void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (length > reader->size - reader->position) png_error(png, "file cut short");
    std::memcpy(out, reader->data + reader->position, length);
    reader->position += length;
}

// Damaged content is common enough that libpng's messages would only be noise.
void failSilently(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignoreWarning(png_structp, png_const_charp) {}

struct Layout {
    int width = 0, height = 0, bytesPerPixel = 0;
    bool indexed = false;
    bool grey = false;
};

// Both stages below keep no C++ objects alive across libpng calls, so a
// longjmp out of libpng skips no destructor.
bool readHeader(png_structp png, png_infop info, int maxSide, long long maxPixels, Layout& layout) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_user_limits(png, png_uint_32(maxSide), png_uint_32(maxSide));
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (width < 1 || height < 1 || (long long)width * (long long)height > maxPixels) return false;
    const int colourType = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;

    if (depth == 16) png_set_scale_16(png);
    if (depth < 8) png_set_packing(png);
    bool indexed = false, grey = false;
    switch (colourType) {
    case PNG_COLOR_TYPE_PALETTE:
        if (transparency) {
            png_set_palette_to_rgb(png);
            png_set_tRNS_to_alpha(png);
        } else {
            indexed = true;
        }
        break;
    case PNG_COLOR_TYPE_GRAY:
        if (depth < 8) png_set_expand_gray_1_2_4_to_8(png);
        if (transparency) {
            // One grey level marked see-through: alpha 0 there, 255 elsewhere.
            png_set_tRNS_to_alpha(png);
            png_set_gray_to_rgb(png);
        } else {
            indexed = grey = true;
        }
        break;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        png_set_gray_to_rgb(png);
        break;
    case PNG_COLOR_TYPE_RGB:
        if (transparency)
            png_set_tRNS_to_alpha(png);
        else
            png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        break;
    default:
        break;
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    layout.width = int(width);
    layout.height = int(height);
    layout.bytesPerPixel = indexed ? 1 : 4;
    layout.indexed = indexed;
    layout.grey = grey;
    return png_get_rowbytes(png, info) == png_size_t(width) * png_size_t(layout.bytesPerPixel) &&
           png_get_bit_depth(png, info) == 8;
}

// Reads to the end chunk, so that a file cut short after its pixels is caught too.
bool readRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

void fillPalette(png_structp png, png_infop info, const Layout& layout, std::vector<uint8_t>& palette) {
    // Indices beyond the file's palette read black rather than past its end.
    palette.assign(256 * 3, 0);
    if (layout.grey) {
        for (int i = 0; i < 256; ++i) palette[size_t(i) * 3] = palette[size_t(i) * 3 + 1] = palette[size_t(i) * 3 + 2] = uint8_t(i);
        return;
    }
    png_colorp colours = nullptr;
    int count = 0;
    if (png_get_PLTE(png, info, &colours, &count) != PNG_INFO_PLTE || !colours) return;
    for (int i = 0; i < count && i < 256; ++i) {
        palette[size_t(i) * 3] = colours[i].red;
        palette[size_t(i) * 3 + 1] = colours[i].green;
        palette[size_t(i) * 3 + 2] = colours[i].blue;
    }
}

}  // namespace

bool LibPngDecoder::decode(const uint8_t* data, size_t size, int maxSide, long long maxPixels, PngPixels& out) {
    out = PngPixels();
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failSilently, ignoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    MemoryReader reader{data, size, 0};
    png_set_read_fn(png, &reader, readFromMemory);

    Layout layout;
    bool ok = readHeader(png, info, maxSide, maxPixels, layout);
    std::vector<png_bytep> rows;
    if (ok) {
        const size_t rowBytes = size_t(layout.width) * size_t(layout.bytesPerPixel);
        out.pixels.assign(rowBytes * size_t(layout.height), 0);
        rows.resize(size_t(layout.height));
        for (size_t y = 0; y < rows.size(); ++y) rows[y] = out.pixels.data() + y * rowBytes;
        ok = readRows(png, info, rows.data());
    }
    if (ok && layout.indexed) fillPalette(png, info, layout, out.palette);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        out = PngPixels();
        return false;
    }
    out.width = layout.width;
    out.height = layout.height;
    out.bytesPerPixel = layout.bytesPerPixel;
    return true;
}
