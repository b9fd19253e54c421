#pragma once

class AnimationPlayer;
class ItemRendererFactory;
class ScreenBase;

// The renderer kinds of the game's scenes, by the ids the rule files use:
// 0 and 2 collectable, 1 overlay, 3 rain, 4 keyframe animation. `scene` and
// `player` (not owned) must outlive the renderers made.
enum SceneRendererKind {
    CollectableRenderer = 0,
    OverlayRenderer = 1,
    CollectableRendererAlt = 2,
    RainItemRenderer = 3,
    AnimationItemRenderer = 4,
};
void registerSceneItemRenderers(ItemRendererFactory& factory, ScreenBase& scene, AnimationPlayer& player);
