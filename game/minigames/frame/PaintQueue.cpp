#include "game/minigames/frame/PaintQueue.h"

#include "engine/render/Image.h"
#include "engine/render/ImageGraphics.h"
#include "engine/render/Texture.h"

void PaintQueue::add(Texture* texture, const ImageEdit& edit) {
    if (!texture) return;
    pending[texture].push_back(edit);
}

int PaintQueue::pendingFor(Texture* texture) const {
    auto it = pending.find(texture);
    return it == pending.end() ? 0 : int(it->second.size());
}

void PaintQueue::replay() {
    for (auto& [texture, edits] : pending) {
        Image* image = texture->getImage();
        ImageGraphics* target = image ? image->getGraphics() : nullptr;
        if (!target) continue;
        texture->release();
        for (const ImageEdit& e : edits)
            target->combineChannels(e.x, e.y, e.source, e.sourceRect, e.red, e.green, e.blue, e.alpha, e.replace,
                                    e.subtract);
        texture->restore();
    }
    pending.clear();
}
