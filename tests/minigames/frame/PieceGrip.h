#pragma once

#include <cstdlib>

#include "engine/core/Geometry.h"
#include "engine/gui/DraggableImageWidget.h"
#include "engine/gui/PixelHit.h"
#include "engine/gui/WidgetManager.h"

// Where a player takes hold of a puzzle piece: the pixel nearest its centre
// that is opaque (torn edges let the press through) and not under another
// piece, in screen coordinates. False when nothing of the piece can be reached.
inline bool pieceGrip(const DraggableImageWidget& piece, const WidgetManager& manager, Point& at) {
    const Rect& r = piece.getRect();
    int bestDistance = -1;
    for (int y = 2; y < r.h; y += 4)
        for (int x = 2; x < r.w; x += 4) {
            if (!isOpaqueAt(piece.getTexture(), x, y) || manager.widgetAt(r.x + x, r.y + y) != &piece) continue;
            const int distance = std::abs(x - r.w / 2) + std::abs(y - r.h / 2);
            if (bestDistance < 0 || distance < bestDistance) {
                bestDistance = distance;
                at = Point(r.x + x, r.y + y);
            }
        }
    return bestDistance >= 0;
}
