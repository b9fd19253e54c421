#pragma once

#include <memory>

#include "game/scene/ItemRenderer.h"

class ItemRendererOwner;
struct ItemDefinition;

// An item of a live group while its scene is up: the definition (held by the
// item registry) and the renderer that draws it, or none.
struct LiveItem {
    LiveItem(ItemDefinition* item, ItemRendererOwner* owner) : item(item), owner(owner) {}

    ItemDefinition* item;
    ItemRendererOwner* owner;
    // The registry group the renderer was chosen for; a renderer is chosen
    // again when the item changes group.
    int group = -1;
    std::unique_ptr<ItemRenderer> renderer;
};
