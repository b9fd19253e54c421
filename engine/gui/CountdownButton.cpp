/*
 * Shows a disabled button with a number that counts down over a fixed time, then swaps the number
 * for a label and enables the button. A relative decrementing action started in the constructor
 * lowers remainingMs. Each update advances that action and recomputes the number from the time
 * left, and the action's finishing call ends the countdown. A length or start count of zero ends
 * it at once.
 */
#include "engine/gui/CountdownButton.h"

#include <cstdio>

#include "engine/core/Alignment.h"
#include "engine/render/Font.h"

namespace {
constexpr int countdownActionId = 1;
}

CountdownButton::CountdownButton(Texture* over, Texture* pressedTex, SimpleButtonListener* l, Texture* normal,
                                 int buttonId, Font* font, int startAt, int length, const std::string& label,
                                 const Color& color)
    : StaticImageButton(over, pressedTex, l, normal, buttonId, false), count(startAt < 0 ? 0 : startAt),
      startCount(count), lengthMs(length < 0 ? 0 : length), remainingMs(lengthMs), countFont(font),
      countColor(color), countRect(0, 0, rect.w, rect.h), finalLabel(label) {
    enabled = false;
    refreshCount();
    if (lengthMs == 0 || startCount == 0) {
        finishCountdown();
        return;
    }
    countdown.reset(new RelDecrementator<int>(Duration(lengthMs), &remainingMs, lengthMs));
    countdown->start(this, countdownActionId);
}

void CountdownButton::update(int dt, ScreenBase& screen) {
    StaticImageButton::update(dt, screen);
    if (!countdown || finished) return;
    countdown->update(dt);
    refreshCount();
}

void CountdownButton::actionFinished(int actionId) {
    if (actionId != countdownActionId) {
        StaticImageButton::actionFinished(actionId);
        return;
    }
    // The action is still inside its own update here; it is kept, not deleted.
    finishCountdown();
}

void CountdownButton::refreshCount() {
    // Rounded up, so the first number shown is the starting count and 0 never shows.
    const long long scaled = (long long)remainingMs * startCount;
    // Taken in long long so the product cannot overflow int. With startCount 5 and lengthMs 5000,
    // 4100 ms left gives (20500 + 4999) / 5000 = 5, and 3999 ms gives 4.
    const int shown = lengthMs > 0 ? int((scaled + lengthMs - 1) / lengthMs) : 0;
    // An empty countText forces the first formatting even though count already equals the starting
    // number.
    if (shown == count && !countText.empty()) return;
    count = shown;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", count);
    countText = digits;
}

void CountdownButton::finishCountdown() {
    // Once set, the flag also stops update from advancing the countdown and stops draw from
    // showing the number.
    if (finished) return;
    finished = true;
    remainingMs = 0;
    count = 0;
    setLabel(countFont, finalLabel, Rect(0, 0, rect.w, rect.h), AlignCentre, countColor);
    setEnabled(true);
}

void CountdownButton::draw(Graphics& g, ScreenBase& screen) {
    StaticImageButton::draw(g, screen);
    if (finished || !visible || !countFont) return;
    countFont->drawTextInRect(g, countRect, countText, countColor, AlignCentre, AlignMiddle, false);
}
