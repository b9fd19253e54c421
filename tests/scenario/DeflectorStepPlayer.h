#pragma once

#include <string>

#include "tests/scenario/StepPlayer.h"

class MgDeflector;

// Plays the deflector puzzle with real SDL clicks: the tutorial answered,
// then, turn after turn, a click on the prism the puzzle's solver names; the
// won message answered once the flourish is over, until the puzzle has left
// the stack.
class DeflectorStepPlayer final : public StepPlayer {
public:
    const char* name() const override { return "deflector"; }
    bool handles(GameScenario& game) const override;
    bool play(GameScenario& game, std::string& problem) override;

    // Turns prisms until the beam reaches the goal lens; false (with `problem`) when a click is not taken.
    bool lightTheGoal(GameScenario& game, MgDeflector& puzzle, std::string& problem);
    int getClicks() const { return clicks; }

private:
    int clicks = 0;
};
