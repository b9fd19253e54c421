#include "engine/gui/PixelHit.h"

#include "engine/render/Texture.h"

// Null textures and points outside the picture's size are rejected before the texture's own test.
bool isOpaqueAt(const Texture* texture, int lx, int ly) {
    if (!texture) return false;
    if (lx < 0 || ly < 0 || lx >= texture->getWidth() || ly >= texture->getHeight()) return false;
    return texture->isOpaqueAt(lx, ly);
}
