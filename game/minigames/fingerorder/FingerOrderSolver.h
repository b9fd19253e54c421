#pragma once

#include "game/minigames/fingerorder/FingerOrderBoard.h"

// Solves the finger-order board: every layout one gap and five tiles can reach
// from the board in order, with how many slides bring it back. The table is
// built once (a few hundred layouts), so a move costs a look-up.
class FingerOrderSolver final {
public:
    // The fewest slides that put the board in order; -1 for a layout no slides reach.
    static int distance(const FingerOrderBoard& board);
    // The place whose tile to slide next on a shortest way; -1 when in order or unreachable.
    static int nextMove(const FingerOrderBoard& board);
    // A shuffled board at least kMinSlides slides from order, so no start is a
    // couple of clicks.
    static FingerOrderBoard deal();
    // How many layouts the slides reach.
    static int reachableLayouts();

    static constexpr int kMinSlides = 10;
    static constexpr int kShuffleSteps = 80;
};
