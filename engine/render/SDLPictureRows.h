#pragma once

#include <cstddef>
#include <cstdint>

struct SDL_Surface;

// A decoded picture read as rows of 32-bit RGBA (red in the lowest byte, as the
// GL takes RGBA bytes), with the brightness of a JPEG's grey alpha companion as
// alpha when one is given. Rows are converted a band at a time into a buffer
// of the caller's, so a picture reaches the GL without a padded copy of the
// whole of it, and its alpha comes out of the same pass.
//
// Reads the layouts our decoders give: 32-bit RGBA, 24-bit colour in any byte
// order and 8-bit palette pictures; a companion must be 24-bit colour of the
// picture's size. Anything else (colour keys, 15/16-bit, surfaces that need
// locking) is left to SDL's blitter: `readable` is false.
class SDLPictureRows final {
public:
    // Neither surface is owned; `companion` may be null.
    SDLPictureRows(SDL_Surface* picture, SDL_Surface* companion);

    bool readable() const { return layout != Layout::Other && companionReadable; }
    int width() const { return w; }
    int height() const { return h; }
    // True when every pixel is opaque without looking: no alpha channel and
    // no companion.
    bool opaque() const { return companion == nullptr && layout != Layout::RGBA; }

    // Rows y .. y + count - 1 as RGBA into `out`, `outPitch` pixels apart (the
    // pixels past the picture's width are left alone). When `alpha` is given
    // it gets each pixel's alpha, width() bytes a row, and the result tells
    // whether any of them is 0 (always false without `alpha`). Rows past the
    // picture's last are not touched; nothing is read outside the picture.
    bool convert(int y, int count, uint32_t* out, size_t outPitch, uint8_t* alpha) const;

private:
    enum class Layout { RGBA, RGB, Palette, Other };

    void convertRow(int y, uint32_t* out) const;

    const SDL_Surface* picture;
    const SDL_Surface* companion;
    Layout layout = Layout::Other;
    bool companionReadable = true;
    int w = 0;
    int h = 0;
    // Byte offsets of red, green and blue in a 24-bit pixel.
    int r = 0, g = 1, b = 2;
    // An 8-bit picture's colours, already as opaque RGBA.
    uint32_t palette[256] = {};
};
