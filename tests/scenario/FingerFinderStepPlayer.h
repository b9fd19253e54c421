#pragma once

#include <string>

#include "tests/scenario/StepPlayer.h"

class FingerFinderScreen;
class StaticImageButton;

// Plays a powder puzzle with real SDL input, as its solver says: the brush
// taken from the jar, the solver's sweep dragged over the surface with the
// button held until the prints show, then Down or Up to the matching card and
// Check. The tutorial and the won message are answered, and the puzzle is
// played until it has left the stack.
class FingerFinderStepPlayer final : public StepPlayer {
public:
    const char* name() const override { return "powder on the prints"; }
    bool handles(GameScenario& game) const override;
    bool play(GameScenario& game, std::string& problem) override;

    // Dusts and checks the match; false (with `problem`) when an input is not taken.
    bool dustAndCheck(GameScenario& game, FingerFinderScreen& puzzle, std::string& problem);
    // Sweeps of the surface and clicks made.
    int getSweeps() const { return sweeps; }
    int getClicks() const { return clicks; }

private:
    bool sweep(GameScenario& game, FingerFinderScreen& puzzle);
    bool clickOn(GameScenario& game, FingerFinderScreen& puzzle, StaticImageButton* button);

    int sweeps = 0;
    int clicks = 0;
};
