#pragma once

#include "tests/scenario/StepPlayer.h"

// The story's picture and text screens take no input: the player only waits
// for the one on top to go by itself once its time is over.
class StaticScreenStepPlayer final : public StepPlayer {
public:
    // Game time allowed beyond the screen's own, for its fades.
    static constexpr int kFadesMs = 1500;

    const char* name() const override { return "static screen"; }
    bool handles(GameScenario& game) const override;
    bool play(GameScenario& game, std::string& problem) override;
};
