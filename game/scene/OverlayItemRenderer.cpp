/*
 * Passes a state on to the texture renderer only while the item is in ToFind or HintItems. For any
 * other group, including NoGroup when the registry does not hold the item, the state is ignored.
 */
#include "game/scene/OverlayItemRenderer.h"

#include "game/scene/ItemRegistry.h"

void OverlayItemRenderer::setState(int state) {
    const int group = ItemRegistry::instance().groupOf(getItem());
    if (group == ItemRegistry::ToFind || group == ItemRegistry::HintItems) TexItemRenderer::setState(state);
}
