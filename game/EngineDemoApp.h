#pragma once

#include "engine/app/KeyboardHook.h"
#include "engine/app/SDLGameApp.h"

class GlobalGamePauseScreen;

// The application the executable runs until the game's own one exists: the
// window config.xml describes, with the labels, shared fonts and the demo screen, the pause overlay while the window has
// no focus, F8 screenshots and the keyboard hook in full screen.
class EngineDemoApp final : public SDLGameApp {
public:
    EngineDemoApp();
    ~EngineDemoApp() override;

    void init() override;
    std::string getIdentity() override { return "OMSG_CV001"; }
    void onExit() override;
    void onFocusGained() override;
    void onFocusLost() override;
    bool onVideoModeChanged(int w, int h, bool full) override;
    void onFullScreenRestored() override { keyboardHook.setEnabled(true); }
    void onFullScreenSuspended() override { keyboardHook.setEnabled(false); }
    void setWindowIcon() override;

private:
    // The fonts and textures every screen of the demo may use.
    void registerSharedResources();

    KeyboardHook keyboardHook;
    // The overlay shown for the current loss of focus, or null.
    GlobalGamePauseScreen* pauseScreen = nullptr;
};
