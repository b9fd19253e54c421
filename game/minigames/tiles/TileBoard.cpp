/*
 * Tracks which pieces are fixed at their targets and how many, and accepts a drop only once per
 * piece.
 */
#include "game/minigames/tiles/TileBoard.h"

#include <utility>

#include "game/minigames/tiles/TileLayout.h"

TileBoard::TileBoard(std::vector<Point> pieceTargets)
    : targets(std::move(pieceTargets)), fixed(targets.size(), false) {}

bool TileBoard::drop(int piece, const Point& at) {
    // The fixed check is what keeps `placed` from counting a piece twice.
    if (piece < 0 || piece >= size() || fixed[size_t(piece)]) return false;
    if (!TileLayout::snaps(at, targets[size_t(piece)])) return false;
    fixed[size_t(piece)] = true;
    ++placed;
    return true;
}

bool TileBoard::isPlaced(int piece) const { return piece >= 0 && piece < size() && fixed[size_t(piece)]; }

Point TileBoard::target(int piece) const {
    return piece >= 0 && piece < size() ? targets[size_t(piece)] : Point();
}
