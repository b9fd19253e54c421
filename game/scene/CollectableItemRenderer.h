#pragma once

#include <memory>

#include "engine/anim/Action.h"
#include "game/scene/TexItemRenderer.h"

// An item to be found: a press makes it rise above everything and fade out over
// a second, after which it is collected. It can also be made to pulse or glow
// to draw the eye (the highlight states).
class CollectableItemRenderer final : public ActionListener, public TexItemRenderer {
public:
    enum { FadeLength = 1000, PulseLength = 600, GlowLength = 300 };

    explicit CollectableItemRenderer(LiveItem* entry);
    ~CollectableItemRenderer() override;

    void update(int dt) override;
    void draw(Graphics& g) override;
    // Pressed: collect (once). HighlightPulse: grow by a fifth and back.
    // HighlightOn / HighlightOff: fade the highlight picture in or out.
    // Mouse over and gone change nothing.
    void setState(int state) override;
    void actionFinished(int id) override;

    // Drawn over the item while glowing; not owned.
    void setHighlightTexture(Texture* highlight) { highlightTexture = highlight; }

    int getAlpha() const { return alpha; }
    int getHighlightAlpha() const { return highlightAlpha; }
    float getScale() const { return scaleFactor; }
    bool isCollecting() const { return collecting; }

private:
    enum ActionId { CollectAction = 1, HighlightAction = 2 };

    void startCollect();
    void startHighlight(Action* action);

    uint8_t scaled = 0;
    float scaleFactor = 1.0f;
    int alpha;
    Texture* highlightTexture = nullptr;
    int highlightAlpha = 0;
    bool collecting = false;
    std::unique_ptr<Action> action;
    std::unique_ptr<Action> highlightAction;
};
