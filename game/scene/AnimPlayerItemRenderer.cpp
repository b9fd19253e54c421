/*
 * Draws a scene item through a shared AnimationPlayer. The animation is loaded and parked at a
 * fixed point, and each draw shifts it onto the item's own position.
 */
#include "game/scene/AnimPlayerItemRenderer.h"

#include "engine/gui/Animation2D.h"
#include "engine/gui/AnimationPlayer.h"
#include "engine/render/Graphics.h"
#include "game/scene/ItemDefinition.h"

AnimPlayerItemRenderer::AnimPlayerItemRenderer(LiveItem* entry, AnimationPlayer& player, int animationId)
    : ItemRenderer(entry), player(player), animationId(animationId) {
    // Starts disabled.
    setEnabled(false);
}

// The item's position is copied even when it has no image; with no image, no animation is loaded
// and draw finds nothing to show.
void AnimPlayerItemRenderer::initialize(ResourceManager& resources) {
    (void)resources;
    const ItemDefinition* item = getItem();
    if (!item) return;
    x = int(item->x);
    y = int(item->y);
    if (item->image.empty()) return;
    player.loadAnimation(animationId, item->sceneFolder + item->image);
    player.play(animationId, 0);
    // The animation stays parked here; draw adds the offset to the item's position.
    player.moveTo(animationId, parkedX, parkedY);
}

// The animation is looked up each time rather than kept: the player owns it and
// may let it go.
void AnimPlayerItemRenderer::update(int dt) {
    Animation2D* animation = player.getAnimation(animationId);
    // Only a playing animation advances.
    if (animation && animation->isPlaying()) animation->advance(dt);
}

void AnimPlayerItemRenderer::draw(Graphics& g) {
    const ItemDefinition* item = getItem();
    const Animation2D* animation = player.getAnimation(animationId);
    if (!animation || !item) return;
    g.pushTransform();
    // Example: parked at (1000, 50) and an item at (300, 200) translate by (-700, 150), so drawing
    // at the parked point lands on the item.
    g.translate(item->x - float(parkedX), item->y - float(parkedY));
    animation->drawElements(g, float(parkedX), float(parkedY));
    g.popTransform();
}
