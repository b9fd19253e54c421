/*
 * Fills the renderer factory with one creator per scene renderer kind, so that the factory can
 * build a renderer from a kind id. Kinds 0 and 2 share one creator. The rain creator holds the
 * scene by reference. The animation creator holds the player and a counter.
 */
#include "game/scene/SceneItemRenderers.h"

#include <memory>

#include "game/scene/AnimPlayerItemRenderer.h"
#include "game/scene/CollectableItemRenderer.h"
#include "game/scene/ItemRendererFactory.h"
#include "game/scene/OverlayItemRenderer.h"
#include "game/scene/RainRenderer.h"

namespace {

// Far above the ids scene screens give their own effects.
constexpr int firstItemAnimationId = 100000;

}  // namespace

void registerSceneItemRenderers(ItemRendererFactory& factory, ScreenBase& scene, AnimationPlayer& player) {
    // One lambda is stored for both collectable ids, so both ids make the same renderer type.
    const auto collectable = [](LiveItem* entry) -> ItemRenderer* { return new CollectableItemRenderer(entry); };
    factory.registerCreator(CollectableRenderer, collectable);
    factory.registerCreator(CollectableRendererAlt, collectable);
    factory.registerCreator(OverlayRenderer, [](LiveItem* entry) -> ItemRenderer* { return new OverlayItemRenderer(entry); });
    factory.registerCreator(RainItemRenderer,
                            [&scene](LiveItem* entry) -> ItemRenderer* { return new RainRenderer(entry, scene); });
    // The counter lives on the heap and the lambda holds it by shared pointer, so every copy of
    // the creator hands out the next id in turn: 100000, then 100001, and so on.
    auto nextId = std::make_shared<int>(firstItemAnimationId);
    factory.registerCreator(AnimationItemRenderer, [&player, nextId](LiveItem* entry) -> ItemRenderer* {
        return new AnimPlayerItemRenderer(entry, player, (*nextId)++);
    });
}
