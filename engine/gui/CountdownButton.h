#pragma once

#include <memory>
#include <string>

#include "engine/gui/StaticImageButton.h"

// An image button that stays disabled while it counts down, showing the count,
// and then shows its final caption and becomes clickable (a skip button).
class CountdownButton final : public StaticImageButton {
public:
    // Counts from `count` to 0 over `lengthMs` of game time, drawing the
    // remaining count (rounded up) with `font` in `countColor`.
    CountdownButton(Texture* overTexture, Texture* pressedTexture, SimpleButtonListener* listener,
                    Texture* normalTexture, int id, Font* font, int count, int lengthMs,
                    const std::string& finalLabel, const Color& countColor = Color::white);

    void update(int dt, ScreenBase& screen) override;
    void draw(Graphics& g, ScreenBase& screen) override;
    void actionFinished(int id) override;

    int getCount() const { return count; }
    bool isFinished() const { return finished; }
    const std::string& getCountText() const { return countText; }

private:
    void refreshCount();
    void finishCountdown();

    int count;
    int startCount;
    int lengthMs;
    int remainingMs;
    std::unique_ptr<Action> countdown;
    Font* countFont;
    Color countColor;
    Rect countRect;
    bool finished = false;
    std::string finalLabel;
    std::string countText;
};
