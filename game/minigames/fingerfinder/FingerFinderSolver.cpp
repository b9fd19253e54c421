/*
 * Picks the next move on the finger-finder board, carries a move out, and plans a zigzag brush
 * path over a surface. nextMove only reads the board and apply turns each Move into at most one
 * board call, so a caller alternates the two until nextMove gives None. sweep is separate from the
 * board: it yields the pointer positions for a held-down brush stroke.
 */
#include "game/minigames/fingerfinder/FingerFinderSolver.h"

#include <algorithm>

#include "game/minigames/fingerfinder/FingerFinderBoard.h"

namespace FingerFinderSolver {

Move nextMove(const FingerFinderBoard& board) {
    if (board.isWon()) return Move::None;
    if (!board.printsShown()) return Move::Dust;
    const int target = board.culpritPosition(), page = board.getPage();
    if (target == page) return Move::Check;
    // Counts how many steps forward the target is, wrapping round the deck. For example, were
    // kCards 8, page 6 and target 1 give (1 - 6 + 8) % 8 = 3, so Down is chosen; a count exactly
    // at half also chooses Down.
    const int forward = (target - page + FingerFinderBoard::kCards) % FingerFinderBoard::kCards;
    return forward <= FingerFinderBoard::kCards / 2 ? Move::Down : Move::Up;
}

void apply(FingerFinderBoard& board, Move move) {
    switch (move) {
    case Move::Up:
        board.up();
        break;
    case Move::Down:
        board.down();
        break;
    case Move::Check:
        board.check();
        break;
    case Move::Dust:
        board.setDusted(1000);
        break;
    case Move::None:
        break;
    }
}

std::vector<Point> sweep(int width, int height, int brush, int step) {
    std::vector<Point> path;
    if (width <= 0 || height <= 0 || brush <= 0 || step <= 0) return path;
    // Rows a third of the brush apart: its soft rim overlaps the next row's.
    const int rowGap = std::max(1, brush / 3);
    bool rightwards = true;
    // The bound runs one gap past the last clamped row so the bottom edge is always reached. For
    // example, height 100 and brush 30 give rowGap 10, brush / 4 = 7 and a bound of 102; y = 97
    // still runs and is clamped to row 93.
    for (int y = brush / 4; y <= height - brush / 4 + rowGap - 1; y += rowGap) {
        const int row = std::min(y, height - brush / 4);
        const int from = rightwards ? brush / 4 : width - brush / 4, to = rightwards ? width - brush / 4 : brush / 4;
        const int direction = rightwards ? 1 : -1;
        // Down to the new row in steps, then along it.
        if (!path.empty())
            for (int yy = path.back().y + step; yy < row; yy += step) path.emplace_back(from, yy);
        for (int x = from; direction * (to - x) > 0; x += direction * step) path.emplace_back(x, row);
        // The stepping stops short of `to`, so the end is added here and lands exactly on it even
        // when the row length is not a multiple of step.
        path.emplace_back(to, row);
        rightwards = !rightwards;
    }
    return path;
}

}  // namespace FingerFinderSolver
