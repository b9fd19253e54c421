/*
 * Writes ARGB32 Cairo surfaces as JPEG. readSurface turns Cairo's premultiplied pixels into
 * straight RGB plus a separate alpha plane. encodeJpeg compresses one plane into memory with
 * libjpeg and writes the bytes to the file. writeJpeg encodes the colour alone; writeJpegWithAlpha
 * also encodes the alpha as a greyscale JPEG at the path from jpegAlphaCompanionPath. A surface of
 * the wrong kind is refused before any file is written.
 */
#include "tools/contentgen/writers/JpegWriter.h"

#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include <cctype>
#include <vector>

#include "tools/contentgen/core/Files.h"

namespace {

// Encodes rows of `components` bytes per pixel (3 = RGB, 1 = grey) into memory.
bool encodeJpeg(const std::vector<unsigned char>& pixels, int width, int height, int components, int quality,
                const std::string& path) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // With the standard error manager, a fatal libjpeg error ends the process instead of returning
    // false.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows the buffer and sets buffer and size when compression finishes;
    // it is released with free once the file is written.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    // jpeg_set_defaults reads in_color_space, so that must be set before the call.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.optimize_coding = TRUE;
    // Component 0 is luma; setting it to 1x1 removes chroma subsampling (4:4:4). Greyscale planes
    // never enter this branch, whatever their quality.
    if (components == 3 && quality >= 95) {
        // No chroma subsampling for near-lossless pictures.
        cinfo.comp_info[0].h_samp_factor = 1;
        cinfo.comp_info[0].v_samp_factor = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    // Rows are tightly packed, width * components bytes each.
    const size_t stride = size_t(width) * size_t(components);
    while (cinfo.next_scanline < cinfo.image_height) {
        // JSAMPROW is a non-const pointer, but compression only reads the row.
        JSAMPROW row = const_cast<unsigned char*>(pixels.data() + stride * cinfo.next_scanline);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    const bool ok = writeFileBytes(path, buffer, size);
    free(buffer);
    return ok;
}

bool readSurface(cairo_surface_t* surface, unsigned matte, std::vector<unsigned char>& rgb,
                 std::vector<unsigned char>& alpha, int& width, int& height) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
        std::printf("contentgen: JPEG writer needs an ARGB32 surface\n");
        return false;
    }
    cairo_surface_flush(surface);
    width = cairo_image_surface_get_width(surface);
    height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    rgb.resize(size_t(width) * size_t(height) * 3);
    alpha.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(stride) * size_t(y));
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            const unsigned a = p >> 24;
            const size_t i = size_t(y) * size_t(width) + size_t(x);
            alpha[i] = static_cast<unsigned char>(a);
            unsigned c[3] = {(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF};
            for (int k = 0; k < 3; ++k) {
                // Undoes premultiplication with rounding: a = 128 and c = 64 give (16320 + 64) /
                // 128 = 128. Fully transparent pixels take the matte instead, red from bits 16 to
                // 23 for k = 0 and down to blue for k = 2; pixels that are only partly transparent
                // keep their own colour.
                unsigned v = a == 0 ? (matte >> (16 - 8 * k)) & 0xFF : (c[k] * 255 + a / 2) / a;
                rgb[i * 3 + size_t(k)] = static_cast<unsigned char>(v > 255 ? 255 : v);
            }
        }
    }
    return true;
}

}  // namespace

std::string jpegAlphaCompanionPath(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    // No extension, or a dot that lies only in a folder name, as in "a.b/c", gives an empty
    // result.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
    std::string ext = path.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (ext != "JPG" && ext != "JPEG") return std::string();
    // For example, "x/bg.jpeg" becomes "x/bg_.JPEG".
    return path.substr(0, dot) + "_." + ext;
}

bool writeJpeg(cairo_surface_t* surface, const std::string& path, int quality, unsigned matte) {
    std::vector<unsigned char> rgb, alpha;
    int width = 0, height = 0;
    if (!readSurface(surface, matte, rgb, alpha, width, height)) return false;
    return encodeJpeg(rgb, width, height, 3, quality, path);
}

bool writeJpegWithAlpha(cairo_surface_t* surface, const std::string& path, int quality, unsigned matte) {
    const std::string companion = jpegAlphaCompanionPath(path);
    // Checked before the surface is read, so a bad path writes no file.
    if (companion.empty()) {
        std::printf("contentgen: %s is not a JPEG path\n", path.c_str());
        return false;
    }
    std::vector<unsigned char> rgb, alpha;
    int width = 0, height = 0;
    if (!readSurface(surface, matte, rgb, alpha, width, height)) return false;
    // The alpha plane is encoded at quality 98. && means no companion is written if the colour
    // file fails; if the companion fails, the colour file is already written.
    return encodeJpeg(rgb, width, height, 3, quality, path) && encodeJpeg(alpha, width, height, 1, 98, companion);
}
