#pragma once

#include <vector>

#include "game/minigames/chainpieces/ChainBoard.h"

// One press of an arrow on a piece: a quarter turn or a step of one square.
struct ChainMove {
    int piece = -1;  // -1: nothing left to do
    bool turn = false;
    bool clockwise = false;
    int dx = 0, dy = 0;
};

// Solves the chain puzzle. Every whole chain the pieces can make is found once
// (under two hundred; the links exactly fill the shortest way from ring to ring);
// from any layout the nearest of them is reached by turning each piece first,
// then walking it square by square, the lifted piece passing over the others.
class ChainSolver final {
public:
    // Every layout in which the chain is whole.
    static const std::vector<ChainBoard::Layout>& wholeChains();
    // Presses of the arrows from this board to the nearest whole chain.
    static int distance(const ChainBoard& board);
    // The next press on the way; piece -1 when the chain is whole.
    static ChainMove nextMove(const ChainBoard& board);
    // Applies a press to the board; false when the board refuses it.
    static bool apply(ChainBoard& board, const ChainMove& move);
    // A scattered board, no two pieces on one square, at least kMinPresses away
    // from a whole chain.
    static ChainBoard deal();

    static constexpr int kMinPresses = 18;
};
