#pragma once

#include "engine/gui/ImageWidget.h"
#include "engine/gui/MessageDialogSimple.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/WidgetManager.h"
#include "engine/save/PlayerProfiles.h"
#include "game/menus/MiniGamesMenu.h"
#include "game/minigames/frame/MiniGameMessageScreen.h"
#include "tests/menus/MenuStage.h"

// The puzzles menu over the generated content, with one detective in the
// game's own register (replayed puzzles come back through it).
class MiniGamesMenuStage : public MenuStage {
protected:
    MiniGamesMenuStage() {
        PlayerProfiles::instance().clear();
        detective = PlayerProfiles::instance().addProfile("Ann");
        clockRuns = true;  // the menu's fades run on the clock
    }
    ~MiniGamesMenuStage() override {
        while (top()) app->popState();
        app->endFrame();
        PlayerProfiles::instance().clear();
    }

    // `completedSteps` as the store keeps it: open puzzles minus one.
    MiniGamesMenu* openMenu(int completedSteps, int menuPage = 1, int argument = 1) {
        detective->completedSteps = completedSteps;
        detective->menuPage = menuPage;
        auto* menu = new MiniGamesMenu(argument);
        menu->launch(*app);
        step(600);  // past the fade-in
        return menu;
    }
    MiniGamesMenu* menuOnTop() const { return dynamic_cast<MiniGamesMenu*>(top()); }
    MiniGameMessageScreen* message() const { return dynamic_cast<MiniGameMessageScreen*>(top()); }
    bool dismissMessage() { return dismissTopMessage<MiniGameMessageScreen>(); }
    // Whether the point is covered by something that is not the tile (a padlock
    // or a cover), as the pointer finds it.
    bool coveredAt(MiniGamesMenu* menu, int x, int y) const {
        Widget* under = menu->getWidgetManager()->widgetAt(x, y);
        return under && dynamic_cast<ImageWidget*>(under) != nullptr;
    }

    PlayerProfile* detective = nullptr;
};
