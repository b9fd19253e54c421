// The mooring chain: its board's moves, turns, joints and the whole chain, the
// solver on a thousand dealt boards, and the screen played with clicks and
// drawn in a real window.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/RandomSource.h"
#include "engine/gui/CountdownButton.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/render/GLGraphics.h"
#include "game/minigames/chainpieces/ChainArrowPad.h"
#include "game/minigames/chainpieces/ChainBoard.h"
#include "game/minigames/chainpieces/ChainPieceWidget.h"
#include "game/minigames/chainpieces/ChainSolver.h"
#include "game/minigames/chainpieces/MgChainPieces.h"
#include "tests/minigames/frame/PuzzleStage.h"

namespace {

using Placement = ChainBoard::Placement;
using Layout = ChainBoard::Layout;
// The four directions a Placement may give; turning clockwise raises the direction by one,
// wrapping from 3 to 0.
constexpr int R = ChainBoard::Right, D = ChainBoard::Down, L = ChainBoard::Left, U = ChainBoard::Up;

// One whole chain, laid by hand (pieces 0 and 3 hook-hook, 2 eye-eye, 1 and 4
// hook-eye), the crates at (3,2), (3,3), (6,1), (6,2) and (8,4):
//   row 1:  wall 3 3 3 3 2 2 . . . .
//   row 2:       . . . . . 0 . . . .
//   row 3:       . . . . . 0 1 1 1 4
//   row 4:       . . . . . . . . . 4 post
// The hook of 3 in the wall ring, its far hook in an eye of 2, whose other eye
// takes a hook of 0 turned down; 1 lies eye first towards 0's hook, and 4 eye
// up with its hook in the post ring.
Layout handMadeChain() {
    // Each Placement names the square of a piece's first link and the direction the rest lie from
    // it. Piece 1 at (8,3) facing left covers (8,3), (7,3) and (6,3), and piece 4 at (9,4) facing
    // up covers (9,4) and (9,3).
    return {Placement{Point(5, 2), D}, Placement{Point(8, 3), L}, Placement{Point(4, 1), R}, Placement{Point(0, 1), R},
            Placement{Point(9, 4), U}};
}

// Takes the layout by value and replaces one piece's placement; the index is not checked, so
// callers pass 0 to kPieces-1.
Layout with(Layout layout, int piece, Placement at) {
    layout[size_t(piece)] = at;
    return layout;
}

// The board is 10 columns by 6 rows: four links from (6,2) cannot step right, and three links down
// from (5,3) cannot step down.
TEST(ChainBoard, PiecesMoveAndTurnOnlyWithinTheBoard) {
    struct Case {
        const char* what;
        int piece;
        Placement before;
        bool turn, clockwise;
        int dx, dy;
        bool taken;
        Placement after;
    };
    // Each case starts from the default layout with one piece set, so setLayout must accept it. In
    // the three-link turn, (3,2) facing right covers (3,2) to (5,2), and turning clockwise about
    // (4,2) gives (4,1) facing down.
    const Case cases[] = {
        {"a step right", 3, {Point(2, 2), R}, false, false, 1, 0, true, {Point(3, 2), R}},
        {"a step up", 3, {Point(2, 2), R}, false, false, 0, -1, true, {Point(2, 1), R}},
        {"off the right edge", 3, {Point(6, 2), R}, false, false, 1, 0, false, {Point(6, 2), R}},
        {"off the top", 0, {Point(4, 0), R}, false, false, 0, -1, false, {Point(4, 0), R}},
        {"off the bottom, lying down the board", 1, {Point(5, 3), D}, false, false, 0, 1, false, {Point(5, 3), D}},
        // A quarter turn about the middle link: three links keep their middle one.
        {"three links turned clockwise", 1, {Point(3, 2), R}, true, true, 0, 0, true, {Point(4, 1), D}},
        {"three links turned back", 1, {Point(4, 1), D}, true, false, 0, 0, true, {Point(3, 2), R}},
        // Four links turn about the second: the first comes round to the top.
        {"four links turned clockwise", 3, {Point(2, 3), R}, true, true, 0, 0, true, {Point(3, 2), D}},
        // Turned against an edge, a piece is pushed back onto the board.
        {"against the top", 3, {Point(2, 0), R}, true, true, 0, 0, true, {Point(3, 0), D}},
        {"against the left", 3, {Point(0, 1), D}, true, true, 0, 0, true, {Point(3, 2), L}},
        {"a half turn leaves it in place", 0, {Point(4, 4), R}, true, true, 0, 0, true, {Point(4, 4), D}},
    };
    // A fresh board per case, so the move count checked below reflects that case's single attempt.
    for (const Case& c : cases) {
        ChainBoard board;
        // In "against the left", four links down from (0,1) turn about (0,2) and would reach
        // (-2,2) facing left. The piece is pushed two squares right, to start at (3,2).
        ASSERT_TRUE(board.setLayout(with(board.getLayout(), c.piece, c.before))) << c.what;
        const bool taken = c.turn ? board.turn(c.piece, c.clockwise) : board.move(c.piece, c.dx, c.dy);
        EXPECT_EQ(taken, c.taken) << c.what;
        EXPECT_TRUE(board.getLayout()[size_t(c.piece)] == c.after)
            << c.what << ": at " << board.getLayout()[size_t(c.piece)].first.x << ","
            << board.getLayout()[size_t(c.piece)].first.y << " dir " << board.getLayout()[size_t(c.piece)].direction;
        // A refused move or turn leaves the count at zero; only a taken one counts.
        EXPECT_EQ(board.getMoves(), c.taken ? 1 : 0) << c.what;
        // Whether the attempt was taken or refused, the piece must end wholly on the board.
        EXPECT_TRUE(ChainBoard::fitsOnBoard(c.piece, board.getLayout()[size_t(c.piece)])) << c.what;
    }
    // Piece indices outside 0 to kPieces-1 are refused, as are layouts with a piece off the board
    // or a direction other than the four.
    ChainBoard board;
    EXPECT_FALSE(board.move(5, 1, 0));
    EXPECT_FALSE(board.turn(-1, true));
    EXPECT_FALSE(board.setLayout(with(board.getLayout(), 3, {Point(8, 0), R}))) << "four links from column 8 stick out";
    EXPECT_FALSE(board.setLayout(with(board.getLayout(), 0, {Point(0, 0), 4}))) << "no such direction";
}

TEST(ChainBoard, OnlyAHookMeetingAnEyeConnects) {
    // Parked with no two ends side by side: 0 and 3 across the bottom rows, 1
    // (hook at 3,5; eye at 5,5), 2 at the top right, 4 (hook at 7,5; eye at 8,5).
    const Layout parked = {Placement{Point(0, 5), R}, Placement{Point(3, 5), R}, Placement{Point(8, 0), R},
                           Placement{Point(0, 3), R}, Placement{Point(7, 5), R}};
    struct Case {
        const char* what;
        int piece;
        Placement at;
        int joints;
    };
    // Each case moves one piece out of parking. "a hook under an eye" puts piece 4's hook at
    // (8,1), directly below piece 2's eye at (8,0).
    const Case cases[] = {
        {"parked apart", 0, {Point(0, 5), R}, 0},
        {"a hook under an eye", 4, {Point(8, 1), R}, 1},
        {"an eye over an eye", 2, {Point(5, 4), U}, 0},
        {"hook to hook", 0, {Point(1, 5), R}, 0},
        {"a hook at the wall ring", 0, {Point(0, 1), R}, 1},
        {"an eye at the wall ring", 2, {Point(0, 1), R}, 0},
        {"a hook at the post ring", 1, {Point(9, 4), U}, 1},
        // Only the ends count: a hook above the middle link of 1 holds nothing.
        {"a hook beside a middle link", 0, {Point(4, 4), U}, 0},
    };
    for (const Case& c : cases) {
        ChainBoard board;
        // A fresh board per case, each starting from the parked layout with one piece changed.
        ASSERT_TRUE(board.setLayout(with(parked, c.piece, c.at))) << c.what;
        EXPECT_EQ(board.joints(), c.joints) << c.what;
    }
    // Where a joint is, for the clasp drawn over it: the hook's square and the ring's.
    ChainBoard board;
    ASSERT_TRUE(board.setLayout(with(parked, 0, {Point(0, 1), R})));
    // Zero-initialised, so only the entries joints() fills hold positions.
    ChainBoard::Joints where{};
    ASSERT_EQ(board.joints(&where), 1);
    EXPECT_TRUE(where[0].a == Point(0, 1));
    EXPECT_TRUE(where[0].b == ChainBoard::wallRing());
}

TEST(ChainBoard, TheChainIsWholeOnlyFromRingToRingClearOfCratesAndOfItself) {
    const Layout whole = handMadeChain();
    ChainBoard board;
    ASSERT_TRUE(board.setLayout(whole));
    EXPECT_TRUE(board.isWhole());
    // Five pieces give four joints between neighbours plus one at each ring, which makes kPieces +
    // 1.
    EXPECT_EQ(board.joints(), ChainBoard::kPieces + 1) << "four joints and the two rings";
    // Any one piece a step or a turn out of place breaks it.
    for (int p = 0; p < ChainBoard::kPieces; ++p) {
        for (const auto& [dx, dy] : {std::pair<int, int>{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            ChainBoard moved;
            // The layout was already accepted above, so the result is not checked here; a refused
            // move leaves the chain whole and is skipped.
            moved.setLayout(whole);
            if (moved.move(p, dx, dy)) {
                EXPECT_FALSE(moved.isWhole()) << "piece " << p << " moved " << dx << "," << dy;
            }
        }
        // A piece with a hook at one end and an eye at the other fits only one way round.
        if (ChainBoard::firstEnd(p) == ChainBoard::lastEnd(p)) continue;
        ChainBoard turned;
        turned.setLayout(whole);
        // Two clockwise quarter turns point the piece the opposite way, swapping which end is its
        // hook.
        turned.turn(p, true);
        turned.turn(p, true);
        EXPECT_FALSE(turned.isWhole()) << "piece " << p << " the other way round";
    }
    // Only crate squares are blocked; an empty square and a square off the board are not.
    EXPECT_TRUE(ChainBoard::blocked(Point(3, 2)));
    EXPECT_FALSE(ChainBoard::blocked(Point(0, 0)));
    EXPECT_FALSE(ChainBoard::blocked(Point(-1, 1)));
}

TEST(ChainBoard, NoWholeChainLiesOnACrateOrDoublesBack) {
    // Every layout that makes a whole chain, which the solver's moves aim at.
    const auto& all = ChainSolver::wholeChains();
    // The crates and the order the ends force leave a couple of hundred ways, all of them whole.
    EXPECT_GT(all.size(), 50u);
    EXPECT_LT(all.size(), 400u);
    // Keys layouts by where pieces 0 and 3 lie, to show there are several distinct ways to lay the
    // chain and not just repeats of one.
    std::set<std::tuple<int, int, int, int, int, int>> distinct;
    for (const Layout& layout : all) {
        ChainBoard board;
        ASSERT_TRUE(board.setLayout(layout));
        ASSERT_TRUE(board.isWhole());
        for (int p = 0; p < ChainBoard::kPieces; ++p)
            for (int k = 0; k < ChainBoard::length(p); ++k) ASSERT_FALSE(ChainBoard::blocked(board.square(p, k)));
        distinct.insert({layout[0].first.x, layout[0].first.y, layout[0].direction, layout[3].first.x,
                         layout[3].first.y, layout[3].direction});
    }
    EXPECT_GT(distinct.size(), 5u) << "more than one way to lay it";
}

// Each seed gives a repeatable deal, so a failure message can name the seed to reproduce it.
TEST(ChainSolver, AThousandDealtBoardsAreScatteredAndAllMended) {
    int longest = 0, total = 0;
    std::set<std::tuple<int, int, int>> firstPlaces;
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        RandomSource::seed(seed);
        ChainBoard board = ChainSolver::deal();
        const Layout start = board.getLayout();
        firstPlaces.insert({start[0].first.x, start[0].first.y, start[0].direction});
        // Scattered: no piece on another or on a crate.
        std::set<std::pair<int, int>> squares;
        for (int p = 0; p < ChainBoard::kPieces; ++p)
            for (int k = 0; k < ChainBoard::length(p); ++k) {
                const Point at = board.square(p, k);
                ASSERT_FALSE(ChainBoard::blocked(at)) << "seed " << seed;
                // A square already in the set makes insert return false, which means two links
                // overlap.
                ASSERT_TRUE(squares.insert({at.x, at.y}).second) << "seed " << seed;
            }
        // distance is the number of presses the solver expects to need; following nextMove must
        // take exactly that many, so each of its moves is one press closer.
        const int needed = ChainSolver::distance(board);
        ASSERT_GE(needed, ChainSolver::kMinPresses) << "seed " << seed;
        ASSERT_LE(needed, 40) << "seed " << seed;
        int presses = 0;
        // The cap of 60 lies above the asserted bound of 40 and stops the loop if the solver ever
        // fails to finish.
        while (!board.isWhole() && presses < 60) {
            const ChainMove move = ChainSolver::nextMove(board);
            ASSERT_GE(move.piece, 0) << "seed " << seed;
            ASSERT_TRUE(ChainSolver::apply(board, move)) << "seed " << seed << " press " << presses;
            ++presses;
        }
        ASSERT_TRUE(board.isWhole()) << "seed " << seed;
        EXPECT_EQ(presses, needed) << "seed " << seed;
        // Once the chain is whole, nextMove has nothing to do and reports piece -1.
        EXPECT_EQ(ChainSolver::nextMove(board).piece, -1);
        longest = std::max(longest, needed);
        total += needed;
    }
    EXPECT_GT(firstPlaces.size(), 60u) << "deals vary";
    // Integer division, so this is the average rounded down over the thousand deals.
    EXPECT_GE(total / 1000, ChainSolver::kMinPresses) << "a typical start is a score of presses away";
    EXPECT_LE(longest, 40);
}

class ChainScreen : public PuzzleStage {
protected:
    // Seeding first makes the deal repeatable. ADD_FAILURE is used because ASSERT_* cannot return
    // from a function that returns a value. The tutorial must be dismissed before the board takes
    // clicks, then the puzzle gets up to a second to be on top and Idle.
    MgChainPieces* start(bool replay = false, unsigned seed = 7) {
        RandomSource::seed(seed);
        auto* puzzle = new MgChainPieces(0, false, replay);
        app->launchState(puzzle);
        if (!dismissMessage()) ADD_FAILURE() << "no tutorial";
        stepUntil([&] { return top() == puzzle && puzzle->getPhase() == ScreenBase::Idle; }, 1000);
        return puzzle;
    }
    void clickAt(const Point& p) {
        click(p.x, p.y);
        // The extra 20 ms past kTweenMs lets any move the click started finish before the test
        // looks at the widgets.
        step(ChainPieceWidget::kTweenMs + 20);
    }
    // Picks the piece up when it is not in hand, then presses the arrow the move names.
    void play(MgChainPieces* puzzle, const ChainMove& move) {
        // A click on the piece already in hand would put it down, so the click is made only when
        // another piece, or none, is picked.
        if (puzzle->getPicked() != move.piece) clickCentre(puzzle->getPiece(move.piece)->getRect());
        step(20);
        ASSERT_EQ(puzzle->getPicked(), move.piece);
        ChainArrowPad* pad = move.turn ? puzzle->getTurnPad() : puzzle->getMovePad();
        int zone = move.clockwise ? ChainArrowPad::Clockwise : ChainArrowPad::Anticlockwise;
        // For a step, dx is tested before dy, so a move with dx 0 and dy -1 presses Up.
        if (!move.turn) zone = move.dx > 0 ? ChainArrowPad::Right : move.dx < 0 ? ChainArrowPad::Left
                               : move.dy > 0 ? ChainArrowPad::Down : ChainArrowPad::Up;
        clickAt(pad->zoneCentre(zone));
    }
};

TEST_F(ChainScreen, APickedPieceMovesAndTurnsWithTheArrowsAndIsPutDownAgain) {
    MgChainPieces* puzzle = start();
    EXPECT_EQ(puzzle->getMessage(), app->getLabelManager()->getLabel("MINIGAME_TUTORIAL_2_2"));
    EXPECT_EQ(puzzle->getPicked(), -1);
    EXPECT_FALSE(puzzle->getMovePad()->isLive()) << "nothing in hand, the arrows are dull";
    const Layout before = puzzle->getBoard().getLayout();
    // With nothing picked, the arrows are dull and a press on them changes nothing.
    clickAt(puzzle->getMovePad()->zoneCentre(ChainArrowPad::Right));
    EXPECT_TRUE(puzzle->getBoard().getLayout() == before) << "an arrow with nothing in hand moves nothing";

    const ChainMove move = ChainSolver::nextMove(puzzle->getBoard());
    ASSERT_GE(move.piece, 0);
    clickCentre(puzzle->getPiece(move.piece)->getRect());
    step(20);
    EXPECT_EQ(puzzle->getPicked(), move.piece);
    EXPECT_TRUE(puzzle->getPiece(move.piece)->isPicked());
    EXPECT_TRUE(puzzle->getTurnPad()->isLive());
    EXPECT_TRUE(puzzle->getMovePad()->isLive());

    play(puzzle, move);
    EXPECT_EQ(puzzle->getBoard().getMoves(), 1);
    // The expected board repeats the same move on the starting layout, so the screen's board must
    // match the solver's apply.
    ChainBoard expected;
    expected.setLayout(before);
    ChainSolver::apply(expected, move);
    EXPECT_TRUE(puzzle->getBoard().getLayout() == expected.getLayout());
    // After clickAt's wait, the widget must sit exactly on the squares of its new placement, with
    // no tween left.
    const Rect squares = MgChainPieces::squaresOf(move.piece, expected.getLayout()[size_t(move.piece)]);
    const Rect now = puzzle->getPiece(move.piece)->getRect();
    EXPECT_EQ(now.x, squares.x);
    EXPECT_EQ(now.y, squares.y);
    EXPECT_EQ(now.w, squares.w);
    EXPECT_EQ(now.h, squares.h);

    // Another piece taken in hand puts the first down; a second click puts it down too.
    const int other = (move.piece + 1) % ChainBoard::kPieces;
    clickCentre(puzzle->getPiece(other)->getRect());
    step(20);
    EXPECT_EQ(puzzle->getPicked(), other);
    EXPECT_FALSE(puzzle->getPiece(move.piece)->isPicked());
    clickCentre(puzzle->getPiece(other)->getRect());
    step(20);
    EXPECT_EQ(puzzle->getPicked(), -1);
    EXPECT_FALSE(puzzle->getTurnPad()->isLive());
}

TEST_F(ChainScreen, ATurnSwingsThePieceRoundRatherThanJumping) {
    MgChainPieces* puzzle = start(false, 11);
    clickCentre(puzzle->getPiece(3)->getRect());
    step(20);
    const int turnsBefore = puzzle->getBoard().getLayout()[3].direction;
    // click rather than clickAt, so the test can look 30 ms in while the piece is still turning.
    click(puzzle->getTurnPad()->zoneCentre(ChainArrowPad::Clockwise).x,
          puzzle->getTurnPad()->zoneCentre(ChainArrowPad::Clockwise).y);
    step(30);
    EXPECT_TRUE(puzzle->getPiece(3)->isTweening()) << "the move is seen, not a jump";
    step(ChainPieceWidget::kTweenMs);
    EXPECT_FALSE(puzzle->getPiece(3)->isTweening());
    // One clockwise quarter turn, wrapping 3 to 0.
    EXPECT_EQ(puzzle->getBoard().getLayout()[3].direction, (turnsBefore + 1) % 4);
}

TEST_F(ChainScreen, AStepOffTheBoardIsRefusedWithANudge) {
    MgChainPieces* puzzle = start(false, 5);
    clickCentre(puzzle->getPiece(0)->getRect());
    step(20);
    // Up until the top row, then once more.
    const Point up = puzzle->getMovePad()->zoneCentre(ChainArrowPad::Up);
    while (puzzle->getBoard().square(0, 0).y > 0 && puzzle->getBoard().square(0, 1).y > 0) clickAt(up);
    const Layout before = puzzle->getBoard().getLayout();
    const int moves = puzzle->getBoard().getMoves();
    // click with a short step, so the refusal can be seen while it is still playing.
    click(up.x, up.y);
    step(30);
    EXPECT_TRUE(puzzle->getBoard().getLayout() == before);
    EXPECT_EQ(puzzle->getBoard().getMoves(), moves);
    EXPECT_TRUE(puzzle->getPiece(0)->isBumping()) << "the refusal is seen";
    step(ChainPieceWidget::kTweenMs);
    EXPECT_FALSE(puzzle->getPiece(0)->isBumping());
}

TEST_F(ChainScreen, HoverLightsAPieceAndTheArrowUnderThePointer) {
    MgChainPieces* puzzle = start();
    ChainPieceWidget* piece = puzzle->getPiece(1);
    const Rect r = piece->getRect();
    Texture* rest = piece->currentTexture();
    // A bare Moved event with no button is enough to light the piece.
    send(MouseEvent::Moved, r.x + r.w / 2, r.y + r.h / 2);
    EXPECT_TRUE(piece->isHovered());
    EXPECT_NE(piece->currentTexture(), rest) << "lit under the pointer";
    clickCentre(r);
    step(20);
    const Point up = puzzle->getMovePad()->zoneCentre(ChainArrowPad::Up);
    send(MouseEvent::Moved, up.x, up.y);
    // The pad follows the pointer from zone to zone.
    EXPECT_EQ(puzzle->getMovePad()->hoveredZone(), ChainArrowPad::Up);
    const Point left = puzzle->getMovePad()->zoneCentre(ChainArrowPad::Left);
    send(MouseEvent::Moved, left.x, left.y);
    EXPECT_EQ(puzzle->getMovePad()->hoveredZone(), ChainArrowPad::Left);
}

TEST_F(ChainScreen, TheSolversPressesMendTheChainWithAFlourishThenTheWonMessage) {
    // Launched as a replay, so a win leads to the replay menu and not on into the story.
    MgChainPieces* puzzle = start(true);
    int presses = 0;
    while (!puzzle->getBoard().isWhole() && presses < 60) {
        play(puzzle, ChainSolver::nextMove(puzzle->getBoard()));
        ++presses;
    }
    ASSERT_TRUE(puzzle->getBoard().isWhole());
    EXPECT_TRUE(puzzle->isFlourishing());
    EXPECT_EQ(puzzle->getPicked(), -1);
    EXPECT_FALSE(puzzle->getMovePad()->isLive()) << "a mended chain takes no more presses";
    // The puzzle counts as won only after kFlourishMs. It has not won at half that time, and it
    // has won after one and a half times it.
    EXPECT_FALSE(puzzle->isWon()) << "the pieces light up first";
    step(MgChainPieces::kFlourishMs / 2);
    EXPECT_FALSE(puzzle->isWon());
    step(MgChainPieces::kFlourishMs);
    EXPECT_TRUE(puzzle->isWon());
    ASSERT_TRUE(dismissMessage());
    // The exit is taken after the won message goes, so the log is still empty until then.
    stepUntil([&] { return !exits.log.empty(); }, 2000);
    EXPECT_EQ(exits.log, std::vector<std::string>{"replay menu"});
}

TEST_F(ChainScreen, RestartDealsAgainInPlace) {
    MgChainPieces* puzzle = start(false, 3);
    play(puzzle, ChainSolver::nextMove(puzzle->getBoard()));
    ASSERT_EQ(puzzle->getBoard().getMoves(), 1);
    // A restart comes after one press has been counted.
    clickCentre(puzzle->getRestartButton()->getRect());
    step(30);
    // The same puzzle stays on top, with a fresh deal at least kMinPresses from whole.
    EXPECT_EQ(top(), puzzle);
    EXPECT_EQ(puzzle->getBoard().getMoves(), 0);
    EXPECT_EQ(puzzle->getPicked(), -1);
    EXPECT_GE(ChainSolver::distance(puzzle->getBoard()), ChainSolver::kMinPresses);
    for (int p = 0; p < ChainBoard::kPieces; ++p) {
        // After only 30 ms, every widget already sits on its new squares: a restart places the
        // pieces at once rather than tweening them.
        const Rect squares = MgChainPieces::squaresOf(p, puzzle->getBoard().getLayout()[size_t(p)]);
        EXPECT_EQ(puzzle->getPiece(p)->getRect().x, squares.x) << p;
        EXPECT_EQ(puzzle->getPiece(p)->getRect().y, squares.y) << p;
    }
}

TEST_F(ChainScreen, SkipWaitsForItsCountdownInTheStoryAndBackLeavesAReplayAtOnce) {
    MgChainPieces* story = start(false);
    ASSERT_NE(story->getSkipButton(), nullptr);
    // In the story, skip waits for a countdown; a press after 700 ms still leaves the puzzle on
    // top.
    clickCentre(story->getSkipButton()->getRect());
    step(700);
    EXPECT_EQ(top(), story) << "skip is not yet there to press";
    step(MiniGameBase::kSkipMs);
    clickCentre(story->getSkipButton()->getRect());
    stepUntil([&] { return !exits.log.empty(); }, 2000);
    EXPECT_EQ(exits.log, std::vector<std::string>{"story"}) << "a skipped puzzle moves the story on";

    // The stack and the log are emptied, so the replay below starts clean.
    clearStack();
    exits.log.clear();
    MgChainPieces* replay = start(true);
    ASSERT_NE(replay->getCancelButton(), nullptr);
    // In a replay, cancel leaves at once, with no countdown to wait for.
    clickCentre(replay->getCancelButton()->getRect());
    stepUntil([&] { return !exits.log.empty(); }, 2000);
    EXPECT_EQ(exits.log, std::vector<std::string>{"replay menu"});
}

TEST_F(ChainScreen, AnUnknownVariantShowsNoTutorialAndNoBoard) {
    // Launched with first argument 2 and no dismissMessage, since no tutorial appears.
    auto* puzzle = new MgChainPieces(2, false, true);
    app->launchState(puzzle);
    step(700);
    EXPECT_EQ(top(), puzzle);
    EXPECT_EQ(puzzle->getPiece(0), nullptr);
    EXPECT_EQ(puzzle->getTurnPad(), nullptr);
    EXPECT_EQ(puzzle->getMessage(), "");
}

TEST_F(ChainScreen, ThePiecesAreDrawnOnTheirSquaresTurnedAsTheyLie) {
    MgChainPieces* puzzle = start();
    GLGraphics g;
    g.initialise(1024, 768, 1000);
    // Draws every state, bottom first, and waits with glFinish so that readPixel sees the finished
    // frame.
    auto frame = [&] {
        g.clear();
        for (GameState* s : app->getStates()) s->draw(g);
        glFinish();
    };
    // Each piece, whichever way it lies, covers its own squares: hidden, much of
    // its rectangle shows the floor instead.
    for (int p = 0; p < ChainBoard::kPieces; ++p) {
        ChainPieceWidget* piece = puzzle->getPiece(p);
        const Rect r = piece->getRect();
        std::vector<Color> shown;
        frame();
        // Samples every second pixel each way across the piece's rectangle; a 100 by 50 rectangle
        // gives 50 times 25, or 1250, samples.
        for (int y = r.y; y < r.y + r.h; y += 2)
            for (int x = r.x; x < r.x + r.w; x += 2) shown.push_back(window->readPixel(x, y));
        piece->setVisible(false);
        frame();
        piece->setVisible(true);
        int changed = 0;
        size_t i = 0;
        for (int y = r.y; y < r.y + r.h; y += 2)
            for (int x = r.x; x < r.x + r.w; x += 2, ++i) {
                const Color c = window->readPixel(x, y);
                // A sample counts as changed when its red and green differences add up to more
                // than 40; blue is ignored.
                changed += std::abs(int(c.r) - int(shown[i].r)) + std::abs(int(c.g) - int(shown[i].g)) > 40;
            }
        // More than an eighth must change: over 156 of the 1250 samples in the example above.
        EXPECT_GT(changed, int(shown.size()) / 8) << "piece " << p;
    }
    frame();
    // The title over the board, lit brass on the dark floor.
    int brass = 0;
    // Samples every second pixel from x 300 to 558 on row 108, 130 in all; more than 10 must be
    // bright in red and green.
    for (int x = 300; x < 560; x += 2) {
        const Color c = window->readPixel(x, 108);
        brass += c.r > 180 && c.g > 150;
    }
    EXPECT_GT(brass, 10);
}

}  // namespace
