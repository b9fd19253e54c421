/*
 * Passes each pointer event on unchanged to the listener given at construction; with a null
 * listener the events are dropped, and the listener is never deleted here.
 */
#include "engine/gui/MouseListeningWidget.h"

#include "engine/gui/MouseListener.h"

MouseListeningWidget::MouseListeningWidget(MouseListener* l) : listener(l) {}

void MouseListeningWidget::mousePressed(MouseEvent& event) {
    if (listener) listener->mousePressed(event);
}

void MouseListeningWidget::mouseMoved(MouseEvent& event) {
    if (listener) listener->mouseMoved(event);
}

void MouseListeningWidget::mouseReleased(MouseEvent& event) {
    if (listener) listener->mouseReleased(event);
}
