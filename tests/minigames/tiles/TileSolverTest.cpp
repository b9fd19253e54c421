#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/core/RandomSource.h"
#include "game/minigames/tiles/TileBoard.h"
#include "game/minigames/tiles/TileLayout.h"
#include "game/minigames/tiles/TileSolver.h"

namespace {

TileBoard boardOf(const std::vector<TileLayout::PiecePlan>& plans) {
    std::vector<Point> targets;
    for (const TileLayout::PiecePlan& plan : plans) targets.push_back(plan.target);
    return TileBoard(targets);
}

// Every picture from a thousand seeded tables: the pieces dealt as the puzzle
// deals them, some of them put down already (on their places or just off), and
// the solver's moves place every piece left, each once, solving the board.
TEST(TileSolver, SolvesAThousandSeededTablesOfEveryPicture) {
    for (int variant = 0; variant < TileLayout::kVariants; ++variant) {
        SCOPED_TRACE(variant);
        const std::vector<TileLayout::PiecePlan> plans = TileLayout::pieces(variant);
        ASSERT_FALSE(plans.empty());
        for (unsigned seed = 1; seed <= 1000; ++seed) {
            RandomSource::seed(seed);
            std::mt19937 random(seed);
            TileBoard board = boardOf(plans);
            for (int i = 0; i < board.size(); ++i) {
                // A start dealt on a piece's place is not placed until it is let go there.
                board.drop(i, TileLayout::deal(plans[size_t(i)].start));
                if (random() % 3 == 0) board.drop(i, plans[size_t(i)].target);
            }
            const int left = board.size() - board.placedCount();
            const std::vector<TileSolver::Move> moves = TileSolver::solve(board);
            ASSERT_EQ(int(moves.size()), left) << seed;
            for (const TileSolver::Move& move : moves) ASSERT_TRUE(board.drop(move.piece, move.to)) << seed;
            EXPECT_TRUE(board.isSolved()) << seed;
        }
    }
}

// The table's rules: a piece snaps in only within reach of its place, stays
// fixed once placed, and the board is solved when the last one goes in.
TEST(TileBoard, PlacesPiecesWithinReachOnceEach) {
    TileBoard board({{100, 100}, {300, 100}});
    struct Step {
        int piece;
        Point at;
        bool places;
        int placed;
    };
    const Step steps[] = {
        {0, {125, 100}, false, 0}, {0, {119, 100}, true, 1}, {0, {100, 100}, false, 1},
        {1, {100, 100}, false, 1}, {2, {300, 100}, false, 1}, {-1, {100, 100}, false, 1},
        {1, {286, 114}, true, 2},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(board.drop(s.piece, s.at), s.places) << s.piece << " at " << s.at.x << "," << s.at.y;
        EXPECT_EQ(board.placedCount(), s.placed);
    }
    EXPECT_TRUE(board.isSolved());
}

}  // namespace
