#pragma once

#include <vector>

#include "engine/core/Geometry.h"

class FingerFinderBoard;

// How the powder puzzle is won: the brush swept over the surface in rows, then
// the shortest way round the cards to the one that matches, and Check.
namespace FingerFinderSolver {

enum class Move { Dust, Up, Down, Check, None };

// The next thing to do: dust while the prints do not show, then page to the
// matching card and check it; None once won.
Move nextMove(const FingerFinderBoard& board);
void apply(FingerFinderBoard& board, Move move);

// Brush centres, relative to the surface's corner, that sweep a surface of
// `width` x `height` with a brush of `brush` pixels in overlapping rows (the
// pointer held down from the first to the last), each no more than `step`
// pixels from the one before.
std::vector<Point> sweep(int width, int height, int brush, int step);

}  // namespace FingerFinderSolver
