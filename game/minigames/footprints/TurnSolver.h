#pragma once

#include "game/minigames/footprints/TurnBoard.h"

// Solves a footprints picture: every layout of a variant with the fewest turns
// that set it upright, found once by a breadth-first walk from the solved
// picture (a turn either way undoes the other, so the walk runs both ways).
// The shingle has 4^9 layouts, the rotator 8^4; a move then costs a look-up.
class TurnSolver final {
public:
    struct Move {
        int part = -1;
        int direction = 0;
    };

    // The fewest turns that solve the board; -1 for rules of no known variant.
    static int distance(const TurnBoard& board);
    // A turn on a shortest way; part -1 when solved or unknown.
    static Move nextMove(const TurnBoard& board);
    // A new start: every part turned wrong and at least minTurns(variant) turns
    // from solved; a solved shingle for an unknown variant.
    static TurnBoard deal(int variant);
    // The most turns any layout of the variant needs.
    static int longest(int variant);
    static int minTurns(int variant) { return variant == 1 ? 8 : 11; }
};
