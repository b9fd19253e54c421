#pragma once

#include "engine/gui/ScreenBase.h"

// A still picture in the game's palette (warm paper in a dark wood frame, a brass
// plaque, muted accents) that fades in: shows the window, renderer and screen
// stack working before the game's own screens exist.
class DemoScreen final : public ScreenBase {
public:
    DemoScreen();

protected:
    void loadResources() override {}
    void createWidgets() override {}
    void drawBackground(Graphics& g) override;
};
