#include "engine/gui/WidgetManager.h"

#include <algorithm>
#include <iostream>

#include "engine/app/GameApp.h"
#include "engine/app/MouseEvent.h"
#include "engine/gui/Widget.h"
#include "engine/render/Graphics.h"

WidgetManager::WidgetManager(ScreenBase* screen) : owner(screen) {}

WidgetManager::~WidgetManager() {
    // Widgets outlive their manager only when their owner forgot them; make sure
    // they do not call back into freed memory when they are deleted later.
    for (Widget* w : widgets) w->manager = nullptr;
}

int WidgetManager::topZ() const { return widgets.empty() ? 0 : widgets.front()->rect.z; }

bool WidgetManager::contains(const Widget* w) const {
    return w && std::find(widgets.begin(), widgets.end(), w) != widgets.end();
}

void WidgetManager::insertSorted(Widget* w) {
    // z may have been changed through setRect since the last insertion.
    std::stable_sort(widgets.begin(), widgets.end(),
                     [](const Widget* a, const Widget* b) { return a->rect.z > b->rect.z; });
    auto at = std::find_if(widgets.begin(), widgets.end(),
                           [w](const Widget* other) { return other->rect.z <= w->rect.z; });
    widgets.insert(at, w);
}

void WidgetManager::add(Widget* w) {
    if (!w || contains(w)) return;
    if (w->rect.z < 1) {
        Rect r = w->rect;
        r.z = topZ() + 1;
        w->setRect(r);
    }
    insertSorted(w);
    w->manager = this;
    w->onAdded();
    std::cout << "widgets manager adds NEW widget= " << static_cast<const void*>(w)
              << ", new size = " << widgets.size() << std::endl;
    refreshHover(w, false);
}

void WidgetManager::remove(Widget* w) {
    if (!w) {
        listChanged = true;
        return;
    }
    auto it = std::find(widgets.begin(), widgets.end(), w);
    if (it == widgets.end()) return;
    if (w == focused) setFocus(nullptr);
    w->onRemoved();
    w->manager = nullptr;
    // onRemoved may have touched the list; look the widget up again.
    it = std::find(widgets.begin(), widgets.end(), w);
    if (it != widgets.end()) widgets.erase(it);
    listChanged = true;
    if (w == pointed) pointed = nullptr;
    // A widget leaving the manager hears nothing more from it; its hover ends here.
    if (w == entered) entered = nullptr;
    if (w == dragged) dragged = nullptr;
    if (w == focused) focused = nullptr;
    std::cout << "widgets manager removes widget= " << static_cast<const void*>(w)
              << ", new size = " << widgets.size() << std::endl;
}

void WidgetManager::bringToFront(Widget* w) {
    auto it = std::find(widgets.begin(), widgets.end(), w);
    if (it == widgets.end()) return;
    widgets.erase(it);
    Rect r = w->rect;
    r.z = topZ() + 1;
    w->setRect(r);
    insertSorted(w);
    refreshHover(w, true);
}

void WidgetManager::setFocus(Widget* w) {
    if (w == focused) return;
    // Only a managed widget can hold the focus: anything else could be deleted
    // without the manager hearing of it.
    if (!contains(w)) w = nullptr;
    Widget* old = focused;
    focused = w;
    if (old) old->focusLost();
    if (w && focused == w && contains(w)) w->focusGained();
}

Widget* WidgetManager::widgetAt(int x, int y) const {
    for (Widget* w : widgets) {
        if (w->enabled && w->contains(x, y)) return w;
    }
    return nullptr;
}

void WidgetManager::refreshHover(Widget* w, bool requireEnabled) {
    Point p;
    if (GameApp* app = GameApp::instance()) p = app->getMousePosition();
    if (widgetAt(p.x, p.y) != w) return;
    if (requireEnabled && !w->enabled) return;
    if (dragged) {
        Widget* d = dragged;
        dragged = nullptr;
        pointed = nullptr;
        MouseEvent released;
        sendLeave(d);
        d->mouseReleased(released);
    }
    if (pointed && pointed != w) {
        Widget* old = pointed;
        pointed = nullptr;
        sendLeave(old);
    }
    // A callback above may have removed `w` again.
    if (!contains(w)) return;
    pointed = w;
    sendEnter(w);
}

void WidgetManager::sendEnter(Widget* w) {
    // Already hovered (brought to front, enabled again while enabled, pointed
    // forgotten by a removal): a second enter would replay its hover sound.
    if (w == entered) return;
    if (entered) sendLeave(entered);
    // The leave may have removed `w`.
    if (!contains(w)) return;
    entered = w;
    w->mouseEnter();
}

void WidgetManager::sendLeave(Widget* w) {
    if (!w || w != entered) return;
    entered = nullptr;
    w->mouseLeave();
}

void WidgetManager::hittabilityChanged(Widget* w) {
    // While a button is held the press belongs to its widget until the release.
    if (!contains(w) || buttonHeld || dragged) return;
    Point p;
    if (GameApp* app = GameApp::instance()) p = app->getMousePosition();
    Widget* under = widgetAt(p.x, p.y);
    if (under == w) {
        if (pointed != w) refreshHover(w, true);
        return;
    }
    if (w != pointed && w != entered) return;
    if (w == pointed) pointed = nullptr;
    // Disabled or hidden, it is told the hover ended: enabled again under the
    // pointer it hears a fresh enter, never two in a row.
    sendLeave(w);
    // The leave may have changed the list; ask again what the pointer is over.
    under = widgetAt(p.x, p.y);
    if (!under || under == w) return;
    pointed = under;
    sendEnter(under);
}

void WidgetManager::refreshHoverAtPointer() {
    if (dragged) return;
    // A press seen here before another screen opened over this one was
    // released there (a button that opens a screen as it is pressed).
    buttonHeld = false;
    Point p;
    if (GameApp* app = GameApp::instance()) p = app->getMousePosition();
    Widget* under = widgetAt(p.x, p.y);
    if (under == entered && under == pointed) return;
    pointed = under;
    if (under)
        sendEnter(under);
    else if (entered)
        sendLeave(entered);
}

void WidgetManager::update(int dt, ScreenBase* screen) {
    if (!screen) return;
    listChanged = false;
    // Lowest z first. Widgets may add others while updating, which shifts
    // indices: find the one just updated again rather than skip a neighbour.
    for (size_t i = widgets.size(); i-- > 0;) {
        if (i >= widgets.size()) continue;
        Widget* w = widgets[i];
        w->update(dt, *screen);
        if (listChanged) {
            // Stop this pass, but do not carry the flag into the next frame's
            // input: the player's next click would be dropped for nothing.
            pointed = nullptr;
            listChanged = false;
            return;
        }
        if (i >= widgets.size() || widgets[i] != w) {
            auto it = std::find(widgets.begin(), widgets.end(), w);
            if (it == widgets.end()) return;
            i = size_t(it - widgets.begin());
        }
    }
}

void WidgetManager::draw(Graphics& g, ScreenBase& screen) {
    for (size_t i = widgets.size(); i-- > 0;) {
        if (i >= widgets.size()) continue;
        Widget* w = widgets[i];
        if (!w->visible) continue;
        g.pushTransform();
        g.translate(float(w->rect.x), float(w->rect.y));
        w->draw(g, screen);
        g.popTransform();
    }
}

void WidgetManager::handleKeyEvent(KeyEvent& event) {
    if (focused) focused->handleKeyEvent(event);
}

void WidgetManager::handleEvent(MouseEvent& event) {
    // A release that went to another screen is made up for by the next bare motion.
    if (event.type == MouseEvent::Pressed) buttonHeld = true;
    if (event.type == MouseEvent::Released || (event.type == MouseEvent::Moved && event.buttons == 0))
        buttonHeld = false;
    if (!inputEnabled || listChanged) return;
    Widget* target = widgetAt(event.x, event.y);
    if (!target) {
        pointed = nullptr;
        if (entered) sendLeave(entered);
        return;
    }
    // After every callback: if it removed a widget, `target` (or `pointed`) may
    // be on its way to deletion, so nothing more is done with them.
    switch (event.type) {
    case MouseEvent::Pressed:
        // A press away from the lit widget with no motion first (a warped
        // pointer) ends its hover, or it would stay lit.
        if (entered && entered != target) {
            sendLeave(entered);
            if (listChanged) return;
        }
        target->mousePressed(event);
        if (listChanged) return;
        pointed = target;
        setFocus(target);
        break;
    case MouseEvent::Released:
        handleRelease(event, target);
        break;
    case MouseEvent::Moved:
        handleMove(event, target);
        break;
    default:
        // Wheel events reach no widget.
        break;
    }
}

void WidgetManager::handleMove(MouseEvent& event, Widget* target) {
    if (pointed != target) {
        if (pointed && pointed->enabled) {
            if (event.buttons > 0) {
                // Dragging: the widget keeps hearing the motion while outside,
                // and the leave only once.
                Widget* d = pointed;
                sendLeave(d);
                if (listChanged) return;
                d->mouseMoved(event);
                if (listChanged) return;
                dragged = d;
                return;
            }
            sendLeave(pointed);
            if (listChanged) return;
        }
        std::cout << " pointed widget = " << static_cast<const void*>(target) << '\n';  // no flush: this runs on every hover change
        pointed = target;
        sendEnter(target);
        if (listChanged) return;
    } else if (dragged) {
        // The drag came back over the widget it started on.
        Widget* d = dragged;
        dragged = nullptr;
        sendEnter(d);
        if (listChanged) return;
    }
    if (pointed) pointed->mouseMoved(event);
}

void WidgetManager::handleRelease(MouseEvent& event, Widget* target) {
    Widget* pressedOn = pointed;
    dragged = nullptr;
    if (pressedOn != target) {
        // Released over another widget: it becomes the hovered one before the
        // release, or a button that clicks only while hovered would ignore the
        // next click on it until the pointer had left and come back.
        pointed = target;
        sendLeave(pressedOn);
        if (listChanged) return;
        sendEnter(target);
        if (listChanged) return;
    }
    // The widget on which the press began hears the release.
    (pressedOn ? pressedOn : target)->mouseReleased(event);
    if (listChanged) return;
    pointed = target;
}
