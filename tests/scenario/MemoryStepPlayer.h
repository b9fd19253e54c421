#pragma once

#include <string>

#include "tests/scenario/StepPlayer.h"

// Plays the memory puzzle of a story step: the tutorial message answered, the
// pairs turned with the MemoryPuzzlePlayer, the won message answered, until
// the puzzle has left.
class MemoryStepPlayer final : public StepPlayer {
public:
    const char* name() const override { return "memory"; }
    bool handles(GameScenario& game) const override;
    bool play(GameScenario& game, std::string& problem) override;

    // The variant of the last puzzle played, or -1.
    int getLastVariant() const { return lastVariant; }

private:
    int lastVariant = -1;
};
