/*
 * Encodes a surface to PNG with Cairo's stream writer into a vector, then writes the file in one
 * call, so a failed encode leaves no file behind.
 */
#include "tools/contentgen/writers/PngWriter.h"

#include <cstdio>
#include <vector>

#include "tools/contentgen/core/Files.h"

namespace {

// Appends each chunk Cairo hands over and always reports success, so only Cairo's own errors can
// make the encode fail.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<unsigned char>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool writePng(cairo_surface_t* surface, const std::string& path) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        std::printf("contentgen: no picture to write to %s\n", path.c_str());
        return false;
    }
    std::vector<unsigned char> bytes;
    if (cairo_surface_write_to_png_stream(surface, appendBytes, &bytes) != CAIRO_STATUS_SUCCESS) {
        std::printf("contentgen: PNG encoding failed for %s\n", path.c_str());
        return false;
    }
    return writeFileBytes(path, bytes.data(), bytes.size());
}
