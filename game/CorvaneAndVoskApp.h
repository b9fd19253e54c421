#pragma once

#include <memory>
#include <string>

#include "engine/app/KeyboardHook.h"
#include "engine/app/SDLGameApp.h"
#include "engine/audio/SceneMusicTable.h"
#include "engine/gui/GlobalEventManager.h"
#include "game/SfxInterfaceSounds.h"
#include "game/menus/DisplayModeControl.h"
#include "game/menus/PauseMenu.h"

class FileSaveGame;
class GameState;
class GlobalGamePauseScreen;

// The game's application: wires configuration, the settings store, the story,
// the audio catalogues and the window behaviour together, pauses the game while
// the window has no focus, and starts with the logos or the main menu.
class CorvaneAndVoskApp final : public SDLGameApp, public GlobalEventManager {
public:
    CorvaneAndVoskApp();
    ~CorvaneAndVoskApp() override;

    // Null while no game application exists.
    static CorvaneAndVoskApp* gameInstance() { return running; }

    void init() override;
    bool onQuitRequest() override;
    void onExit() override;
    std::string getIdentity() override { return "OMSG_CV001"; }
    void setWindowIcon() override;
    void onFocusLost() override;
    void onFocusGained() override;
    void beforeUpdate(int& dt) override;
    bool onVideoModeChanged(int w, int h, bool full) override;
    void onFullScreenRestored() override { keyboardHook.setEnabled(true); }
    void onFullScreenSuspended() override { keyboardHook.setEnabled(false); }

    // The main menu in `mode` (12: back from the story, 13: at start). The one
    // place that knows which screen that is; null while no game is running.
    static std::unique_ptr<GameState> createMainMenu(int mode);
    void launchMainMenu(int mode);
    // What a pause menu over the story offers: the credits from its options, and
    // the way back to the main menu, which ends every screen of the story.
    PauseMenuActions pauseMenuActions();
    DisplayModeControl& getDisplayControl() { return displayControl; }

    const SceneMusicTable& getSceneMusic() const { return sceneMusic; }
    // The overlay shown for the current loss of focus, or null.
    GlobalGamePauseScreen* getPauseScreen() const;

private:
    static void registerStepTypes();
    void registerGlobalResources();
    // Volumes from the settings; 0 for both while muted for a loss of focus.
    void applyVolumes(bool muted);
    void startMenuMusic();
    void launchFirstScreen();
    // Shows the player, once, that progress cannot be read or kept.
    void tellStoreProblem();
    // Takes every pause overlay off the stack, wherever it lies.
    void removePauseScreens();
    bool settingFlag(const char* key) const;
    int settingNumber(const char* key, int fallback) const;

    static CorvaneAndVoskApp* running;

    KeyboardHook keyboardHook;
    SDLDisplayModeControl displayControl{*this, *this};
    SfxInterfaceSounds interfaceSounds;
    SceneMusicTable sceneMusic;
    // The store as a file (the application owns it as its save game).
    FileSaveGame* fileStore = nullptr;
    // The quit question is on the stack; cleared when the player decides to stay.
    bool quitDialogOpen = false;
};
