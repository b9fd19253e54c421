/*
 * Wraps one libjpeg decompression in a session held behind a pointer. start routes libjpeg's fatal
 * errors to a longjmp, reads the header, checks the size and colour space and starts
 * decompressing. readRows then reads exact counts of scanlines forward and never past the last
 * row. The brightness of a colour picture is decoded as RGB into a buffer of at most kRowsAtOnce
 * rows and averaged per pixel. Any failure clears usable, after which every read fails.
 */
#include "engine/render/LibJpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

struct LibJpegDecoder::Session {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf failed;
    // Whether jpeg_create_decompress ran, so the destructor destroys only a struct that exists and
    // a second start is refused.
    bool created = false;
    // Brightness of a colour picture: its colour rows go here first.
    bool averaged = false;
    std::vector<uint8_t> colourRows;
};

namespace {

// libjpeg hands out at most a few rows a call.
constexpr int kRowsAtOnce = 16;

// libjpeg's fatal errors must not return to it: back to the setjmp of the
// call that failed.
[[noreturn]] void jumpBack(j_common_ptr info) {
    // client_data points at the session's jmp_buf, set in start before any call that can fail.
    std::longjmp(*static_cast<std::jmp_buf*>(info->client_data), 1);
}

// Damaged content is common enough that libjpeg's warnings would only be noise.
void staySilent(j_common_ptr) {}

// The stages below keep no C++ objects alive across libjpeg calls, so a
// longjmp out of libjpeg skips no destructor.
bool readHeader(jpeg_decompress_struct& info, std::jmp_buf& failed, const uint8_t* data, size_t size) {
    // Each stage sets its own jump point while it is on the stack; the jmp_buf of a stage that has
    // already returned could not be jumped to.
    if (setjmp(failed)) return false;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    return jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
}

bool startDecompressing(jpeg_decompress_struct& info, std::jmp_buf& failed) {
    if (setjmp(failed)) return false;
    return jpeg_start_decompress(&info) != 0;
}

bool readScanlines(jpeg_decompress_struct& info, std::jmp_buf& failed, uint8_t* out, size_t pitch, int count) {
    if (setjmp(failed)) return false;
    // libjpeg may return fewer rows than asked, so the loop asks again from where it stopped; 40
    // rows go as 16, 16 and 8 at most, and 0 rows back is taken as failure.
    JSAMPROW rows[kRowsAtOnce];
    int done = 0;
    while (done < count) {
        int asked = count - done;
        if (asked > kRowsAtOnce) asked = kRowsAtOnce;
        for (int i = 0; i < asked; ++i) rows[i] = out + size_t(done + i) * pitch;
        const JDIMENSION got = jpeg_read_scanlines(&info, rows, JDIMENSION(asked));
        if (got == 0) return false;
        done += int(got);
    }
    return true;
}

}  // namespace

LibJpegDecoder::LibJpegDecoder() : session(new Session) {}

LibJpegDecoder::~LibJpegDecoder() {
    // Tearing down raises no errors; an unfinished decompression is abandoned.
    if (session->created) jpeg_destroy_decompress(&session->info);
}

bool LibJpegDecoder::start(const uint8_t* data, size_t size, Output output, int maxSide, long long maxPixels) {
    if (session->created || !data || size == 0) return false;
    jpeg_decompress_struct& info = session->info;
    info.err = jpeg_std_error(&session->errors);
    session->errors.error_exit = jumpBack;
    session->errors.output_message = staySilent;
    jpeg_create_decompress(&info);
    info.client_data = &session->failed;
    session->created = true;
    if (!readHeader(info, session->failed, data, size)) return false;
    // The pixel count is taken in long long so that large sides cannot overflow: 60000 x 60000 is
    // 3.6 billion.
    if (info.image_width < 1 || info.image_height < 1 || info.image_width > JDIMENSION(maxSide) ||
        info.image_height > JDIMENSION(maxSide) ||
        (long long)info.image_width * (long long)info.image_height > maxPixels)
        return false;
    const bool grey = info.jpeg_color_space == JCS_GRAYSCALE;
    if (!grey && info.jpeg_color_space != JCS_YCbCr && info.jpeg_color_space != JCS_RGB) return false;
    if (output == Output::RGBA) {
        // libjpeg-turbo's extended output gives R, G, B and 255 for each pixel.
        info.out_color_space = JCS_EXT_RGBA;
    } else {
        // A grey picture's brightness is its one channel as it is; a colour picture is decoded as
        // RGB and averaged later.
        info.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
        session->averaged = !grey;
    }
    if (!startDecompressing(info, session->failed)) return false;
    w = int(info.output_width);
    h = int(info.output_height);
    // Room for one call's worth of RGB rows at 3 bytes a pixel.
    if (session->averaged) session->colourRows.resize(size_t(w) * 3 * kRowsAtOnce);
    next = 0;
    usable = true;
    return true;
}

bool LibJpegDecoder::readRows(uint8_t* out, size_t pitch, int count) {
    // Asking for more rows than are left ends the decoder, just as a failed read does.
    if (!usable || count < 0 || count > h - next) {
        usable = false;
        return false;
    }
    const bool read = session->averaged ? readBrightnessOfColour(out, pitch, count)
                                        : readScanlines(session->info, session->failed, out, pitch, count);
    if (!read) {
        usable = false;
        return false;
    }
    next += count;
    return true;
}

bool LibJpegDecoder::readBrightnessOfColour(uint8_t* out, size_t pitch, int count) {
    const size_t colourPitch = size_t(w) * 3;
    for (int done = 0; done < count;) {
        const int rows = count - done < kRowsAtOnce ? count - done : kRowsAtOnce;
        uint8_t* colour = session->colourRows.data();
        if (!readScanlines(session->info, session->failed, colour, colourPitch, rows)) return false;
        for (int i = 0; i < rows; ++i, ++done) {
            const uint8_t* c = colour + size_t(i) * colourPitch;
            uint8_t* grey = out + size_t(done) * pitch;
            // The integer mean is truncated: (255 + 255 + 254) / 3 = 254.
            for (int x = 0; x < w; ++x, c += 3) grey[x] = uint8_t((unsigned(c[0]) + c[1] + c[2]) / 3);
        }
    }
    return true;
}
