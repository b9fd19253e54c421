#pragma once

#include "engine/app/SDLGameApp.h"

// The two display settings the options change outside the store. Kept apart
// from the application so the options can be exercised without a window.
class DisplayModeControl {
public:
    virtual ~DisplayModeControl() = default;
    virtual bool isFullScreen() const = 0;
    virtual void setFullScreen(bool on) = 0;
    // The system pointer when on, the game's drawn cursor otherwise.
    virtual void setHardwareCursor(bool on) = 0;
};

// The running SDL application's window.
class SDLDisplayModeControl final : public DisplayModeControl {
public:
    explicit SDLDisplayModeControl(SDLGameApp& app) : app(app) {}
    bool isFullScreen() const override { return app.isFullScreen(); }
    void setFullScreen(bool on) override { app.setFullScreen(on); }
    void setHardwareCursor(bool on) override { app.setHardwareCursor(on); }

private:
    SDLGameApp& app;
};
