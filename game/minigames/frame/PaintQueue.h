#pragma once

#include <map>
#include <vector>

#include "engine/core/Geometry.h"

class Image;
class Texture;
class TransparentAreaMeter;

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
//
// A texture's list and its room stay after a replay, so a puzzle that paints
// every frame allocates nothing once the first frames have sized the lists
// (reserve sizes one up front).
class PaintQueue final {
public:
    void add(Texture* texture, const ImageEdit& edit);
    // Makes room for `edits` queued edits of `texture` before the next replay.
    void reserve(Texture* texture, int edits);
    // `meter` (not owned, null to stop) follows every edit replayed on
    // `texture`, so its measure stays true without a full scan.
    void watch(Texture* texture, TransparentAreaMeter* meter);
    // Applies every edit in texture order, each texture's in the order queued,
    // re-uploads each edited texture and empties the queue. Textures without a
    // software image only lose their edits.
    void replay();

    bool empty() const { return queued == 0; }
    int pendingFor(Texture* texture) const;

private:
    struct Entry {
        std::vector<ImageEdit> edits;
        TransparentAreaMeter* meter = nullptr;
    };
    std::map<Texture*, Entry> pending;
    int queued = 0;
};
