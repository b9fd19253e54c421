#pragma once

#include <string>

#include "engine/gui/ScreenBase.h"

// Laid over the game while the window has no input focus: darkens the screen
// underneath and shows the pause text in the middle. The game names the font
// (in the application's resource manager) and the label it is drawn with.
class GlobalGamePauseScreen final : public ScreenBase {
public:
    GlobalGamePauseScreen(const std::string& fontId, const std::string& labelId);

protected:
    void loadResources() override;
    void createWidgets() override {}
    void drawForeground(Graphics& g) override;

private:
    const std::string fontId;
    // Read once: drawing must not build strings every frame.
    std::string text;
};
