#include "engine/gui/Widget.h"

#include "engine/gui/WidgetManager.h"

Widget::~Widget() {
    if (manager) manager->remove(this);
}

bool Widget::contains(int px, int py) const {
    // 64-bit edges: a widget at the far end of the int range must not wrap around.
    return px >= rect.x && int64_t(px) < int64_t(rect.x) + rect.w && py >= rect.y &&
           int64_t(py) < int64_t(rect.y) + rect.h;
}

void Widget::setRect(const Rect& r) {
    const Rect old = rect;
    rect = r;
    rectChanged(old, rect);
}

void Widget::setEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    if (manager) manager->hittabilityChanged(this);
}

void Widget::setVisible(bool on) {
    if (visible == on) return;
    visible = on;
    if (manager) manager->hittabilityChanged(this);
}
