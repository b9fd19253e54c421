#pragma once

struct MouseEvent;

// Hears pointer activity over a mouse-listening widget, that is over nothing else.
class MouseListener {
public:
    virtual ~MouseListener() = default;
    virtual void mousePressed(MouseEvent& event) = 0;
    virtual void mouseMoved(MouseEvent& event) = 0;
    virtual void mouseReleased(MouseEvent& event) = 0;
};
