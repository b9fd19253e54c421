#pragma once

#include <string>

#include "tests/scenario/StepPlayer.h"

class MgFingerCompare;

// Plays the print comparison with real SDL clicks, as its solver says: Next
// until the card shown carries the lifted print, then a click on the card; the
// next round is waited for. The tutorial and the won message are answered, and
// the puzzle is played until it has left the stack.
class FingerCompareStepPlayer final : public StepPlayer {
public:
    const char* name() const override { return "print comparison"; }
    bool handles(GameScenario& game) const override;
    bool play(GameScenario& game, std::string& problem) override;

    // Settles all three rounds; false (with `problem`) when a click is not taken.
    bool matchAllRounds(GameScenario& game, MgFingerCompare& puzzle, std::string& problem);
    int getClicks() const { return clicks; }

private:
    int clicks = 0;
};
