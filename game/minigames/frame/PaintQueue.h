#pragma once

#include <map>
#include <vector>

#include "engine/core/Geometry.h"

class Image;
class Texture;

// One pending change to a texture's software image: the arguments of one
// ImageGraphics::combineChannels call.
struct ImageEdit {
    float x = 0;
    float y = 0;
    Image* source = nullptr;
    RectF sourceRect;
    bool red = true;
    bool green = true;
    bool blue = true;
    bool alpha = true;
    bool replace = false;
    bool subtract = false;
};

// Edits to textures collected during input and applied once per update, so a
// texture is re-uploaded at most once a frame however many edits it received.
class PaintQueue final {
public:
    void add(Texture* texture, const ImageEdit& edit);
    // Applies every edit in texture order, each texture's in the order queued,
    // re-uploads each texture and empties the queue. Textures without a
    // software image only lose their edits.
    void replay();

    bool empty() const { return pending.empty(); }
    int pendingFor(Texture* texture) const;

private:
    std::map<Texture*, std::vector<ImageEdit>> pending;
};
