#pragma once

#include <string>

#include "tests/scenario/StepPlayer.h"

class MgFootprints;
class Widget;

// Plays the footprints puzzle with real SDL clicks: the tutorial answered,
// then, turn after turn, the part the puzzle's solver names chosen with a
// click (when it is not chosen already) and the arrow of its direction
// pressed, each turn waited out until the parts rest; the won message
// answered once the flourish is over, until the puzzle has left the stack.
class FootprintsStepPlayer final : public StepPlayer {
public:
    const char* name() const override { return "footprints"; }
    bool handles(GameScenario& game) const override;
    bool play(GameScenario& game, std::string& problem) override;

    // Sets every part upright; false (with `problem`) when a click is not taken.
    bool turnUpright(GameScenario& game, MgFootprints& puzzle, std::string& problem);
    int getTurns() const { return turns; }
    int getClicks() const { return clicks; }

private:
    bool clickOn(GameScenario& game, MgFootprints& puzzle, const Widget* target, std::string& problem);

    int turns = 0;
    int clicks = 0;
};
