/*
 * Places an invisible widget over the bottom panel's picture, and counts a point as inside only
 * where that picture is opaque.
 */
#include "game/scenescreen/PanelPressGuard.h"

#include "engine/core/LogicalSize.h"
#include "engine/gui/PixelHit.h"
#include "engine/render/Texture.h"

PanelPressGuard::PanelPressGuard(Texture* panelPicture) : panel(panelPicture) {
    const int w = panel ? panel->getWidth() : 0;
    const int h = panel ? panel->getHeight() : 0;
    // The guard is centred horizontally and flush with the bottom; with no panel its size is zero,
    // so nothing is hit.
    setRect(Rect((LogicalSize::width - w) / 2, LogicalSize::height - h, w, h));
}

bool PanelPressGuard::contains(int px, int py) const {
    return Widget::contains(px, py) && isOpaqueAt(panel, px - rect.x, py - rect.y);
}
