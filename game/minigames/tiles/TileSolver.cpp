/*
 * Lists a move for each unplaced piece, going from the last index down.
 */
#include "game/minigames/tiles/TileSolver.h"

std::vector<TileSolver::Move> TileSolver::solve(const TileBoard& board) {
    std::vector<Move> moves;
    // Counting down carries the topmost pieces first.
    for (int piece = board.size() - 1; piece >= 0; --piece)
        if (!board.isPlaced(piece)) moves.push_back({piece, board.target(piece)});
    return moves;
}
