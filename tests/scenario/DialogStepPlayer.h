#pragma once

#include <string>
#include <vector>

#include "tests/scenario/StepPlayer.h"

class DialogScreen;

// Plays a story dialog: waits until it asks for Continue and presses the
// button with real events. The pointer is put on the button once, before it
// first shows, and rests there: every later line is answered by a press alone,
// as a player who keeps the mouse still would.
class DialogStepPlayer final : public StepPlayer {
public:
    // Longest wait for the next request of a click or for the dialog to end.
    static constexpr int kWaitMs = 15000;

    const char* name() const override { return "dialog"; }
    bool handles(GameScenario& game) const override;
    bool play(GameScenario& game, std::string& problem) override;

    // Every line shown, in the order they were answered.
    const std::vector<std::string>& getLines() const { return lines; }
    int getPresses() const { return presses; }
    // Lines that did not fit their paper panel.
    const std::vector<std::string>& getOverflowingLines() const { return overflowing; }
    int getPointerMoves() const { return pointerMoves; }

private:
    std::vector<std::string> lines;
    std::vector<std::string> overflowing;
    int presses = 0;
    int pointerMoves = 0;
};
