#pragma once

#include "engine/core/ReferenceCountable.h"

class Image;

// Rewrites an image's pixels in place, e.g. when a texture is loaded.
class ImageFilter : public ReferenceCountable {
public:
    ~ImageFilter() override = default;
    // A null image is ignored.
    virtual void apply(Image* image) = 0;
};
