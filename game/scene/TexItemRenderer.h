#pragma once

#include "game/scene/ItemRenderer.h"

class Texture;

// Draws an item's picture at the item's place and takes the pointer only where
// that picture is opaque. A press collects the item at once.
class TexItemRenderer : public ItemRenderer {
public:
    explicit TexItemRenderer(LiveItem* entry);

    void draw(Graphics& g) override;
    // Inside the rectangle (left and top edges in, right and bottom out) and on
    // a pixel whose alpha is above 0. The pixels are the texture's kept copy.
    bool hitTest(int px, int py) const override;
    void setState(int state) override;
    // Loads the picture (scene folder + image) into `resources`, sharing one
    // already there, and takes its size. An item without a picture, or whose
    // picture is missing, is drawn as nothing and never hit.
    void initialize(ResourceManager& resources) override;

    Texture* getTexture() const { return texture; }
    // The item's picture (scene folder + image) from `resources`, loaded there
    // on first need; null for an item that names none. A picture that is
    // missing or cannot be decoded has size 0.
    static Texture* pictureOf(const ItemDefinition& item, ResourceManager& resources);

protected:
    // A position truncated to whole pixels, held within a billion pixels of the
    // origin so that a hostile file cannot overflow the conversion.
    static int pixelOf(float position);
    // Out of the playing area and into the collected group, for good.
    void moveToCollected();
    // The item's tint, each part held to 0..255, with `alpha` for opacity.
    static uint8_t channel(int value);

    Texture* texture = nullptr;  // owned by the resource manager
};
