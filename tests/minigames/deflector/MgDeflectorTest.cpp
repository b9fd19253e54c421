// The deflector screen played with clicks and drawn in a real window.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/RandomSource.h"
#include "engine/gui/CountdownButton.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/render/GLGraphics.h"
#include "game/minigames/deflector/DeflectorArt.h"
#include "game/minigames/deflector/DeflectorPiece.h"
#include "game/minigames/deflector/DeflectorShape.h"
#include "game/minigames/deflector/DeflectorSolver.h"
#include "game/minigames/deflector/MgDeflector.h"
#include "tests/minigames/frame/PuzzleStage.h"

namespace {

using D = DeflectorBoard;

class DeflectorScreen : public PuzzleStage {
protected:
    // Seeding RandomSource before the puzzle is built makes the deal repeatable, so the cells the
    // solver picks are cells of the board on screen. The wait allows up to 1000 steps for the
    // puzzle to be on top and Idle, and the puzzle is returned either way, so a failed wait shows
    // up in the caller's checks.
    MgDeflector* start(int variant = 0, bool replay = true, unsigned seed = 7) {
        RandomSource::seed(seed);
        auto* puzzle = new MgDeflector(variant, false, replay);
        app->launchState(puzzle);
        // A missing tutorial is only recorded as a failure, so the test goes on with the puzzle it
        // has.
        if (!dismissMessage()) ADD_FAILURE() << "no tutorial";
        stepUntil([&] { return top() == puzzle && puzzle->getPhase() == ScreenBase::Idle; }, 1000);
        return puzzle;
    }
    // Clicks 20 pixels right and down from the cell's corner, then steps 30 so the screen has
    // handled the click before the caller looks at the board.
    void clickCell(MgDeflector* puzzle, int cell) {
        const Point corner = puzzle->cellCorner(cell);
        // Beside the pivot screw, on the prism's cell.
        click(corner.x + 20, corner.y + 20);
        step(30);
    }
    // Scans cells in index order and returns the first of the given kind, or -1 when the board has
    // none, which callers guard with ASSERT_GE.
    static int firstCell(const D& board, D::Cell kind) {
        for (int cell = 0; cell < board.cellCount(); ++cell)
            if (board.cellAt(cell) == kind) return cell;
        return -1;
    }
};

TEST_F(DeflectorScreen, AClickTurnsAPrismAQuarterAndTheBeamFollowsAtOnce) {
    MgDeflector* puzzle = start();
    EXPECT_EQ(puzzle->getMessage(), app->getLabelManager()->getLabel("MINIGAME_TUTORIAL_3_4"));
    // The solver's next move is a cell whose turn brings the board one quarter turn nearer the
    // goal, so the distance drops by exactly one below.
    const int cell = DeflectorSolver::nextMove(puzzle->getBoard());
    ASSERT_GE(cell, 0);
    const int before = puzzle->getBoard().orientationAt(cell);
    const int distance = DeflectorSolver::distance(puzzle->getBoard());
    clickCell(puzzle, cell);
    // Orientation wraps at four, so a prism at 3 goes to 0.
    EXPECT_EQ(puzzle->getBoard().orientationAt(cell), (before + 1) % 4);
    EXPECT_EQ(puzzle->getPiece(cell)->getOrientation(), (before + 1) % 4);
    EXPECT_EQ(puzzle->getBoard().getTurns(), 1);
    EXPECT_EQ(DeflectorSolver::distance(puzzle->getBoard()), distance - 1);
    // The ray is compared right after the click's 30 ms step, long before a swing could finish, so
    // the beam must be traced on the turn itself and not when the animation ends.
    const D::Ray fresh = puzzle->getBoard().trace();
    EXPECT_EQ(puzzle->getRay().points, fresh.points) << "the beam is traced again on the turn";
    EXPECT_EQ(puzzle->getRay().end, fresh.end);
    // The swing is seen, then settles.
    clickCell(puzzle, cell);
    EXPECT_TRUE(puzzle->getPiece(cell)->isTurning());
    step(DeflectorPiece::kTurnMs);
    EXPECT_FALSE(puzzle->getPiece(cell)->isTurning());
}

TEST_F(DeflectorScreen, EmptyCellsAndObstaclesTakeNoClicksAndShowNoPrism) {
    // Variant 1 is used because the ASSERT below needs its board to hold both an Empty and an
    // Obstacle cell.
    MgDeflector* puzzle = start(1);
    const D& board = puzzle->getBoard();
    for (D::Cell kind : {D::Cell::Empty, D::Cell::Obstacle}) {
        const int cell = firstCell(board, kind);
        ASSERT_GE(cell, 0);
        EXPECT_EQ(puzzle->getPiece(cell), nullptr);
        clickCell(puzzle, cell);
    }
    // Neither click counted: both kinds have no piece to turn.
    EXPECT_EQ(board.getTurns(), 0);
}

TEST_F(DeflectorScreen, APrismLightsUnderThePointerAndSinksWhilePressed) {
    MgDeflector* puzzle = start();
    const int cell = firstCell(puzzle->getBoard(), D::Cell::Deflector);
    DeflectorPiece* piece = puzzle->getPiece(cell);
    const Point corner = puzzle->cellCorner(cell);
    // The three states are told apart by which texture pointer the piece returns: rest, lit under
    // the pointer, sunk while pressed.
    Texture* const rest = piece->currentPrism();
    send(MouseEvent::Moved, corner.x + 20, corner.y + 20);
    EXPECT_TRUE(piece->isHovered());
    Texture* const lit = piece->currentPrism();
    send(MouseEvent::Pressed, corner.x + 20, corner.y + 20, MouseEvent::Left);
    Texture* const sunk = piece->currentPrism();
    EXPECT_NE(lit, rest);
    EXPECT_NE(sunk, lit);
    EXPECT_NE(sunk, rest);
    // Dragging off the piece with the button still down drops both the lit and the sunk look.
    send(MouseEvent::Moved, 10, 400);
    EXPECT_EQ(piece->currentPrism(), rest);
    send(MouseEvent::Released, 10, 400, MouseEvent::Left);
    EXPECT_EQ(puzzle->getBoard().getTurns(), 0) << "released elsewhere, no turn";
}

TEST_F(DeflectorScreen, TheSolversTurnsLightTheGoalThenAFlourishThenTheWonMessage) {
    for (int variant = 0; variant < MgDeflector::kVariants; ++variant) {
        exits.log.clear();
        // Each variant gets its own seed, 11 plus its number, so each plays a different deal.
        MgDeflector* puzzle = start(variant, true, 11 + unsigned(variant));
        int clicks = 0;
        // The 40-click cap stops a solver that never lights the goal from looping for ever; the
        // ASSERT after it then fails.
        while (!puzzle->getBoard().isLit() && clicks < 40) {
            clickCell(puzzle, DeflectorSolver::nextMove(puzzle->getBoard()));
            ++clicks;
        }
        ASSERT_TRUE(puzzle->getBoard().isLit());
        EXPECT_LE(clicks, DeflectorShapes::of(variant).maxQuarterTurns);
        EXPECT_EQ(puzzle->getRay().end, D::End::Goal);
        EXPECT_TRUE(puzzle->isFlourishing());
        EXPECT_FALSE(puzzle->isWon()) << "the beam burns a moment first";
        // No turn is taken during the flourish.
        const int turns = puzzle->getBoard().getTurns();
        // A click during the flourish must not add a turn.
        clickCell(puzzle, firstCell(puzzle->getBoard(), D::Cell::Deflector));
        EXPECT_EQ(puzzle->getBoard().getTurns(), turns);
        step(MgDeflector::kFlourishMs);
        EXPECT_TRUE(puzzle->isWon());
        ASSERT_TRUE(dismissMessage());
        stepUntil([&] { return !exits.log.empty(); }, 2000);
        EXPECT_EQ(exits.log, std::vector<std::string>{"replay menu"}) << "variant " << variant;
        // Clears the state stack so the next variant starts alone.
        clearStack();
    }
}

TEST_F(DeflectorScreen, RestartDealsAgainInPlace) {
    MgDeflector* puzzle = start(0, false, 3);
    clickCell(puzzle, DeflectorSolver::nextMove(puzzle->getBoard()));
    ASSERT_EQ(puzzle->getBoard().getTurns(), 1);
    // Restart keeps the same state on top and deals again into it.
    clickCentre(puzzle->getRestartButton()->getRect());
    step(30);
    EXPECT_EQ(top(), puzzle);
    EXPECT_EQ(puzzle->getBoard().getTurns(), 0);
    // The new deal is at least the shape's minimum number of quarter turns from lit.
    EXPECT_GE(DeflectorSolver::distance(puzzle->getBoard()), DeflectorShapes::of(0).minQuarterTurns);
    for (int cell = 0; cell < puzzle->getBoard().cellCount(); ++cell) {
        DeflectorPiece* piece = puzzle->getPiece(cell);
        // Cells that are not prisms have no piece.
        if (!piece) continue;
        EXPECT_EQ(piece->getOrientation(), puzzle->getBoard().orientationAt(cell)) << cell;
        EXPECT_TRUE(piece->isVisible());
    }
}

TEST_F(DeflectorScreen, InTheStorySkipWorksOnlyAfterItsCountdown) {
    // replay false puts the puzzle in the story, where the skip button has a countdown.
    MgDeflector* puzzle = start(0, false);
    clickCentre(puzzle->getSkipButton()->getRect());
    // At 600 ms the countdown has not run out, so the first click does nothing.
    step(600);
    EXPECT_EQ(top(), puzzle) << "not before the countdown";
    step(MiniGameBase::kSkipMs);
    clickCentre(puzzle->getSkipButton()->getRect());
    stepUntil([&] { return !exits.log.empty(); }, 2000);
    EXPECT_EQ(exits.log.size(), 1u);
}

TEST_F(DeflectorScreen, AnUnknownVariantShowsNoTutorialAndNoBoard) {
    // Built directly rather than through start, since this variant shows no tutorial to dismiss.
    auto* puzzle = new MgDeflector(2, false, true);
    app->launchState(puzzle);
    step(700);
    EXPECT_EQ(top(), puzzle);
    EXPECT_EQ(puzzle->getPiece(0), nullptr);
    EXPECT_EQ(puzzle->getMessage(), "");
}

TEST_F(DeflectorScreen, TheBeamIsDrawnFromTheLampOverTheSlate) {
    MgDeflector* puzzle = start();
    GLGraphics g;
    g.initialise(1024, 768, 1000);
    g.clear();
    // Every state is drawn in stack order, and glFinish makes the pixel reads below see the
    // finished frame.
    for (GameState* s : app->getStates()) s->draw(g);
    glFinish();
    // Samples 12 pixels to the right of the beam's first point, where the test expects bright beam
    // colour.
    const Point rim = puzzle->rayPoint(0);
    const Color beam = window->readPixel(rim.x + 12, rim.y);
    EXPECT_GT(beam.r, 230) << int(beam.r) << "," << int(beam.g) << "," << int(beam.b);
    EXPECT_GT(beam.g, 200);
    // A cell the beam never crosses is dark slate.
    const D::Ray& ray = puzzle->getRay();
    for (int cell = 0; cell < puzzle->getBoard().cellCount(); ++cell) {
        if (puzzle->getBoard().cellAt(cell) != D::Cell::Empty) continue;
        const int c = cell % puzzle->getBoard().getColumns(), r = cell / puzzle->getBoard().getColumns();
        bool crossed = false;
        // Ray points are in half-cell units, so column c spans x from 2c to 2c+2. Each segment's
        // bounding box is checked for overlap with that span, touching edges included. For column
        // 1 (x 2 to 4), a segment from x 0 to x 2 counts as crossing.
        for (int i = 0; i + 1 < ray.points; ++i) {
            const int x0 = std::min(ray.x[size_t(i)], ray.x[size_t(i + 1)]), x1 = std::max(ray.x[size_t(i)], ray.x[size_t(i + 1)]);
            const int y0 = std::min(ray.y[size_t(i)], ray.y[size_t(i + 1)]), y1 = std::max(ray.y[size_t(i)], ray.y[size_t(i + 1)]);
            crossed |= x0 <= 2 * c + 2 && x1 >= 2 * c && y0 <= 2 * r + 2 && y1 >= 2 * r;
        }
        if (crossed) continue;
        const Point corner = puzzle->cellCorner(cell);
        const Color slate = window->readPixel(corner.x + DeflectorArt::kCell / 2, corner.y + DeflectorArt::kCell / 2);
        EXPECT_LT(slate.r + slate.g + slate.b, 250) << int(slate.r) << "," << int(slate.g) << "," << int(slate.b);
        // Only the first uncrossed Empty cell is sampled; if the beam touches every Empty cell
        // nothing is checked.
        break;
    }
}

}  // namespace
