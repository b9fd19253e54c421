/*
 * Collects image edits per texture in add and applies them in replay. Each texture with edits is
 * released, every edit is drawn into its software image by combineChannels, and then the texture
 * is restored. An optional TransparentAreaMeter set by watch is told the pixels each edit touches,
 * before and after it. Map entries and their vector room survive a replay, and queued counts edits
 * across all textures so empty needs no scan.
 */
#include "game/minigames/frame/PaintQueue.h"

#include <cmath>

#include "engine/render/Image.h"
#include "engine/render/ImageGraphics.h"
#include "engine/render/Texture.h"
#include "game/minigames/frame/TransparentAreaMeter.h"

namespace {
// The destination pixels an edit may touch: whole pixels around its corner and size.
Rect touchedBy(const ImageEdit& e) {
    // The corner is rounded down and the size rounded up plus one, since a fractional corner
    // spreads onto one more column and row. For example, x 3.5 with width 10 gives columns 3 to
    // 13, a rect 11 wide.
    const int x = int(std::floor(e.x)), y = int(std::floor(e.y));
    return Rect(x, y, int(std::ceil(e.sourceRect.width())) + 1, int(std::ceil(e.sourceRect.height())) + 1);
}
}  // namespace

void PaintQueue::add(Texture* texture, const ImageEdit& edit) {
    if (!texture) return;
    pending[texture].edits.push_back(edit);
    ++queued;
}

void PaintQueue::reserve(Texture* texture, int edits) {
    if (texture && edits > 0) pending[texture].edits.reserve(size_t(edits));
}

// A meter can be attached before any edit is queued; a null texture is ignored here as in add and
// reserve.
void PaintQueue::watch(Texture* texture, TransparentAreaMeter* meter) {
    if (texture) pending[texture].meter = meter;
}

int PaintQueue::pendingFor(Texture* texture) const {
    auto it = pending.find(texture);
    return it == pending.end() ? 0 : int(it->second.edits.size());
}

void PaintQueue::replay() {
    for (auto& [texture, entry] : pending) {
        if (entry.edits.empty()) continue;
        Image* image = texture->getImage();
        ImageGraphics* target = image ? image->getGraphics() : nullptr;
        if (target) {
            // However many edits a texture holds, they are all drawn between one release and one
            // restore.
            texture->release();
            for (const ImageEdit& e : entry.edits) {
                const Rect touched = touchedBy(e);
                if (entry.meter) entry.meter->beforeEdit(touched);
                target->combineChannels(e.x, e.y, e.source, e.sourceRect, e.red, e.green, e.blue, e.alpha, e.replace,
                                        e.subtract);
                if (entry.meter) entry.meter->afterEdit(touched);
            }
            texture->restore();
        }
        // Kept with its room: the next frame's edits go in without allocating.
        entry.edits.clear();
    }
    queued = 0;
}
