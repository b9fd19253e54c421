#pragma once

#include "game/minigames/fingercompare/FingerCompareRounds.h"

// Plays the print comparison: picks the card shown when it matches the lifted
// print, otherwise pages on; after a settled round it moves to the next.
class FingerCompareSolver final {
public:
    enum class Move { Pick, NextPage, NextRound, None };

    static Move nextMove(const FingerCompareRounds& rounds);
    // Applies one move to the rules (what the screen does for a click).
    static void apply(FingerCompareRounds& rounds, Move move);
};
