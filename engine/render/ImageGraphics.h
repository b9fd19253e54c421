#pragma once

#include "engine/core/ReferenceCountable.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

class Image;

// Software drawing into one Image. Every operation clips to the images involved;
// a source image of another kind than the target's does nothing.
class ImageGraphics : public ReferenceCountable {
public:
    ~ImageGraphics() override = default;

    virtual void fillRect(int x, int y, int w, int h, const Color& color) = 0;

    // Copies the source region (left, top, right - left, bottom - top, truncated)
    // to (x, y). With `blend` the source's alpha mixes it over the target;
    // without, the source pixels (alpha included) replace the target's.
    virtual void drawImage(int x, int y, Image* source, const RectF& sourceRect, bool blend) = 0;

    // Per-channel arithmetic between two 32-bit images. For each enabled channel:
    // add mode  dst = min(255, dst * keep + src), subtract mode
    // dst = max(0, dst * keep - src), where keep is 0 with `replace`, else 1.
    // A negative x or y moves the source region's left or top edge inwards.
    virtual void combineChannels(float x, float y, Image* source, const RectF& sourceRect, bool red, bool green,
                                 bool blue, bool alpha, bool replace, bool subtract) = 0;

    // Per-channel modulation between two 32-bit images, positioned and clipped
    // like combineChannels: for each enabled channel dst = dst * src / 255,
    // rounded to nearest. Useful to tint a picture or cut it with a mask.
    virtual void multiplyChannels(float x, float y, Image* source, const RectF& sourceRect, bool red, bool green,
                                  bool blue, bool alpha) = 0;
};
