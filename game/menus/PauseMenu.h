#pragma once

#include <functional>
#include <string>

#include "engine/anim/AnimationListener.h"
#include "engine/gui/ScreenBase.h"
#include "engine/gui/WidgetListeners.h"
#include "game/menus/MenuWindow.h"

class DisplayModeControl;
class Font;
class GameApp;
class StaticImageButton;
class Texture;

// What the pause menu hands back to the application.
struct PauseMenuActions {
    // After the menu closed with "main menu"; the application leaves the game.
    std::function<void()> returnToMainMenu;
    // The credits button of the options opened from here.
    std::function<void()> showCredits;
};

// The menu over a game in progress: continue (result 0), options, or back to
// the main menu (result 1). It removes itself once its window has gone.
class PauseMenu final : public ScreenBase, public SimpleButtonListener, public AnimationPlayerListener {
public:
    enum ButtonId { ContinueButton = 0, OptionsButton = 1, MainMenuButton = 2 };
    enum Result { ResultContinue = 0, ResultMainMenu = 1 };

    PauseMenu(GameApp& app, DisplayModeControl& display, PauseMenuActions actions);
    ~PauseMenu() override;

    void buttonEvent(int id, int kind) override;
    void animationFinished(int animationId) override;

    MenuWindow& getWindow() { return window; }
    StaticImageButton* getButton(int id) const { return id >= 0 && id < 3 ? buttons[id] : nullptr; }

protected:
    void loadResources() override;
    void createWidgets() override;
    void drawBackground(Graphics& g) override;
    void drawForeground(Graphics& g) override;
    void onLeft(int result) override;

private:
    void showContent();
    void leaveWith(int result);

    GameApp& app;
    DisplayModeControl& display;
    PauseMenuActions actions;
    MenuWindow window;
    StaticImageButton* buttons[3] = {nullptr, nullptr, nullptr};
    Texture* windowPicture = nullptr;
    Texture* label = nullptr;
    int pendingResult = ResultContinue;
    bool contentShown = false;
};
