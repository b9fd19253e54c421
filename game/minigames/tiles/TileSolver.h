#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "game/minigames/tiles/TileBoard.h"

// Solves the tile table: every piece not yet placed is carried to its place,
// the one dealt last first, since later pieces lie over earlier ones.
class TileSolver final {
public:
    struct Move {
        int piece;
        Point to;  // where the piece's corner is let go
    };

    static std::vector<Move> solve(const TileBoard& board);
};
