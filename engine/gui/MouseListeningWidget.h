#pragma once

#include "engine/gui/Widget.h"

class MouseListener;

// Invisible widget that passes presses, motion and releases on to a listener.
// Each screen lays one under all its widgets to hear clicks that hit nothing else.
class MouseListeningWidget final : public Widget {
public:
    explicit MouseListeningWidget(MouseListener* listener);

    void mousePressed(MouseEvent& event) override;
    void mouseMoved(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;

private:
    MouseListener* listener;
};
