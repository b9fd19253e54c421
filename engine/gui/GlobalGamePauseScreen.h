#pragma once

#include <string>

#include "engine/gui/ScreenBase.h"

// Laid over the game while the window has no input focus: darkens the screen
// underneath and shows the pause text in the middle.
class GlobalGamePauseScreen final : public ScreenBase {
public:
    GlobalGamePauseScreen();

protected:
    void loadResources() override {}
    void createWidgets() override {}
    void drawForeground(Graphics& g) override;

private:
    // Read once: drawing must not build strings every frame.
    std::string text;
};
