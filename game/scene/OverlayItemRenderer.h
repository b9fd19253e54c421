#pragma once

#include "game/scene/TexItemRenderer.h"

// A foreground piece drawn over the scene (a curtain edge, a crate in front of
// the shelf). It catches the pointer where it is opaque, so items tucked behind
// it are found only where they show; a press on it does nothing. Should the
// rules ever give an item to be found this renderer, a press collects it at
// once, so that the scene can still be finished.
class OverlayItemRenderer final : public TexItemRenderer {
public:
    explicit OverlayItemRenderer(LiveItem* entry) : TexItemRenderer(entry) {}

    void setState(int state) override;
};
