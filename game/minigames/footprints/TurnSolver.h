#pragma once

#include "game/minigames/footprints/TurnBoard.h"

// Solves a footprints picture: the fewest turns that set any layout of a
// variant upright, from tables walked once per chain of parts that drag one
// another (the shingle's three rows, the rotator's disc and rings); a move
// then costs a few look-ups.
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
