#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/render/PictureRows.h"

struct SDL_Surface;

// A decoded picture (an SDL surface) read as RGBA rows, with the brightness of
// a JPEG's grey alpha companion as alpha when one is given. Rows may be read
// in any order, and again.
//
// Reads the layouts our decoders give: 32-bit RGBA, 24-bit colour in any byte
// order and 8-bit palette pictures; a companion must be 24-bit colour of the
// picture's size. Anything else (colour keys, 15/16-bit, surfaces that need
// locking) is left to SDL's blitter: `readable` is false.
class SDLPictureRows final : public PictureRows {
public:
    // Neither surface is owned; `companion` may be null.
    SDLPictureRows(SDL_Surface* picture, SDL_Surface* companion);

    bool readable() const { return layout != Layout::Other && companionReadable; }
    int width() const override { return w; }
    int height() const override { return h; }
    // True when every pixel is opaque without looking: no alpha channel and
    // no companion.
    bool opaque() const override { return companion == nullptr && layout != Layout::RGBA; }

    // Nothing is read outside the picture.
    bool convert(int y, int count, uint32_t* out, size_t outPitch, uint8_t* alpha) override;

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
