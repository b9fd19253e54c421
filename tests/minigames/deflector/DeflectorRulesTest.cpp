// The deflector board: how a ray turns and stops, and the solver on a thousand
// dealt boards of each variant.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/RandomSource.h"
#include "game/minigames/deflector/DeflectorBoard.h"
#include "game/minigames/deflector/DeflectorShape.h"
#include "game/minigames/deflector/DeflectorSolver.h"

namespace {

using D = DeflectorBoard;

// deflect gives the direction a ray leaves in, or -1 when it hits the back; orientationTurning
// gives the orientation back from the way in and the way out.
TEST(DeflectorBoard, ADeflectorTurnsARayThroughItsMirroredSidesAndStopsItOnItsBack) {
    struct Case {
        int orientation;
        int travelling;
        int leaves;
    };
    const Case cases[] = {
        // Mirrored sides East and South.
        {0, D::West, D::South}, {0, D::North, D::East}, {0, D::East, -1}, {0, D::South, -1},
        // A quarter clockwise: South and West.
        {1, D::North, D::West}, {1, D::East, D::South}, {1, D::West, -1}, {1, D::South, -1},
        {2, D::East, D::North}, {2, D::South, D::West}, {2, D::North, -1},
        {3, D::South, D::East}, {3, D::West, D::North}, {3, D::East, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(D::deflect(c.orientation, c.travelling), c.leaves) << c.orientation << " " << c.travelling;
        // Only for cases that turn, orientationTurning must recover the same orientation from the
        // way in and out.
        if (c.leaves >= 0) EXPECT_EQ(D::orientationTurning(c.travelling, c.leaves), c.orientation);
    }
    EXPECT_EQ(D::orientationTurning(D::East, D::East), -1) << "straight on is no turn";
    // Straight on and a reversal are no quarter turn, so no orientation makes them.
    EXPECT_EQ(D::orientationTurning(D::East, D::West), -1);
}

TEST(DeflectorBoard, TheRayEndsAtTheGoalTheRimOrWhatStopsIt) {
    // Three by three, in from the west on row 1, out to the north on column 2.
    const DeflectorPort start{D::West, 1}, goal{D::North, 2};
    struct Case {
        const char* what;
        int orientation;     // of the deflector in the middle of row 1's east cell
        bool obstacleOnWay;  // an obstacle in the middle cell of row 1
        D::End end;
        int points;
    };
    const Case cases[] = {
        {"turned north to the goal", 2, false, D::End::Goal, 3},
        {"turned south to the rim", 1, false, D::End::Rim, 3},
        {"struck on its back", 0, false, D::End::Stopped, 2},
        {"held up before it", 2, true, D::End::Stopped, 2},
    };
    for (const Case& c : cases) {
        D board(3, 3, start, goal);
        board.placeDeflector(board.cellIndex(2, 1), c.orientation);
        if (c.obstacleOnWay) board.placeObstacle(board.cellIndex(1, 1));
        const D::Ray ray = board.trace();
        EXPECT_EQ(ray.end, c.end) << c.what;
        // Three points for a ray that turns and leaves (start, the turn, the rim or goal); two
        // when something stops it (start and the stopping point).
        EXPECT_EQ(ray.points, c.points) << c.what;
        EXPECT_EQ(board.isLit(), c.end == D::End::Goal) << c.what;
        // Every ray starts on the rim beside the start lens.
        EXPECT_EQ(ray.x[0], 0);
        EXPECT_EQ(ray.y[0], 3);
    }
    D lit(3, 3, start, goal);
    lit.placeDeflector(lit.cellIndex(2, 1), 2);
    const D::Ray ray = lit.trace();
    EXPECT_EQ(ray.x[1], 5);
    EXPECT_EQ(ray.y[1], 3) << "turns at the deflector's centre";
    EXPECT_EQ(ray.x[2], 5);
    EXPECT_EQ(ray.y[2], 0) << "leaves on the north rim";
}

TEST(DeflectorBoard, OnlyADeflectorTurnsAndEveryTurnIsCounted) {
    D board(4, 4, {D::West, 0}, {D::East, 3});
    board.placeDeflector(5, 3);
    board.placeObstacle(6);
    // Only a deflector turns; empty cells, obstacles and indices outside 0 to 15 on this 4 by 4
    // board are refused and not counted.
    EXPECT_FALSE(board.turn(0)) << "an empty cell";
    EXPECT_FALSE(board.turn(6)) << "an obstacle";
    EXPECT_FALSE(board.turn(-1));
    EXPECT_FALSE(board.turn(16)) << "off the board";
    EXPECT_EQ(board.getTurns(), 0);
    EXPECT_TRUE(board.turn(5));
    // Turns go clockwise only, so orientation 3 wraps to 0.
    EXPECT_EQ(board.orientationAt(5), 0) << "a quarter clockwise wraps round";
    EXPECT_EQ(board.getTurns(), 1);
    EXPECT_EQ(board.orientationAt(6), -1);
}

TEST(DeflectorBoard, SizesAndLensesOutOfRangeAreBroughtOnToTheBoard) {
    // Each value is clamped into range. 40 columns become kMaxColumns, -2 rows become 1, side 9
    // becomes South with index 99 at the last column, and side -1 becomes North with index -5 at
    // 0.
    const D board(40, -2, {9, 99}, {-1, -5});
    EXPECT_EQ(board.getColumns(), D::kMaxColumns);
    EXPECT_EQ(board.getRows(), 1);
    EXPECT_EQ(board.getStart().side, D::South);
    EXPECT_EQ(board.getStart().index, D::kMaxColumns - 1);
    EXPECT_EQ(board.getGoal().side, D::North);
    EXPECT_EQ(board.getGoal().index, 0);
    // The start and goal end up in different columns, so a ray with nothing to turn it crosses to
    // the far rim.
    EXPECT_EQ(board.trace().end, D::End::Rim) << "an empty board lets the ray straight across";
}

TEST(DeflectorSolver, FindsTheCheapestTurnsOrSaysThereAreNone) {
    // In from the west on row 0; a deflector at (2, 0) must send it south to (2, 2),
    // where a second sends it east out through the goal on row 2.
    D board(4, 3, {D::West, 0}, {D::East, 2});
    const int upper = board.cellIndex(2, 0), lower = board.cellIndex(2, 2);
    board.placeDeflector(upper, 1);  // already turning it south
    board.placeDeflector(lower, 0);  // three quarters from turning it east
    // Turns go only clockwise, so the lower deflector needs three quarter turns to go from 0 to 3;
    // the upper one needs none.
    EXPECT_EQ(DeflectorSolver::distance(board), 3);
    const DeflectorSolver::Plan plan = DeflectorSolver::plan(board);
    EXPECT_EQ(plan.target[size_t(upper)], 1);
    EXPECT_EQ(plan.target[size_t(lower)], 3);
    EXPECT_EQ(plan.deflectorsTurned, 1);
    // nextMove names the cell to turn, here the only deflector not yet at its target.
    EXPECT_EQ(DeflectorSolver::nextMove(board), lower);

    board.placeObstacle(board.cellIndex(2, 1));
    EXPECT_EQ(DeflectorSolver::distance(board), -1) << "the only way is blocked";
    EXPECT_EQ(DeflectorSolver::nextMove(board), -1);

    // A two-cell row with the start and goal facing each other is lit already, so no turns are
    // needed and there is no move.
    D lit(2, 1, {D::West, 0}, {D::East, 0});
    EXPECT_EQ(DeflectorSolver::distance(lit), 0);
    EXPECT_EQ(DeflectorSolver::nextMove(lit), -1);
}

TEST(DeflectorSolver, AThousandDealsOfEachVariantAreUnlitVariedAndWonWithinTheirBounds) {
    for (int variant = 0; variant < DeflectorShapes::kVariants; ++variant) {
        const DeflectorShape& shape = DeflectorShapes::of(variant);
        std::set<std::string> layouts;
        int total = 0;
        for (unsigned seed = 1; seed <= 1000; ++seed) {
            RandomSource::seed(seed);
            // Each deal must match its variant's shape in size, obstacle count and deflector
            // count, start unlit, and be solvable within the shape's quarter-turn bounds.
            D board = DeflectorSolver::deal(variant);
            ASSERT_EQ(board.getColumns(), shape.columns);
            ASSERT_EQ(board.getRows(), shape.rows);
            ASSERT_FALSE(board.isLit()) << "variant " << variant << " seed " << seed;
            const DeflectorSolver::Plan plan = DeflectorSolver::plan(board);
            ASSERT_TRUE(plan.found) << "variant " << variant << " seed " << seed;
            ASSERT_GE(plan.quarterTurns, shape.minQuarterTurns) << "variant " << variant << " seed " << seed;
            ASSERT_LE(plan.quarterTurns, shape.maxQuarterTurns) << "variant " << variant << " seed " << seed;
            ASSERT_GE(plan.deflectorsTurned, shape.minDeflectors) << "variant " << variant << " seed " << seed;
            int obstacles = 0, deflectors = 0;
            std::string layout;
            for (int cell = 0; cell < board.cellCount(); ++cell) {
                obstacles += board.cellAt(cell) == D::Cell::Obstacle;
                deflectors += board.cellAt(cell) == D::Cell::Deflector;
                // One character per cell, so layouts can be compared as strings; more than 900
                // distinct strings in a thousand deals shows that the deals vary.
                layout += char('0' + int(board.cellAt(cell)));
            }
            EXPECT_EQ(obstacles, shape.obstacles);
            EXPECT_EQ(deflectors, shape.pathTurns + shape.decoys);
            layouts.insert(layout);
            total += plan.quarterTurns;
            // Each of the solver's moves is one quarter turn nearer.
            for (int move = plan.quarterTurns; move > 0; --move) {
                ASSERT_TRUE(board.turn(DeflectorSolver::nextMove(board))) << "variant " << variant << " seed " << seed;
                ASSERT_EQ(DeflectorSolver::distance(board), move - 1);
            }
            EXPECT_TRUE(board.isLit()) << "variant " << variant << " seed " << seed;
        }
        EXPECT_GT(layouts.size(), 900u) << "deals vary";
        // The average is rounded down by integer division, and must sit at least one above the
        // shape's least number of quarter turns.
        EXPECT_GE(total / 1000, shape.minQuarterTurns + 1) << "a typical deal asks more than the least";
    }
}

}  // namespace
