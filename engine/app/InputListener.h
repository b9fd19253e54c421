#pragma once

struct KeyEvent;
struct MouseEvent;

// Receives the key and mouse events the main loop hands to every active screen.
class InputListener {
public:
    virtual ~InputListener() = default;
    virtual void handleKeyEvent(KeyEvent& event) = 0;
    virtual void handleEvent(MouseEvent& event) = 0;
};
