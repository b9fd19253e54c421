#pragma once

#include <string>

#include "tests/scenario/StepPlayer.h"

class MgChainPieces;

// Plays the chain puzzle with real SDL clicks: the tutorial answered, then,
// press after press, the piece the puzzle's solver names picked up (a click on
// a visible part of it) and the arrow for the solver's turn or step clicked;
// the won message answered once the flourish is over, until the puzzle has
// left the stack.
class ChainPiecesStepPlayer final : public StepPlayer {
public:
    const char* name() const override { return "chain pieces"; }
    bool handles(GameScenario& game) const override;
    bool play(GameScenario& game, std::string& problem) override;

    // Mends the chain; false (with `problem`) when a click is not taken.
    bool mendChain(GameScenario& game, MgChainPieces& puzzle, std::string& problem);
    int getPresses() const { return presses; }
    int getPicks() const { return picks; }

private:
    // Moves whatever piece lies over `hidden` one square aside.
    bool uncover(GameScenario& game, MgChainPieces& puzzle, int hidden, std::string& problem);

    int presses = 0;
    int picks = 0;
};
