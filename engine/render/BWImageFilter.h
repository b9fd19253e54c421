#pragma once

#include "engine/render/ImageFilter.h"

// Greys out a picture (the plain average of its colour channels); alpha and
// fully transparent pixels are kept.
class BWImageFilter final : public ImageFilter {
public:
    void apply(Image* image) override;
};
