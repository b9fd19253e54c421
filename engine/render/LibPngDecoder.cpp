/*
 * Decodes PNG bytes in memory with libpng. A read callback serves the bytes and turns a short read
 * into an error, and libpng's errors longjmp back to a setjmp in a small stage function.
 * readHeader picks transformations so that every picture comes out as 8-bit indices or 8-bit RGBA,
 * and start records that layout along with a 256-entry palette for indexed output. readRows then
 * pulls rows forward in batches of 16 and reads the end chunk after the last; readAll reads every
 * pass at once; decode combines start and readAll into a PngPixels.
 */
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
    // Comparing against the bytes remaining keeps position + length from overflowing, and position
    // never passes size.
    if (length > reader->size - reader->position) png_error(png, "file cut short");
    std::memcpy(out, reader->data + reader->position, length);
    reader->position += length;
}

// Damaged content is common enough that libpng's messages would only be noise.
void failSilently(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignoreWarning(png_structp, png_const_charp) {}

struct Layout {
    int width = 0, height = 0, bytesPerPixel = 0, passes = 1;
    bool indexed = false;
    bool grey = false;
};

// Both stages below keep no C++ objects alive across libpng calls, so a
// longjmp out of libpng skips no destructor.
bool readHeader(png_structp png, png_infop info, int maxSide, long long maxPixels, Layout& layout) {
    if (setjmp(png_jmpbuf(png))) return false;
    // libpng itself refuses a side above maxSide while reading the header; the pixel count is
    // checked afterwards.
    png_set_user_limits(png, png_uint_32(maxSide), png_uint_32(maxSide));
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // The product is taken in long long: two sides of 100000 make 1e10, beyond 32 bits.
    if (width < 1 || height < 1 || (long long)width * (long long)height > maxPixels) return false;
    const int colourType = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;

    // 16-bit samples are scaled to 8 and sub-byte samples unpacked, so every sample takes one
    // byte.
    if (depth == 16) png_set_scale_16(png);
    if (depth < 8) png_set_packing(png);
    bool indexed = false, grey = false;
    switch (colourType) {
    case PNG_COLOR_TYPE_PALETTE:
        // A palette with a tRNS chunk may hold see-through entries, so it is expanded to RGBA;
        // without one it stays as indices.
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
            // Plain grey becomes indices into the grey ramp fillPalette builds, where level g maps
            // to (g, g, g).
            indexed = grey = true;
        }
        break;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        // Grey with alpha keeps its alpha channel and has its grey copied into R, G and B, giving
        // 4 bytes.
        png_set_gray_to_rgb(png);
        break;
    case PNG_COLOR_TYPE_RGB:
        // RGB with tRNS gets its alpha from the marked colour; otherwise an opaque 0xFF filler
        // byte follows each pixel.
        if (transparency)
            png_set_tRNS_to_alpha(png);
        else
            png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        break;
    // RGB with alpha is already 8-bit RGBA once 16-bit samples are scaled.
    default:
        break;
    }
    // Interlaced files report more than one pass here, and readRows refuses them because a single
    // forward pass cannot give final rows.
    layout.passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);

    layout.width = int(width);
    layout.height = int(height);
    layout.bytesPerPixel = indexed ? 1 : 4;
    layout.indexed = indexed;
    layout.grey = grey;
    // Checks that the transforms gave the promised layout: a picture 10 wide in RGBA must give 40
    // row bytes at depth 8; anything else is refused.
    return png_get_rowbytes(png, info) == png_size_t(width) * png_size_t(layout.bytesPerPixel) &&
           png_get_bit_depth(png, info) == 8;
}

// Reads to the end chunk, so that a file cut short after its pixels is caught too.
bool readImage(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

bool readSomeRows(png_structp png, png_bytepp rows, int count) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_rows(png, rows, nullptr, png_uint_32(count));
    return true;
}

bool readEnd(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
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
    // A palette picture without a readable PLTE keeps the all-black table.
    if (png_get_PLTE(png, info, &colours, &count) != PNG_INFO_PLTE || !colours) return;
    // count is capped at 256 so that a larger PLTE cannot write past the table.
    for (int i = 0; i < count && i < 256; ++i) {
        palette[size_t(i) * 3] = colours[i].red;
        palette[size_t(i) * 3 + 1] = colours[i].green;
        palette[size_t(i) * 3 + 2] = colours[i].blue;
    }
}

}  // namespace

struct LibPngDecoder::Session {
    png_structp png = nullptr;
    png_infop info = nullptr;
    MemoryReader reader{nullptr, 0, 0};
};

LibPngDecoder::LibPngDecoder() : session(new Session) {}

LibPngDecoder::~LibPngDecoder() {
    // The info struct is freed along with the read struct when it was made, whatever stage start
    // reached.
    if (session->png) png_destroy_read_struct(&session->png, session->info ? &session->info : nullptr, nullptr);
}

bool LibPngDecoder::start(const uint8_t* data, size_t size, int maxSide, long long maxPixels) {
    // The 8-byte signature is checked before any libpng state is made; a second start is refused.
    if (session->png || !data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
    session->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failSilently, ignoreWarning);
    if (!session->png) return false;
    session->info = png_create_info_struct(session->png);
    if (!session->info) return false;
    session->reader = MemoryReader{data, size, 0};
    png_set_read_fn(session->png, &session->reader, readFromMemory);
    Layout layout;
    if (!readHeader(session->png, session->info, maxSide, maxPixels, layout)) return false;
    if (layout.indexed) fillPalette(session->png, session->info, layout, colours);
    w = layout.width;
    h = layout.height;
    bytes = layout.bytesPerPixel;
    passes = layout.passes;
    next = 0;
    usable = true;
    return true;
}

bool LibPngDecoder::readRows(uint8_t* out, size_t pitch, int count) {
    // Interlaced rows come only through readAll; asking for more rows than are left ends the
    // decoder.
    if (!usable || interlaced() || count < 0 || count > h - next) {
        usable = false;
        return false;
    }
    // At most 16 row pointers a call: 40 rows go as 16, 16 and 8.
    png_bytep rows[16];
    for (int done = 0; done < count;) {
        const int now = count - done < 16 ? count - done : 16;
        for (int i = 0; i < now; ++i) rows[i] = out + size_t(done + i) * pitch;
        if (!readSomeRows(session->png, rows, now)) {
            usable = false;
            return false;
        }
        done += now;
    }
    next += count;
    // After the last row the end chunk is read, and its outcome is the call's result.
    if (next == h) {
        usable = false;
        return readEnd(session->png, session->info);
    }
    return true;
}

bool LibPngDecoder::readAll(uint8_t* out, size_t pitch) {
    // Works only on a fresh decoder and uses it up whatever the result.
    if (!usable || next != 0) return false;
    usable = false;
    std::vector<png_bytep> rows(static_cast<size_t>(h));
    for (size_t y = 0; y < rows.size(); ++y) rows[y] = out + y * pitch;
    return readImage(session->png, session->info, rows.data());
}

bool LibPngDecoder::decode(const uint8_t* data, size_t size, int maxSide, long long maxPixels, PngPixels& out) {
    // out is cleared first so that any failure leaves it empty.
    out = PngPixels();
    LibPngDecoder decoder;
    if (!decoder.start(data, size, maxSide, maxPixels)) return false;
    const size_t rowBytes = size_t(decoder.width()) * size_t(decoder.bytesPerPixel());
    // One tight buffer whose pitch equals rowBytes: 300 x 200 RGBA takes 240000 bytes.
    std::vector<uint8_t> pixels(rowBytes * size_t(decoder.height()));
    if (!decoder.readAll(pixels.data(), rowBytes)) return false;
    out.width = decoder.width();
    out.height = decoder.height();
    out.bytesPerPixel = decoder.bytesPerPixel();
    out.pixels = std::move(pixels);
    // palette() is empty for RGBA pictures.
    out.palette = decoder.palette();
    return true;
}
