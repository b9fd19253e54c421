#include "engine/gui/DraggableImageWidget.h"

#include "engine/app/MouseEvent.h"
#include "engine/gui/PixelHit.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/gui/WidgetManager.h"

DraggableImageWidget::DraggableImageWidget(Texture* t, int x, int y, SimpleButtonListener* l, int widgetId,
                                           bool fixed)
    : ImageWidget(t, x, y), listener(l), id(widgetId), fixedDepth(fixed) {}

void DraggableImageWidget::mousePressed(MouseEvent& event) {
    grabX = event.x - rect.x;
    grabY = event.y - rect.y;
    // A press on a piece still being carried starts its drag afresh: the hover
    // refresh of bringToFront must not take it for the end of the old one.
    dragging = false;
    if (!fixedDepth && manager) manager->bringToFront(this);
    dragging = true;
    if (listener) listener->buttonEvent(id, ButtonPressed);
}

void DraggableImageWidget::mouseMoved(MouseEvent& event) {
    if (!dragging) return;
    // Let go where the release never reached us (outside the window): the
    // piece is dropped where it is rather than stuck to the pointer.
    if (event.buttons == 0) {
        mouseReleased(event);
        return;
    }
    setRect(Rect(event.x - grabX, event.y - grabY, rect.z, rect.w, rect.h));
}

void DraggableImageWidget::mouseReleased(MouseEvent& event) {
    (void)event;
    // Releases reach the widget last pressed or hovered; only the end of a
    // drag is a drop, and it is reported once.
    if (!dragging) return;
    dragging = false;
    if (listener) listener->buttonEvent(id, ButtonDropped);
}

bool DraggableImageWidget::contains(int px, int py) const {
    return Widget::contains(px, py) && isOpaqueAt(texture, px - rect.x, py - rect.y);
}
