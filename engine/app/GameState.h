#pragma once

#include "engine/core/ReferenceCountable.h"
#include "engine/app/InputListener.h"

class GameApp;
class Graphics;

// The contract between the application and anything on its state stack.
// Inactive (suspended) states are drawn but neither updated nor given input.
class GameState : public InputListener, public ReferenceCountable {
public:
    ~GameState() override = default;

    // Prepares the state and pushes it onto the application's stack.
    virtual void launch(GameApp& app) = 0;
    // Called by pushState after the state was appended.
    virtual void enter(GameApp& app) = 0;
    // Called when the state leaves the stack. The application owns it from then
    // on and deletes it at the end of the frame.
    virtual void exit(GameApp& app) = 0;
    virtual void suspend(GameApp& app) = 0;
    virtual void activate(GameApp& app) = 0;
    virtual void draw(Graphics& g) = 0;
    virtual void update(int dt) = 0;
    virtual void releaseGL() = 0;
    virtual void restoreGL() = 0;

    bool isActive() const { return active; }

protected:
    bool active = true;
};
