#pragma once

#include "engine/gui/ImageWidget.h"
#include "engine/gui/MessageDialogSimple.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/WidgetManager.h"
#include "engine/save/PlayerProfiles.h"
#include "game/menus/MiniGamesMenu.h"
#include "game/minigames/MiniGameMessageScreen.h"
#include "tests/menus/MenuStage.h"

// The puzzles menu over the generated content, with one detective in the
// game's own register (replayed puzzles come back through it).
class MiniGamesMenuStage : public MenuStage {
protected:
    MiniGamesMenuStage() {
        PlayerProfiles::instance().clear();
        detective = PlayerProfiles::instance().addProfile("Ann");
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
    // Game time for the top screen, as the main loop gives it: the fades run on the clock.
    void step(int ms) {
        for (; ms > 0; ms -= 50) {
            app->advance(50);
            if (GameState* s = top()) s->update(50);
            app->endFrame();
        }
    }
    MiniGamesMenu* menuOnTop() const { return dynamic_cast<MiniGamesMenu*>(top()); }
    template <typename Done>
    bool stepUntil(Done done, int maxMs) {
        for (int t = 0; t < maxMs; t += 50) {
            if (done()) return true;
            step(50);
        }
        return done();
    }
    MiniGameMessageScreen* message() const { return dynamic_cast<MiniGameMessageScreen*>(top()); }
    bool dismissMessage() {
        if (!stepUntil([&] { return message() && message()->getDialog() && message()->getDialog()->isContentShown(); },
                       3000))
            return false;
        const auto& buttons = message()->getDialog()->getButtons();
        if (buttons.empty()) return false;
        clickCentre(buttons.front()->getRect());
        return stepUntil([&] { return message() == nullptr; }, 3000);
    }
    // Whether the point is covered by something that is not the tile (a padlock
    // or a cover), as the pointer finds it.
    bool coveredAt(MiniGamesMenu* menu, int x, int y) const {
        Widget* under = menu->getWidgetManager()->widgetAt(x, y);
        return under && dynamic_cast<ImageWidget*>(under) != nullptr;
    }

    PlayerProfile* detective = nullptr;
};
