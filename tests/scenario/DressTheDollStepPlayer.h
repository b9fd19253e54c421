#pragma once

#include <string>

#include "tests/scenario/StepPlayer.h"

class MgDressTheDoll;

// Plays the likeness: answers its tutorial, then makes the solver's moves with
// real clicks (a drawer's tab, a card in the tray, Compare) until the figure is
// stamped, answers the won message and waits for the puzzle to leave.
class DressTheDollStepPlayer final : public StepPlayer {
public:
    const char* name() const override { return "likeness"; }
    bool handles(GameScenario& game) const override;
    bool play(GameScenario& game, std::string& problem) override;

    // Dresses the figure as described and presses Compare; false with the
    // reason when a click did not do what the solver asked.
    bool dress(GameScenario& game, MgDressTheDoll& puzzle, std::string& problem);
    // Clicks made by the last dress.
    int getClicks() const { return clicks; }

private:
    int clicks = 0;
};
