#pragma once

#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/gui/ScreenBase.h"

class Font;
class Texture;

// A showcase of the engine and the generated content before the game's own
// screens exist: paper in a wood frame, the title in the menu fonts, the default
// button reacting to the pointer, and a shelf of the drawn objects.
class DemoScreen final : public ScreenBase {
public:
    DemoScreen();

protected:
    void loadResources() override;
    void createWidgets() override;
    void drawBackground(Graphics& g) override;
    void drawForeground(Graphics& g) override;

private:
    std::vector<Texture*> objects;  // owned by the screen's resource manager
    std::string title;
    std::string subtitle;
    Font* titleFont = nullptr;
    Font* textFont = nullptr;
    Font* buttonFont = nullptr;
    std::string buttonCaption;
    Rect buttonRect;
};
