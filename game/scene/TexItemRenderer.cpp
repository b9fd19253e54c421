/*
 * Draws a scene item's texture at the item's whole-pixel position and turns a press into
 * collection. initialize sets the position, texture and size; until then the texture is null, so
 * draw and hitTest do nothing. Textures are shared through the resource manager by path. A press
 * tells the owner, collects the item in the registry and moves the renderer to the registry's
 * collected point.
 */
#include "game/scene/TexItemRenderer.h"

#include "engine/gui/PixelHit.h"
#include "engine/render/GLTexture.h"
#include "engine/render/Graphics.h"
#include "engine/render/ResourceManager.h"
#include "game/scene/ItemDefinition.h"
#include "game/scene/ItemRegistry.h"
#include "game/scene/ItemRendererOwner.h"
#include "game/scene/LiveItem.h"

TexItemRenderer::TexItemRenderer(LiveItem* entry) : ItemRenderer(entry) {}

int TexItemRenderer::pixelOf(float position) {
    constexpr float limit = 1.0e9f;
    // The value is clamped before the cast because converting an out-of-range float to int is
    // undefined; the cast then truncates toward zero, so 3.9 gives 3 and -2.5 gives -2.
    return int(position < -limit ? -limit : position > limit ? limit : position);
}

uint8_t TexItemRenderer::channel(int value) { return uint8_t(value < 0 ? 0 : value > 255 ? 255 : value); }

Texture* TexItemRenderer::pictureOf(const ItemDefinition& item, ResourceManager& resources) {
    if (item.image.empty()) return nullptr;
    // The key is the full path, so items that name the same image in the same folder share one
    // texture.
    const std::string path = item.sceneFolder + item.image;
    Texture* picture = resources.getTexture(path);
    if (!picture) {
        picture = new GLTexture(path);
        // The new texture is registered whether or not it loaded, so a later request for the same
        // path gets it back from getTexture.
        resources.addTexture(path, picture);
    }
    return picture;
}

void TexItemRenderer::initialize(ResourceManager& resources) {
    const ItemDefinition* item = getItem();
    if (!item) return;
    x = pixelOf(item->x);
    y = pixelOf(item->y);
    texture = pictureOf(*item, resources);
    if (!texture) return;
    width = texture->getWidth();
    height = texture->getHeight();
}

void TexItemRenderer::draw(Graphics& g) {
    const ItemDefinition* item = getItem();
    if (!texture || !item) return;
    g.drawImage(x, y, texture,
                Color(channel(item->red), channel(item->green), channel(item->blue), channel(item->alpha)));
}

bool TexItemRenderer::hitTest(int px, int py) const {
    if (!texture || px < x || py < y) return false;
    // In 64 bits: an item placed near the 32-bit limit must not wrap round.
    if (int64_t(px) >= int64_t(x) + width || int64_t(py) >= int64_t(y) + height) return false;
    return isOpaqueAt(texture, px - x, py - y);
}

void TexItemRenderer::moveToCollected() { ItemRegistry::instance().collect(getItem()); }

void TexItemRenderer::setState(int state) {
    // Only a press on an enabled renderer counts, so once the item is collected and the renderer
    // disabled, further presses do nothing.
    if (state != Pressed || !isEnabled()) return;
    ItemRendererOwner* owner = getOwner();
    // The owner hears of the click before the item is moved into the collected group.
    if (owner) owner->itemClicked(entry);
    moveToCollected();
    // Nothing left to play: it leaves the picture and the clicks now, and the
    // scene takes it off its live items at once.
    setEnabled(false);
    // The position is parked at the registry's collected point, so any later bounds or hit test
    // refer to that spot.
    x = int(ItemRegistry::collectedX);
    y = int(ItemRegistry::collectedY);
    if (owner) owner->rendererFinished(entry);
}
