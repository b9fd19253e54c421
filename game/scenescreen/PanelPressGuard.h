#pragma once

#include "engine/gui/Widget.h"

class Texture;

// The bottom panel as something to press on. The goal list and the buttons are
// drawn on it, but a press on its wood or paper would otherwise fall through to
// the painted scene beneath and count as a miss; here it simply stops. Draws
// nothing and is hit only where the panel's picture is opaque.
class PanelPressGuard final : public Widget {
public:
    // Lies where the scene draws `panel`: across the bottom of the playing area.
    explicit PanelPressGuard(Texture* panel);

    bool contains(int px, int py) const override;

private:
    Texture* panel;
};
