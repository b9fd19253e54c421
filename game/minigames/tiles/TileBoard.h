#pragma once

#include <vector>

#include "engine/core/Geometry.h"

// The rules of the tile table: a piece let go close enough to its place is
// placed there and fixed; the board is solved once every piece is placed.
class TileBoard final {
public:
    TileBoard() = default;
    explicit TileBoard(std::vector<Point> targets);

    // A piece let go with its corner at `at`: true when that places it. A
    // placed piece, or one let go too far off, changes nothing.
    bool drop(int piece, const Point& at);
    bool isPlaced(int piece) const;
    int placedCount() const { return placed; }
    int size() const { return int(targets.size()); }
    bool isSolved() const { return placed == size(); }
    // Where a piece belongs; (0, 0) for an unknown one.
    Point target(int piece) const;

private:
    std::vector<Point> targets;
    std::vector<bool> fixed;
    int placed = 0;
};
