#pragma once

#include <vector>

#include "engine/core/ReferenceCountable.h"
#include "engine/app/InputListener.h"

class Graphics;
class ScreenBase;
class Widget;

// Keeps one screen's widgets ordered by depth (highest z first) and routes the
// screen's input to them: hit testing, hover, press, release, drag and keyboard
// focus. It never deletes a widget; the screen does.
class WidgetManager final : public ReferenceCountable, public InputListener {
public:
    explicit WidgetManager(ScreenBase* owner);
    ~WidgetManager() override;
    WidgetManager(const WidgetManager&) = delete;
    WidgetManager& operator=(const WidgetManager&) = delete;

    // A widget with z below 1 goes on top of everything already here.
    void add(Widget* w);
    void remove(Widget* w);
    void bringToFront(Widget* w);
    void setFocus(Widget* w);

    void setInputEnabled(bool on) { inputEnabled = on; }
    bool isInputEnabled() const { return inputEnabled; }
    // Marks the list as changed: the current update pass stops and mouse
    // events are dropped until the next update pass.
    void setListChanged() { listChanged = true; }
    bool isListChanged() const { return listChanged; }
    void clearPointed() { pointed = nullptr; }
    // For widgets that change whether they can be hit (enabled, shown): hovers
    // `w` at once when it is enabled and what the resting pointer is over.
    void refreshHoverFor(Widget* w) { refreshHover(w, true); }
    // `w` has just been enabled, disabled, shown or hidden. The resting pointer
    // hovers what it is over now: a widget that appears under it takes the next
    // click without the pointer moving, and one that stops being hittable hands
    // the hover to the widget it uncovers.
    void hittabilityChanged(Widget* w);
    // The pointer may have moved while this screen heard nothing (another lay
    // on top): the widget it rests on now is hovered, and only that one.
    void refreshHoverAtPointer();

    // Topmost enabled widget containing the point, or null.
    Widget* widgetAt(int x, int y) const;
    bool contains(const Widget* w) const;

    Widget* getPointed() const { return pointed; }
    // The widget that last heard mouseEnter and not yet mouseLeave: every widget
    // hears the two strictly in turn.
    Widget* getEntered() const { return entered; }
    Widget* getDragged() const { return dragged; }
    Widget* getFocused() const { return focused; }
    ScreenBase* getOwner() const { return owner; }
    const std::vector<Widget*>& getWidgets() const { return widgets; }

    void update(int dt, ScreenBase* screen);
    void draw(Graphics& g, ScreenBase& screen);
    void handleKeyEvent(KeyEvent& event) override;
    void handleEvent(MouseEvent& event) override;

private:
    int topZ() const;
    // Puts `w` (not in the list) at its place by z, above others of equal z.
    void insertSorted(Widget* w);
    // Hovers `w` at once when it is what the resting pointer is over.
    void refreshHover(Widget* w, bool requireEnabled);
    // The only ways enter and leave reach a widget; they keep the two alternating.
    void sendEnter(Widget* w);
    void sendLeave(Widget* w);
    void handleMove(MouseEvent& event, Widget* target);
    void handleRelease(MouseEvent& event, Widget* target);

    std::vector<Widget*> widgets;
    Widget* pointed = nullptr;
    Widget* entered = nullptr;
    Widget* dragged = nullptr;
    Widget* focused = nullptr;
    bool listChanged = false;
    bool buttonHeld = false;
    ScreenBase* owner;
    bool inputEnabled = true;
};
