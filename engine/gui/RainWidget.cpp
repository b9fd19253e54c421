#include "engine/gui/RainWidget.h"

#include "engine/core/Geometry.h"
#include "engine/render/Graphics.h"

RainWidget::RainWidget(const Rect& area, int dropCount, uint32_t seed, const Color& c)
    : drops(size_t(dropCount < 0 ? 0 : dropCount)), state(seed ? seed : 1), color(c) {
    rect = area;
    for (Drop& drop : drops) respawn(drop, float(nextRandom() % uint32_t(rect.h > 0 ? rect.h : 1)));
}

uint32_t RainWidget::nextRandom() {
    // xorshift32: its own sequence, so the rain does not disturb the game's random numbers.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

void RainWidget::respawn(Drop& drop, float y) {
    // Drops start up to a quarter of the box to the left, since they drift right.
    const int span = rect.w + rect.w / 4;
    drop.x = float(int(nextRandom() % uint32_t(span > 0 ? span : 1)) - rect.w / 4);
    drop.y = y;
    drop.speed = 500.0f + float(nextRandom() % 400);
    drop.length = 8.0f + float(nextRandom() % 10);
}

void RainWidget::update(int dt, ScreenBase& screen) {
    (void)screen;
    if (dt <= 0) return;
    const float seconds = float(dt) / 1000.0f;
    for (Drop& drop : drops) {
        const float fall = drop.speed * seconds;
        drop.y += fall;
        drop.x += fall * slant;
        if (drop.y - drop.length > float(rect.h)) respawn(drop, -drop.length);
    }
}

void RainWidget::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    // Streaks are cut at the box's edges, so the rain stays in its place.
    const float bottom = float(rect.h), right = float(rect.w);
    for (const Drop& drop : drops) {
        const float headY = drop.y < bottom ? drop.y : bottom;
        const float tailY = drop.y - drop.length > 0.0f ? drop.y - drop.length : 0.0f;
        if (headY <= tailY) continue;
        const PointF head(drop.x - (drop.y - headY) * slant, headY);
        const PointF tail(drop.x - (drop.y - tailY) * slant, tailY);
        if (head.x < 0.0f || tail.x > right) continue;
        g.drawLine(tail, head, 1.5f, true, color);
    }
}

bool RainWidget::contains(int px, int py) const {
    (void)px;
    (void)py;
    return false;
}
