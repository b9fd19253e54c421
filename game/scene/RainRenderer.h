#pragma once

#include <memory>

#include "game/scene/ItemRenderer.h"

class RainWidget;
class ScreenBase;

// Rain falling from the item's place to the bottom-right of the playing area.
// It is never hit: clicks fall through it onto the scene.
class RainRenderer final : public ItemRenderer {
public:
    enum { DropCount = 140 };

    // `screen` (not owned) is the scene the rain falls in.
    RainRenderer(LiveItem* entry, ScreenBase& screen);
    ~RainRenderer() override;

    void update(int dt) override;
    void draw(Graphics& g) override;
    void initialize(ResourceManager& resources) override;

    const RainWidget* getRain() const { return rain.get(); }

private:
    ScreenBase& screen;
    std::unique_ptr<RainWidget> rain;
};
