#pragma once

#include "engine/core/Color.h"
#include "engine/gui/TextInputCursor.h"

// A vertical bar that shows and hides every `period` milliseconds.
class BlinkingVertCursor final : public TextInputCursor {
public:
    BlinkingVertCursor(const Color& color, int period = 500, int width = 2);

    void reset() override;
    void draw(Graphics& g) override;
    void update(int dt) override;

    bool isShown() const { return shown; }

private:
    Color color;
    int period;
    int width;
    int elapsed = 0;
    bool shown = true;
};
