/*
 * Lets a renderer reach its live item's definition and owner through the entry; both getters give
 * null when there is no entry.
 */
#include "game/scene/ItemRenderer.h"

#include "game/scene/LiveItem.h"

ItemRenderer::ItemRenderer(LiveItem* entry) : entry(entry) {}

ItemDefinition* ItemRenderer::getItem() const { return entry ? entry->item : nullptr; }

ItemRendererOwner* ItemRenderer::getOwner() const { return entry ? entry->owner : nullptr; }
