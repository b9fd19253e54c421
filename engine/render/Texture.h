#pragma once

#include "engine/core/ReferenceCountable.h"
#include "engine/render/DeferableResource.h"
#include "engine/render/Image.h"

// A picture uploaded to the graphics card. The GL texture may be larger than the
// picture (padded to powers of two); drawing uses only the picture's part.
// A texture that failed to load has size 0, draws nothing and is transparent.
class Texture : public ReferenceCountable, public DeferableResource {
public:
    ~Texture() override = default;

    virtual void bind() = 0;
    // Rebuilds the GL texture from the kept software image (new GL context).
    virtual void restore() = 0;
    // Deletes the GL texture but keeps the software image.
    virtual void release() = 0;

    // Size of the picture as decoded.
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    // Size of the GL texture the picture was uploaded into; 0 while there is none.
    virtual int getTexWidth() const = 0;
    virtual int getTexHeight() const = 0;

    // The software copy of the pixels, or null when nothing loaded.
    virtual Image* getImage() const = 0;

    // Whether the picture is opaque at (x, y) of the picture: the pixel hit
    // test. Textures that keep a cheaper record of their alpha override it.
    virtual bool isOpaqueAt(int x, int y) const {
        if (x < 0 || y < 0 || x >= getWidth() || y >= getHeight()) return false;
        const Image* image = getImage();
        return image && !image->isTransparent(x, y);
    }

    // Called by the graphics with the texture bound: on for a draw that copies
    // texels one to one onto whole pixels, where the nearest texel is exactly
    // what filtering would give and far cheaper on a software rasteriser; off
    // for any other draw. A texture that keeps one sampling ignores it.
    virtual void setExactSampling(bool on) { (void)on; }
};
