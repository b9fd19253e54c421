#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/gui/Widget.h"

// Rain falling through the widget's box: slanted streaks that fall at their own
// speeds and start again at the top. It never takes the pointer.
class RainWidget final : public Widget {
public:
    // The same seed gives the same rain, frame for frame.
    RainWidget(const Rect& area, int dropCount, uint32_t seed = 1, const Color& color = Color(205, 215, 230, 130));

    void update(int dt, ScreenBase& screen) override;
    void draw(Graphics& g, ScreenBase& screen) override;
    bool contains(int px, int py) const override;

    struct Drop {
        float x, y;
        float speed;  // pixels per second, downwards
        float length;
    };
    const std::vector<Drop>& getDrops() const { return drops; }

    // Sideways pixels per pixel of fall.
    static constexpr float slant = 0.25f;

private:
    uint32_t nextRandom();
    // A fresh drop at a random place across the box, `y` pixels down.
    void respawn(Drop& drop, float y);

    std::vector<Drop> drops;
    uint32_t state;
    Color color;
};
