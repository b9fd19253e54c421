#pragma once

// The one-purpose interfaces through which screens hear about input, transitions,
// buttons, mouse activity over nothing in particular, and game-wide events.

struct KeyEvent;
struct MouseEvent;

class InputListener {
public:
    virtual ~InputListener() = default;
    virtual void handleKeyEvent(KeyEvent& event) = 0;
    virtual void handleEvent(MouseEvent& event) = 0;
};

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

class MouseListener {
public:
    virtual ~MouseListener() = default;
    virtual void mousePressed(MouseEvent& event) = 0;
    virtual void mouseMoved(MouseEvent& event) = 0;
    virtual void mouseReleased(MouseEvent& event) = 0;
};

class GlobalEventListener {
public:
    virtual ~GlobalEventListener() = default;
    virtual void onGlobalEvent(int event, int value) = 0;
};
