#pragma once

#include <cstdint>

#include "engine/core/Rect.h"
#include "engine/core/ReferenceCountable.h"

class Graphics;
class ItemRendererOwner;
class ResourceManager;
struct ItemDefinition;
struct LiveItem;

// Whether something takes clicks.
class EnablerDecorator {
public:
    virtual ~EnablerDecorator() = default;
    bool isEnabled() const { return enabled != 0; }
    void setEnabled(bool on) { enabled = on ? 1 : 0; }

protected:
    uint8_t enabled = 1;
};

// Whether something is drawn.
class VisibilityDecorator {
public:
    virtual ~VisibilityDecorator() = default;
    bool isVisible() const { return visible != 0; }
    void setVisible(bool on) { visible = on ? 1 : 0; }

protected:
    uint8_t visible = 1;
};

// Draws, hit-tests and animates one live item of a scene. Only enabled
// renderers are hit-tested; only visible ones are drawn.
class ItemRenderer : public EnablerDecorator, public VisibilityDecorator, public ReferenceCountable {
public:
    // States handed to setState.
    enum State {
        Pressed = 0,
        MouseEntered = 1,
        MouseLeft = 2,
        // Effects the scene screen asks of collectable items.
        HighlightPulse = 300,
        HighlightOn = 301,
        HighlightOff = 302,
    };

    // The entry (not owned) owns the renderer and leads to the item and the owner.
    explicit ItemRenderer(LiveItem* entry);
    ~ItemRenderer() override = default;
    ItemRenderer(const ItemRenderer&) = delete;
    ItemRenderer& operator=(const ItemRenderer&) = delete;

    virtual void update(int dt) { (void)dt; }
    virtual void draw(Graphics& g) { (void)g; }
    virtual bool hitTest(int x, int y) const {
        (void)x;
        (void)y;
        return false;
    }
    // The screen rectangle: x, y, width, height.
    virtual Rect getBounds() const { return Rect(x, y, width, height); }
    virtual void setState(int state) { (void)state; }
    // Finishes setting up once the renderer is placed: loads what it draws,
    // keeping textures in `resources`.
    virtual void initialize(ResourceManager& resources) { (void)resources; }

    LiveItem* getEntry() const { return entry; }
    ItemDefinition* getItem() const;
    ItemRendererOwner* getOwner() const;

protected:
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    LiveItem* entry;
};
