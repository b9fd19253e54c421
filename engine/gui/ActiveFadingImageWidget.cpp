/*
 * Makes a fading image act as a button. The pointer entering and leaving fades the active picture
 * in and out. A press sets a flag and reports ButtonPressed, and the release reports ButtonClicked
 * only when that flag was set. Hits count only on opaque pixels, and disabling clears the flag.
 */
#include "engine/gui/ActiveFadingImageWidget.h"

#include "engine/gui/PixelHit.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/gui/WidgetManager.h"

ActiveFadingImageWidget::ActiveFadingImageWidget(Texture* base, Texture* active, int x, int y, int length,
                                                 SimpleButtonListener* l, int widgetId)
    : FadingImageWidget(base, active, x, y, length), listener(l), id(widgetId) {}

void ActiveFadingImageWidget::mouseEnter() { fadeIn(); }

void ActiveFadingImageWidget::mouseLeave() { fadeOut(); }

void ActiveFadingImageWidget::mousePressed(MouseEvent& event) {
    (void)event;
    pressed = true;
    if (listener) listener->buttonEvent(id, ButtonPressed);
}

void ActiveFadingImageWidget::mouseReleased(MouseEvent& event) {
    (void)event;
    // Unlike the image buttons, a press on it is a click wherever it is let go:
    // the release always comes back to the widget pressed.
    const bool click = pressed;
    pressed = false;
    if (click && listener) listener->buttonEvent(id, ButtonClicked);
}

bool ActiveFadingImageWidget::contains(int px, int py) const {
    // The opacity test works in the texture's own coordinates, so the point is shifted by the
    // widget's corner: with the rect at x 100, a window x of 130 tests texture column 30.
    return Widget::contains(px, py) && isOpaqueAt(texture, px - rect.x, py - rect.y);
}

void ActiveFadingImageWidget::setEnabled(bool on) {
    // This runs even when the widget is already disabled, so a repeated disable still fades out.
    if (!on) {
        pressed = false;
        fadeOut();
    }
    if (on != enabled) {
        Widget::setEnabled(on);
        return;
    }
    // When the state does not change, an enabled widget only asks its manager to refresh the hover
    // for it; Widget::setEnabled handles a real change.
    if (on && manager) manager->refreshHoverFor(this);
}
