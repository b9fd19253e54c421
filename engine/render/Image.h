#pragma once

#include "engine/core/ReferenceCountable.h"
#include "engine/core/Color.h"

class ImageGraphics;

// A software picture whose pixels can be read and written one by one: the kept
// copy of every texture, used for pixel-exact hit tests and image filters.
// Coordinates outside the picture read as (0, 0, 0, 0) and write nothing.
class Image : public ReferenceCountable {
public:
    ~Image() override = default;

    // A deep copy; the caller owns it.
    virtual Image* clone() const = 0;
    // True where the pixel's alpha is 0 (and everywhere outside the picture).
    virtual bool isTransparent(int x, int y) const = 0;
    virtual Color getPixel(int x, int y) const = 0;
    virtual void setPixel(int x, int y, const Color& color) = 0;
    // Drawing into this image; owned by the image.
    virtual ImageGraphics* getGraphics() = 0;

    int getWidth() const { return width; }
    int getHeight() const { return height; }

protected:
    int width = 0;
    int height = 0;
};
