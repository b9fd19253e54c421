#pragma once

#include <memory>

#include "engine/core/ReferenceCountable.h"

class Action;
class Graphics;
class TransitionListener;

// What a screen plays when it is shown and when it goes away. A transition tells
// its listener the id it was started with once it has ended.
class Transition : public ReferenceCountable {
public:
    ~Transition() override = default;

    // Drawn before the screen's content.
    virtual void drawUnder(Graphics& g) { (void)g; }
    // Drawn after the screen's content.
    virtual void drawOver(Graphics& g) { (void)g; }
    virtual void update(int dt) { (void)dt; }

    void start(TransitionListener* l, int transitionId);
    bool isRunning() const { return running; }

protected:
    virtual void onStart() {}
    // Stops and tells the listener, if there is one.
    void finish();

    bool running = false;
    TransitionListener* listener = nullptr;
    int id = 0;
};

// Ends as soon as it starts.
class EmptyTransition final : public Transition {
protected:
    void onStart() override;
};

// A black layer over the whole window whose alpha goes from 255 to 0 on the game
// clock, uncovering the screen.
class FadeInTransition : public Transition {
public:
    FadeInTransition();
    ~FadeInTransition() override;

    void drawOver(Graphics& g) override;
    void update(int dt) override;

    int getAlpha() const { return alpha; }
    int getLength() const { return length; }
    void setLength(int ms) { length = ms; }

protected:
    void onStart() override;
    void startFade(int from, int delta);

    int alpha = 255;
    int length = 500;
    std::unique_ptr<Action> fadeAction;
};

// The same layer going from 0 to 255, covering the screen with black.
class FadeOutTransition final : public FadeInTransition {
protected:
    void onStart() override;
};
