#pragma once

#include "engine/app/SDLGameApp.h"

class GlobalEventManager;

// The two display settings the options change outside the store. Kept apart
// from the application so the options can be exercised without a window.
class DisplayModeControl {
public:
    virtual ~DisplayModeControl() = default;
    virtual bool isFullScreen() const = 0;
    virtual void setFullScreen(bool on) = 0;
    // The system pointer when on, the game's drawn cursor otherwise.
    virtual void setHardwareCursor(bool on) = 0;
    // Tells its listeners whenever the mode changes, whoever changed it (a key,
    // a loss of focus); null where nobody else can change it.
    virtual GlobalEventManager* modeChanges() { return nullptr; }
};

// The running SDL application's window; `changes` is told of each new mode.
class SDLDisplayModeControl final : public DisplayModeControl {
public:
    SDLDisplayModeControl(SDLGameApp& app, GlobalEventManager& changes) : app(app), changes(changes) {}
    bool isFullScreen() const override { return app.isFullScreen(); }
    void setFullScreen(bool on) override { app.setFullScreen(on); }
    void setHardwareCursor(bool on) override { app.setHardwareCursor(on); }
    GlobalEventManager* modeChanges() override { return &changes; }

private:
    SDLGameApp& app;
    GlobalEventManager& changes;
};
