/*
 * Toggles the bar once more than period milliseconds have built up and drops the excess: with
 * period 500 and steps of 300 ms, it flips every 600 ms.
 */
#include "engine/gui/BlinkingVertCursor.h"

#include "engine/render/Graphics.h"

BlinkingVertCursor::BlinkingVertCursor(const Color& c, int blinkPeriod, int barWidth)
    : color(c), period(blinkPeriod), width(barWidth) {}

void BlinkingVertCursor::reset() {
    shown = true;
    elapsed = 0;
}

void BlinkingVertCursor::update(int dt) {
    elapsed += dt;
    if (elapsed > period) {
        elapsed = 0;
        shown = !shown;
    }
}

void BlinkingVertCursor::draw(Graphics& g) {
    if (shown) g.fillRect(rect.x, rect.y, width, rect.h, color);
}
