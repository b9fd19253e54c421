#pragma once

#include "game/scene/ItemRenderer.h"

class AnimationPlayer;

// A keyframe animation (the item's image names the file) played in the
// scene's animation player and drawn at the item's place. The animation is
// placed far off the screen, so that nothing else ever draws it a second time.
// It is never hit.
class AnimPlayerItemRenderer final : public ItemRenderer {
public:
    static constexpr int parkedX = 2048;
    static constexpr int parkedY = 1536;

    // `player` (not owned) is the scene's; the animation is kept there under
    // `animationId`.
    AnimPlayerItemRenderer(LiveItem* entry, AnimationPlayer& player, int animationId);

    void update(int dt) override;
    void draw(Graphics& g) override;
    void initialize(ResourceManager& resources) override;

    int getAnimationId() const { return animationId; }

private:
    AnimationPlayer& player;
    int animationId;
};
