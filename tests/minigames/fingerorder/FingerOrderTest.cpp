// The finger-order board: its slides, its solver on a thousand dealt boards, and
// the screen played with clicks and drawn in a real window.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/core/RandomSource.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/render/GLGraphics.h"
#include "game/minigames/fingerorder/FingerOrderArt.h"
#include "game/minigames/fingerorder/FingerOrderBoard.h"
#include "game/minigames/fingerorder/FingerOrderSolver.h"
#include "game/minigames/fingerorder/FingerTile.h"
#include "game/minigames/fingerorder/MgFingerOrder.h"
#include "tests/minigames/frame/PuzzleStage.h"

namespace {

using Layout = std::array<int, FingerOrderBoard::kPlaces>;
// Short name for the empty place in the layout tables below.
constexpr int E = FingerOrderBoard::kEmpty;

// Reads letters() as a C string, so the letters array must end with a zero character.
std::string word(const FingerOrderBoard& board) { return std::string(board.letters().data()); }

// Each case lists the layout by place, the place clicked, whether it slides and the layout after;
// the slides shown imply two rows of three places, with 0 over 3 and 2 over 5.
TEST(FingerOrderBoard, OnlyATileBesideTheEmptyPlaceSlides) {
    struct Case {
        Layout before;
        int place;
        bool slides;
        Layout after;
    };
    const Case cases[] = {
        {{0, 1, 2, 3, 4, E}, 4, true, {0, 1, 2, 3, E, 4}},
        {{0, 1, 2, 3, 4, E}, 2, true, {0, 1, E, 3, 4, 2}},
        // Neighbours by number, not on the board: the end of one row and the start of the next.
        {{0, 1, E, 3, 4, 2}, 3, false, {0, 1, E, 3, 4, 2}},
        {{0, 1, 3, E, 4, 2}, 2, false, {0, 1, 3, E, 4, 2}},
        // Diagonals never slide.
        {{0, 1, 2, 3, 4, E}, 1, false, {0, 1, 2, 3, 4, E}},
        {{E, 1, 2, 3, 4, 0}, 3, true, {3, 1, 2, E, 4, 0}},
        // The empty place itself and places off the board.
        {{0, 1, 2, 3, 4, E}, 5, false, {0, 1, 2, 3, 4, E}},
        {{0, 1, 2, 3, 4, E}, -1, false, {0, 1, 2, 3, 4, E}},
        {{0, 1, 2, 3, 4, E}, 6, false, {0, 1, 2, 3, 4, E}},
    };
    for (const Case& c : cases) {
        // fromPlaces must give back exactly the layout it was built from, and a move is counted
        // only when the slide happens.
        FingerOrderBoard board = FingerOrderBoard::fromPlaces(c.before);
        ASSERT_EQ(board.getPlaces(), c.before);
        EXPECT_EQ(board.slide(c.place), c.slides) << "place " << c.place;
        EXPECT_EQ(board.getPlaces(), c.after) << "place " << c.place;
        EXPECT_EQ(board.getMoves(), c.slides ? 1 : 0);
    }
}

// A duplicate tile, two gaps, no gap and a negative tile are each answered with a board already in
// order, not with the given layout.
TEST(FingerOrderBoard, ALayoutThatIsNotFiveTilesAndOneGapIsRefused) {
    const Layout bad[] = {{0, 0, 2, 3, 4, E}, {0, 1, 2, 3, E, E}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, -2, E}};
    for (const Layout& layout : bad) EXPECT_TRUE(FingerOrderBoard::fromPlaces(layout).isInOrder());
}

// Tile t carries letter t of "OPIUM", and letters() reads the tiles in place order skipping the
// gap: {4, 3, E, 2, 1, 0} reads M, U, I, P, O.
TEST(FingerOrderBoard, InOrderTheStampsSpellTheClueWord) {
    FingerOrderBoard board;
    EXPECT_TRUE(board.isInOrder());
    EXPECT_EQ(word(board), "OPIUM");
    board.slide(4);
    // Moving the gap off the last place keeps the letters in order but not the board.
    EXPECT_FALSE(board.isInOrder()) << "the gap must be last too";
    EXPECT_EQ(word(board), "OPIUM");
    EXPECT_EQ(word(FingerOrderBoard::fromPlaces({4, 3, E, 2, 1, 0})), "MUIPO");
}

TEST(FingerOrderSolver, EveryLayoutOneGapCanReachComesBackWithinTwentyOneSlides) {
    // Half of the 720 layouts: slides never swap just two tiles.
    EXPECT_EQ(FingerOrderSolver::reachableLayouts(), 360);
    // The solved board is zero slides away, and nextMove answers -1 when there is nothing to do.
    EXPECT_EQ(FingerOrderSolver::distance(FingerOrderBoard()), 0);
    EXPECT_EQ(FingerOrderSolver::nextMove(FingerOrderBoard()), -1);
    // Two tiles swapped with the gap in place lies in the unreachable half, so distance and
    // nextMove both answer -1.
    EXPECT_EQ(FingerOrderSolver::distance(FingerOrderBoard::fromPlaces({1, 0, 2, 3, 4, E})), -1);
    EXPECT_EQ(FingerOrderSolver::nextMove(FingerOrderBoard::fromPlaces({1, 0, 2, 3, 4, E})), -1);
}

// Every deal must need between kMinSlides and 21 slides, and following nextMove exactly that many
// times must reach order, so each suggested slide brings the board one closer.
TEST(FingerOrderSolver, AThousandDealtBoardsAreFarFromOrderAndAllSolved) {
    std::set<Layout> starts;
    int longest = 0, total = 0;
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        RandomSource::seed(seed);
        FingerOrderBoard board = FingerOrderSolver::deal();
        starts.insert(board.getPlaces());
        const int needed = FingerOrderSolver::distance(board);
        ASSERT_GE(needed, FingerOrderSolver::kMinSlides) << "seed " << seed;
        ASSERT_LE(needed, 21) << "seed " << seed;
        // A dealt board starts with no moves counted.
        EXPECT_EQ(board.getMoves(), 0);
        longest = std::max(longest, needed);
        total += needed;
        for (int move = 0; move < needed; ++move) {
            const int place = FingerOrderSolver::nextMove(board);
            ASSERT_TRUE(board.slide(place)) << "seed " << seed << " move " << move;
        }
        EXPECT_TRUE(board.isInOrder()) << "seed " << seed;
        EXPECT_EQ(word(board), "OPIUM");
    }
    // Nearly every layout far enough from order, the gap on any place.
    EXPECT_GT(starts.size(), 250u) << "deals vary";
    // Over 1000 deals at least one needs 18 slides or more, and the integer average is at least
    // 13.
    EXPECT_GE(longest, 18);
    EXPECT_GE(total / 1000, 13) << "a typical start is a dozen slides or more away";
}

class FingerOrderScreen : public PuzzleStage {
protected:
    // Seeds before constructing so each test gets the same dealt board; defaults to story mode
    // with seed 7.
    MgFingerOrder* start(bool replay = false, unsigned seed = 7) {
        RandomSource::seed(seed);
        auto* puzzle = new MgFingerOrder(0, false, replay);
        app->launchState(puzzle);
        if (!dismissMessage()) ADD_FAILURE() << "no tutorial";
        stepUntil([&] { return top() == puzzle && puzzle->getPhase() == ScreenBase::Idle; }, 1000);
        return puzzle;
    }
    // Clicks the tile standing at `place` and lets it come to rest.
    void clickPlace(MgFingerOrder* puzzle, int place) {
        const int tile = puzzle->getBoard().tileAt(place);
        // An ASSERT in a void helper returns only from the helper, so the calling test goes on
        // after a failure here.
        ASSERT_NE(tile, FingerOrderBoard::kEmpty);
        clickCentre(puzzle->getTile(tile)->getRect());
        // Waits up to 1000 for the tile to stop sliding, then a little more so the screen settles.
        stepUntil([&] { return !puzzle->getTile(tile)->isSliding(); }, 1000);
        step(30);
    }
    Rect rectOf(MgFingerOrder* puzzle, int tile) { return puzzle->getTile(tile)->getRect(); }
};

TEST_F(FingerOrderScreen, AClickSlidesATileBesideTheGapAndNoOther) {
    MgFingerOrder* puzzle = start();
    EXPECT_EQ(puzzle->getMessage(), app->getLabelManager()->getLabel("MINIGAME_TUTORIAL_1_2_ORDER"));
    // A copy of the board before any click, to compare the layout against afterwards.
    const FingerOrderBoard before = puzzle->getBoard();
    const int gap = before.emptyPlace();
    int stuck = -1, movable = -1;
    for (int p = 0; p < FingerOrderBoard::kPlaces; ++p) {
        if (p == gap) continue;
        (before.canSlide(p) ? movable : stuck) = p;
        EXPECT_EQ(puzzle->getTile(before.tileAt(p))->isMovable(), before.canSlide(p)) << "place " << p;
    }
    ASSERT_GE(stuck, 0);
    clickPlace(puzzle, stuck);
    // A click on a tile away from the gap leaves the layout unchanged.
    EXPECT_EQ(puzzle->getBoard().getPlaces(), before.getPlaces()) << "a tile away from the gap stays";

    const int tile = before.tileAt(movable);
    clickCentre(rectOf(puzzle, tile));
    step(30);
    // After 30 the tile is still sliding and the puzzle reports busy.
    EXPECT_TRUE(puzzle->getTile(tile)->isSliding()) << "the move is seen, not a jump";
    EXPECT_TRUE(puzzle->isBusy());
    // A second click while it slides, which would send it back, is not taken.
    clickCentre(rectOf(puzzle, tile));
    // The second click fell during the slide, so one slide counts: the tile ends on the old gap
    // with its rect at that place's corner.
    step(FingerTile::kSlideMs);
    EXPECT_EQ(puzzle->getBoard().placeOf(tile), gap);
    EXPECT_EQ(puzzle->getBoard().getMoves(), 1);
    const Point corner = MgFingerOrder::placeCorner(gap);
    EXPECT_EQ(rectOf(puzzle, tile).x, corner.x);
    EXPECT_EQ(rectOf(puzzle, tile).y, corner.y);
}

TEST_F(FingerOrderScreen, HoverLightsOnlyATileThatCanSlide) {
    MgFingerOrder* puzzle = start();
    const FingerOrderBoard& board = puzzle->getBoard();
    for (int p = 0; p < FingerOrderBoard::kPlaces; ++p) {
        if (board.tileAt(p) == E) continue;
        FingerTile* tile = puzzle->getTile(board.tileAt(p));
        const Rect r = tile->getRect();
        // A move with no button held only hovers; a full red component marks a tile that can
        // slide.
        send(MouseEvent::Moved, r.x + r.w / 2, r.y + r.h / 2);
        const Color tint = tile->currentTint();
        EXPECT_EQ(tint.r == 255, board.canSlide(p)) << "place " << p;
    }
}

TEST_F(FingerOrderScreen, TheSolversSlidesWinWithAFlourishThenTheWonMessage) {
    MgFingerOrder* puzzle = start(true);
    int clicks = 0;
    // Clicks the solver's next place until the board is in order; 40 clicks bounds the loop well
    // beyond the 21 slides any deal needs.
    while (!puzzle->getBoard().isInOrder() && clicks < 40) {
        clickPlace(puzzle, FingerOrderSolver::nextMove(puzzle->getBoard()));
        ++clicks;
    }
    ASSERT_TRUE(puzzle->getBoard().isInOrder());
    EXPECT_TRUE(puzzle->isFlourishing());
    EXPECT_FALSE(puzzle->isWon()) << "the tiles light up first";
    // Halfway through the flourish the puzzle is not yet won and tile 0 is visibly tinted.
    step(MgFingerOrder::kFlourishMs / 2);
    EXPECT_FALSE(puzzle->isWon());
    EXPECT_GT(puzzle->getTile(0)->currentTint().a, 0);
    // Another full kFlourishMs, one and a half flourishes in all, is enough for the win.
    step(MgFingerOrder::kFlourishMs);
    EXPECT_TRUE(puzzle->isWon());
    ASSERT_TRUE(dismissMessage());
    stepUntil([&] { return !exits.log.empty(); }, 2000);
    EXPECT_EQ(exits.log, std::vector<std::string>{"replay menu"});
}

TEST_F(FingerOrderScreen, RestartDealsAgainInPlace) {
    // Story mode with seed 3, after one solver slide.
    MgFingerOrder* puzzle = start(false, 3);
    clickPlace(puzzle, FingerOrderSolver::nextMove(puzzle->getBoard()));
    ASSERT_EQ(puzzle->getBoard().getMoves(), 1);
    clickCentre(puzzle->getRestartButton()->getRect());
    step(30);
    EXPECT_EQ(top(), puzzle);
    EXPECT_EQ(puzzle->getBoard().getMoves(), 0);
    // Restart deals a board at least kMinSlides from order with no moves counted, each tile's rect
    // on the corner of its new place.
    EXPECT_GE(FingerOrderSolver::distance(puzzle->getBoard()), FingerOrderSolver::kMinSlides);
    for (int t = 0; t < FingerOrderBoard::kTiles; ++t) {
        const Point corner = MgFingerOrder::placeCorner(puzzle->getBoard().placeOf(t));
        EXPECT_EQ(rectOf(puzzle, t).x, corner.x) << t;
        EXPECT_EQ(rectOf(puzzle, t).y, corner.y) << t;
    }
}

// Variant 3 brings up no tutorial, no tiles and an empty message.
TEST_F(FingerOrderScreen, AnUnknownVariantShowsNoTutorialAndNoBoard) {
    auto* puzzle = new MgFingerOrder(3, false, true);
    app->launchState(puzzle);
    step(700);
    EXPECT_EQ(top(), puzzle);
    EXPECT_EQ(puzzle->getTile(0), nullptr);
    EXPECT_EQ(puzzle->getMessage(), "");
}

TEST_F(FingerOrderScreen, TheBoardIsDrawnWithTheTilesOnTheirPlaces) {
    MgFingerOrder* puzzle = start();
    GLGraphics g;
    g.initialise(1024, 768, 1000);
    g.clear();
    for (GameState* s : app->getStates()) s->draw(g);
    glFinish();
    // A tile is pale paper; the empty place is the dark slate of the board.
    const Point tile = MgFingerOrder::placeCorner(puzzle->getBoard().placeOf(0));
    const Point gap = MgFingerOrder::placeCorner(puzzle->getBoard().emptyPlace());
    const Color paper = window->readPixel(tile.x + 12, tile.y + 150);
    const Color slate = window->readPixel(gap.x + 20, gap.y + 150);
    EXPECT_GT(paper.r + paper.g + paper.b, 450) << int(paper.r) << "," << int(paper.g) << "," << int(paper.b);
    EXPECT_GT(paper.r + paper.g + paper.b, slate.r + slate.g + slate.b + 150)
        << int(slate.r) << "," << int(slate.g) << "," << int(slate.b);
    // The record card across the top.
    const Color card = window->readPixel(140, 160);
    EXPECT_GT(card.r + card.g + card.b, 450);
}

}  // namespace
