#pragma once

#include "engine/core/ReferenceCountable.h"
#include "engine/core/Rect.h"

class Graphics;
class ScreenBase;
class WidgetManager;
struct KeyEvent;
struct MouseEvent;

// Base of every visible element of a screen. The screen owns its widgets; the
// widget manager only orders them and routes input to them.
class Widget : public ReferenceCountable {
public:
    Widget() = default;
    // A widget deleted while still managed takes itself out first, so the
    // manager never keeps a pointer to freed memory.
    ~Widget() override;
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    virtual void onAdded() {}
    virtual void onRemoved() {}
    virtual void update(int dt, ScreenBase& screen) { (void)dt; (void)screen; }
    // Drawn with the origin moved to the widget's top-left corner.
    virtual void draw(Graphics& g, ScreenBase& screen) { (void)g; (void)screen; }
    virtual void drawLate(Graphics& g, ScreenBase& screen) { (void)g; (void)screen; }
    virtual void mousePressed(MouseEvent& event) { (void)event; }
    virtual void mouseMoved(MouseEvent& event) { (void)event; }
    virtual void mouseReleased(MouseEvent& event) { (void)event; }
    virtual void handleKeyEvent(KeyEvent& event) { (void)event; }
    virtual void mouseLeave() {}
    virtual void mouseEnter() {}
    virtual void rectChanged(const Rect& oldRect, const Rect& newRect) { (void)oldRect; (void)newRect; }
    // Half-open: the right and bottom edges are outside.
    virtual bool contains(int px, int py) const;
    virtual void focusGained() {}
    virtual void focusLost() {}

    const Rect& getRect() const { return rect; }
    void setRect(const Rect& r);
    bool isEnabled() const { return enabled; }
    // Both tell the manager, which moves the hover of a resting pointer.
    // Widgets with a look of their own for it (hover, press, fades) extend it,
    // so a screen may disable any widget through this base.
    virtual void setEnabled(bool on);
    bool isVisible() const { return visible; }
    void setVisible(bool on);
    WidgetManager* getManager() const { return manager; }

protected:
    Rect rect;
    bool enabled = true;
    WidgetManager* manager = nullptr;
    bool visible = true;

private:
    friend class WidgetManager;
};
