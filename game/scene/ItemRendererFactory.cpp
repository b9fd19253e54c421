/*
 * Picks a renderer kind for a live item from the loaded rules and builds it. create first finds
 * the first matching rule, then hands that rule's id and the entry to createKind.
 */
#include "game/scene/ItemRendererFactory.h"

#include "game/scene/LiveItem.h"

bool ItemRendererFactory::rendererIdFor(const ItemRendererFactoryInput& item, int& rendererId) const {
    for (const ItemRendererRule& rule : rules) {
        // The first match wins, so rule order matters. A -1 on either side matches anything.
        if (!rule.match.matches(item)) continue;
        rendererId = rule.rendererId;
        return true;
    }
    return false;
}

std::unique_ptr<ItemRenderer> ItemRendererFactory::create(LiveItem* entry, const ItemRendererFactoryInput& item) const {
    int rendererId = 0;
    if (!entry || !rendererIdFor(item, rendererId)) return nullptr;
    return std::unique_ptr<ItemRenderer>(createKind(rendererId, entry));
}
