#pragma once

#include <string>

#include "tests/scenario/StepPlayer.h"

class MgFingerOrder;

// Plays the finger-order puzzle with real SDL clicks: the tutorial answered,
// then, slide after slide, a click on the tile the puzzle's solver names, each
// waited out until it rests; the won message answered once the flourish is
// over, until the puzzle has left the stack.
class FingerOrderStepPlayer final : public StepPlayer {
public:
    const char* name() const override { return "finger order"; }
    bool handles(GameScenario& game) const override;
    bool play(GameScenario& game, std::string& problem) override;

    // Slides the tiles into order; false (with `problem`) when a click is not taken.
    bool slideIntoOrder(GameScenario& game, MgFingerOrder& puzzle, std::string& problem);
    int getSlides() const { return slides; }

private:
    int slides = 0;
};
