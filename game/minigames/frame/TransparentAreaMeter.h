#pragma once

#include "engine/core/Rect.h"

class Image;

// The transparent area of a picture (see MiniGameBase::transparentArea), kept
// up to date edit by edit: only the edited region is read again, before and
// after the edit, so a puzzle that paints a large picture a brush at a time
// knows its progress every frame without scanning the whole picture.
class TransparentAreaMeter final {
public:
    // Measures the top-left `width` x `height` of `image` (the picture part of
    // a padded copy) once. Not owned; null measures nothing.
    void attach(const Image* image, int width, int height);
    void detach() { attach(nullptr, 0, 0); }
    // The same for a part the caller has just cleared (alpha 0 throughout):
    // nothing to read.
    void attachCleared(const Image* image, int width, int height);

    // Call around every change to the image, with a region that holds it (a
    // larger one is fine; it is clipped to the measured part).
    void beforeEdit(const Rect& region) { alphaSum -= sumOver(region); }
    void afterEdit(const Rect& region) { alphaSum += sumOver(region); }

    // width x height minus the alpha sum / 256, as the full scan would give.
    int transparentArea() const { return int((long long)width * height - alphaSum / 256); }
    int area() const { return width * height; }
    // Of the measured part, how much is covered, in thousandths (0 to 1000).
    int coveredPermille() const;

private:
    long long sumOver(const Rect& region) const;

    const Image* image = nullptr;
    int width = 0;
    int height = 0;
    long long alphaSum = 0;
};
