#pragma once

// The one-purpose interfaces through which objects hear about transitions,
// buttons and game-wide events. Each receives the id its source was started with.

class TransitionListener {
public:
    virtual ~TransitionListener() = default;
    virtual void transitionFinished(int id) = 0;
};

class ButtonListener {
public:
    virtual ~ButtonListener() = default;
    virtual void buttonPressed(int id) = 0;
    virtual void buttonClicked(int id) = 0;
};

class GlobalEventListener {
public:
    virtual ~GlobalEventListener() = default;
    virtual void onGlobalEvent(int event, int value) = 0;
};
