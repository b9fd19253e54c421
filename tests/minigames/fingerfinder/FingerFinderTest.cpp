// The powder puzzle: its rules, its solver on a thousand deals, and the
// screen played with real drags and clicks in a window with the real pictures.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/app/MouseEvent.h"
#include "engine/core/RandomSource.h"
#include "engine/gui/CountdownButton.h"
#include "engine/gui/StaticImageButton.h"
#include "game/minigames/fingerfinder/FingerFinderArt.h"
#include "game/minigames/fingerfinder/FingerFinderBoard.h"
#include "game/minigames/fingerfinder/FingerFinderCase.h"
#include "game/minigames/fingerfinder/FingerFinderSolver.h"
#include "game/minigames/fingerfinder/MgFingerFinder2.h"
#include "game/minigames/fingerfinder/PowderJar.h"
#include "game/minigames/fingerfinder/PowderSurface.h"
#include "tests/minigames/frame/PuzzleStage.h"

namespace {

using Board = FingerFinderBoard;
using Check = FingerFinderBoard::Check;
using Move = FingerFinderSolver::Move;

// The key tag case: every person other than the culprit has a print differing from the culprit's
// in one or two traits, never all three, and no two people share a print kind.
TEST(FingerFinderCase, TheKeyTagsPrintIsOnOneCardOnlyAndEveryOtherDiffersFromIt) {
    const FingerFinderCase& c = FingerFinderCase::keyTag();
    // culprit indexes printKinds, so this holds the traits every other person is measured against.
    const PrintTraits culprit = PrintTraits::ofKind(c.printKinds[c.culprit]);
    std::set<int> kinds;
    for (int p = 0; p < FingerFinderCase::kPeople; ++p) {
        kinds.insert(c.printKinds[p]);
        if (p != c.culprit) {
            const int differences = culprit.differences(PrintTraits::ofKind(c.printKinds[p]));
            EXPECT_GE(differences, 1) << "person " << p;
            // Three differences, the most PrintTraits allows, would make the wrong card too easy
            // to rule out, so it is refused.
            EXPECT_LE(differences, 2) << "person " << p << ": a near miss, not a give-away";
        }
    }
    EXPECT_EQ(kinds.size(), size_t(FingerFinderCase::kPeople));
}

// Each line a script of moves on a fresh deal and what Check answers at the end.
TEST(FingerFinderBoard, CheckAnswersByDustAndCard) {
    struct Case {
        const char* what;
        int dusted;      // permille reported before checking
        int pagesToMatch;  // 0: check the match, else that many cards past it
        Check expected;
        bool won;
    } cases[] = {
        {"nothing dusted", 0, 0, Check::PowderFirst, false},
        {"just short of the mark", Board::kPrintsShowPermille - 1, 0, Check::PowderFirst, false},
        {"at the mark, the match", Board::kPrintsShowPermille, 0, Check::Match, true},
        {"dusted, a wrong card", 900, 1, Check::Wrong, false},
        {"dusted, another wrong card", 1000, 3, Check::Wrong, false},
    };
    // Every case reseeds with 4 and deals again, so each script runs on the same fresh board.
    for (const Case& c : cases) {
        RandomSource::seed(4);
        Board board = Board::deal(FingerFinderCase::keyTag().culprit);
        // The mark is inclusive: kPrintsShowPermille - 1 still answers PowderFirst even on the
        // match, while kPrintsShowPermille lets the match win.
        board.setDusted(c.dusted);
        while (board.getPage() != (board.culpritPosition() + c.pagesToMatch) % Board::kCards) board.down();
        // Pages down from 0 until the page is pagesToMatch cards past the match, wrapping, then
        // checks once.
        EXPECT_EQ(board.check(), c.expected) << c.what;
        EXPECT_EQ(board.isWon(), c.won) << c.what;
        // Only Wrong strikes off the shown card; PowderFirst and Match leave it standing.
        EXPECT_EQ(board.isStruckOff(board.getPage()), c.expected == Check::Wrong) << c.what;
    }
}

// Seed 8 with culprit 0 fixes the board for every step below.
TEST(FingerFinderBoard, ShownPrintsStayShownStruckCardsStayStruckAndAWonBoardIsStill) {
    RandomSource::seed(8);
    Board board = Board::deal(0);
    EXPECT_NE(board.culpritPosition(), 0) << "the match is never the first card up";
    // Once 700 permille has shown the prints, a later lower report of 100 does not hide them.
    board.setDusted(700);
    board.setDusted(100);  // the meter never goes down in play, but a shown print would not vanish anyway
    EXPECT_TRUE(board.printsShown());
    board.setDusted(5000);
    // Reports above 1000 are clamped to 1000.
    EXPECT_EQ(board.getDusted(), 1000);
    board.up();
    EXPECT_EQ(board.getPage(), Board::kCards - 1) << "paging goes round";
    board.down();
    EXPECT_EQ(board.getPage(), 0);
    // Page 0 is never the match, so this first check is Wrong and strikes the card off.
    ASSERT_EQ(board.check(), Check::Wrong);
    EXPECT_EQ(board.check(), Check::Ignored) << "a struck card counts once";
    EXPECT_EQ(board.getWrongChecks(), 1);
    while (board.getPage() != board.culpritPosition()) board.down();
    EXPECT_EQ(board.check(), Check::Match);
    const int page = board.getPage();
    // On a won board down and up are both ignored, so the page stays on the match.
    board.down();
    board.up();
    board.up();
    EXPECT_EQ(board.getPage(), page) << "a won board no longer pages";
    // A check on a won board is Ignored and changes nothing.
    EXPECT_EQ(board.check(), Check::Ignored);
}

// Every deal is won by dusting, at most two pages and one Check: the match is
// never more than two cards away either way round.
TEST(FingerFinderSolver, WinsAThousandDealsInAtMostFourMovesAfterTheDust) {
    // Collects the match's position over all deals, to show that every place except 0 comes up.
    std::set<int> positions;
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        RandomSource::seed(seed);
        Board board = Board::deal(FingerFinderCase::keyTag().culprit);
        positions.insert(board.culpritPosition());
        std::set<int> people;
        for (int i = 0; i < Board::kCards; ++i) people.insert(board.personAt(i));
        // Every card on a dealt board belongs to a different person.
        ASSERT_EQ(people.size(), size_t(Board::kCards)) << "seed " << seed;
        // On a fresh board nothing is dusted, so the solver's first answer must be Dust.
        ASSERT_EQ(FingerFinderSolver::nextMove(board), Move::Dust);
        int moves = 0;
        // Runs the solver until it answers None; four moves allow the dust, up to two pages either
        // way and one check.
        for (Move m = FingerFinderSolver::nextMove(board); m != Move::None; m = FingerFinderSolver::nextMove(board)) {
            FingerFinderSolver::apply(board, m);
            ASSERT_LE(++moves, 4) << "seed " << seed;
        }
        EXPECT_TRUE(board.isWon()) << "seed " << seed;
        EXPECT_EQ(board.getWrongChecks(), 0);
    }
    // Over 1000 deals the match lands on each of places 1 to 4 and never on 0.
    EXPECT_EQ(positions, (std::set<int>{1, 2, 3, 4})) << "the match turns up at every place but the first";
}

TEST(FingerFinderSolver, TheSweepStaysOnTheSurfaceInShortSteps) {
    using namespace FingerFinderArt;
    // The last argument is the step length the sweep must not exceed between points.
    const std::vector<Point> path = FingerFinderSolver::sweep(kSurfaceWidth, kSurfaceHeight, kBrushSize, 12);
    ASSERT_GT(path.size(), 20u);
    int lowest = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        EXPECT_GE(path[i].x, 0);
        EXPECT_LE(path[i].x, kSurfaceWidth);
        EXPECT_GE(path[i].y, 0);
        EXPECT_LE(path[i].y, kSurfaceHeight);
        lowest = std::max(lowest, path[i].y);
        if (i > 0) {
            const int dx = path[i].x - path[i - 1].x, dy = path[i].y - path[i - 1].y;
            // Comparing squared distance with 12 * 12 keeps the test in integers: a step of (9, 8)
            // gives 145 and fails, while (9, 7) gives 130 and passes.
            EXPECT_LE(dx * dx + dy * dy, 12 * 12) << "step " << i;
        }
    }
    // The deepest point must come within half a brush of the bottom edge, so the brush reaches the
    // bottom of the surface.
    EXPECT_GE(lowest, kSurfaceHeight - kBrushSize / 2) << "down to the bottom edge";
    // A zero-width surface gives an empty path.
    EXPECT_TRUE(FingerFinderSolver::sweep(0, 10, 64, 12).empty());
}

// Drives MgFingerFinder2 through PuzzleStage; start here defaults to replay mode, unlike the
// comparison screen's.
class PowderScreen : public PuzzleStage {
protected:
    MgFingerFinder2* start(bool replay = true, unsigned seed = 11) {
        RandomSource::seed(seed);
        auto* puzzle = new MgFingerFinder2(0, false, replay);
        app->launchState(puzzle);
        if (!dismissMessage()) ADD_FAILURE() << "no tutorial";
        stepUntil([&] { return top() == puzzle && puzzle->getPhase() == ScreenBase::Idle; }, 1000);
        return puzzle;
    }
    // Holds the button down along the solver's sweep of the surface.
    void dust(MgFingerFinder2* puzzle) {
        using namespace FingerFinderArt;
        const std::vector<Point> path = FingerFinderSolver::sweep(kSurfaceWidth, kSurfaceHeight, kBrushSize, 12);
        // Moves to the start first so the press lands where the path begins, in screen coordinates
        // offset by the surface's position.
        send(MouseEvent::Moved, kSurfaceX + path[0].x, kSurfaceY + path[0].y);
        send(MouseEvent::Pressed, kSurfaceX + path[0].x, kSurfaceY + path[0].y, MouseEvent::Left);
        for (size_t i = 1; i < path.size(); ++i) {
            // Each move carries the left button and the step from the previous point as the motion
            // delta.
            send(MouseEvent::Moved, kSurfaceX + path[i].x, kSurfaceY + path[i].y, MouseEvent::Left,
                 path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
            // Steps every eighth point so the screen updates during the drag rather than only
            // after it.
            if (i % 8 == 0) step(30);
        }
        send(MouseEvent::Released, kSurfaceX + path.back().x, kSurfaceY + path.back().y, MouseEvent::Left);
        step(30);
        (void)puzzle;
    }
    void pageToMatch(MgFingerFinder2* puzzle) {
        // Clicks Down at most kCards times and stops early once the page reaches the match.
        for (int i = 0; i < FingerFinderBoard::kCards && !(puzzle->getBoard().getPage() == puzzle->getBoard().culpritPosition()); ++i) {
            clickCentre(puzzle->getDownButton()->getRect());
            step(30);
        }
    }
};

// A check before any dusting answers with the powder-first note; once it is dismissed, the message
// reverts to the tutorial text.
TEST_F(PowderScreen, CheckBeforeDustingAsksForPowderAndHelpThenShowsTheTutorialAgain) {
    MgFingerFinder2* puzzle = start();
    const std::string tutorial = app->getLabelManager()->getLabel("MINIGAME_TUTORIAL_2_5");
    EXPECT_EQ(puzzle->getMessage(), tutorial);
    clickCentre(puzzle->getCheckButton()->getRect());
    step(30);
    EXPECT_EQ(puzzle->getMessage(), app->getLabelManager()->getLabel("MSG_POWDER_FIRST"));
    ASSERT_TRUE(dismissMessage());
    // Waits until the note has gone and the puzzle is on top again.
    stepUntil([&] { return top() == puzzle; }, 1000);
    EXPECT_EQ(puzzle->getMessage(), tutorial) << "help shows the tutorial, not the last note";
    EXPECT_FALSE(puzzle->getBoard().isWon());
}

TEST_F(PowderScreen, DraggingWithoutTheBrushLeavesTheTagBareAndWithItTheGaugeFillsPastTheMark) {
    MgFingerFinder2* puzzle = start();
    const Rect tag = puzzle->getSurface()->getRect();
    // A press on the tag with no brush loaded makes the jar beckon.
    send(MouseEvent::Pressed, tag.x + 50, tag.y + 50, MouseEvent::Left);
    send(MouseEvent::Released, tag.x + 50, tag.y + 50, MouseEvent::Left);
    EXPECT_TRUE(puzzle->getJarButton()->isBeckoning()) << "the jar shows where the brush is";
    // A full sweep without the brush leaves no stamps and no dust.
    dust(puzzle);
    EXPECT_EQ(puzzle->getSurface()->getStamps(), 0) << "no brush in the hand";
    EXPECT_EQ(puzzle->getBoard().getDusted(), 0);

    // Clicking the jar loads the brush and shows the jar open.
    clickCentre(puzzle->getJarButton()->getRect());
    step(30);
    ASSERT_TRUE(puzzle->getSurface()->isBrushLoaded());
    EXPECT_TRUE(puzzle->getJarButton()->isOpen()) << "the jar shows its brush gone";
    // One press and short strokes: a little powder, the prints not yet up.
    const int x = FingerFinderArt::kSurfaceX + 100, y = FingerFinderArt::kSurfaceY + 100;
    // A press, one 10-pixel move and a release leave exactly two stamps, some dust, and the prints
    // not yet up.
    send(MouseEvent::Pressed, x, y, MouseEvent::Left);
    send(MouseEvent::Moved, x + 10, y, MouseEvent::Left, 10, 0);
    send(MouseEvent::Released, x + 10, y, MouseEvent::Left);
    step(30);
    EXPECT_EQ(puzzle->getSurface()->getStamps(), 2);
    EXPECT_GT(puzzle->getBoard().getDusted(), 0);
    EXPECT_FALSE(puzzle->getBoard().printsShown());
    // Moving with the button up puts no powder down.
    send(MouseEvent::Moved, x + 40, y, 0, 30, 0);
    EXPECT_EQ(puzzle->getSurface()->getStamps(), 2);

    dust(puzzle);
    // A full sweep with the brush loaded pushes the dust past the mark; a failure prints the
    // amount reached.
    EXPECT_TRUE(puzzle->getBoard().printsShown()) << "dusted " << puzzle->getBoard().getDusted();
}

TEST_F(PowderScreen, AWrongCardIsStruckOffWithANoteAndTheMatchWinsAfterItsGlow) {
    MgFingerFinder2* puzzle = start();
    // Loads the brush without a step in between; the sweep's own steps let the screen catch up.
    clickCentre(puzzle->getJarButton()->getRect());
    dust(puzzle);
    ASSERT_TRUE(puzzle->getBoard().printsShown());
    // The first card is never the match.
    clickCentre(puzzle->getCheckButton()->getRect());
    step(30);
    EXPECT_TRUE(puzzle->getBoard().isStruckOff(0));
    EXPECT_EQ(puzzle->getMessage(), app->getLabelManager()->getLabel("MSG_INCORRECT"));
    ASSERT_TRUE(dismissMessage());
    stepUntil([&] { return top() == puzzle; }, 1000);

    pageToMatch(puzzle);
    ASSERT_EQ(puzzle->getBoard().getPage(), puzzle->getBoard().culpritPosition());
    clickCentre(puzzle->getCheckButton()->getRect());
    step(30);
    // A matching check starts the glow; the win waits for the flourish.
    EXPECT_TRUE(puzzle->isSettling());
    EXPECT_FALSE(puzzle->isWon()) << "the glow comes first";
    const int page = puzzle->getBoard().getPage();
    clickCentre(puzzle->getDownButton()->getRect());
    // No step follows the click, so the page is read right after it and must be unchanged while
    // the card glows.
    EXPECT_EQ(puzzle->getBoard().getPage(), page) << "nothing is taken while the card glows";
    step(MgFingerFinder2::kFlourishMs + 30);
    EXPECT_TRUE(puzzle->isWon());
    ASSERT_TRUE(dismissMessage());
    stepUntil([&] { return !exits.log.empty(); }, 2000);
    EXPECT_EQ(exits.log, std::vector<std::string>{"replay menu"});
}

// Story mode with seed 5: restart must keep the same puzzle, hide the prints, clear the surface,
// return the brush and close the jar.
TEST_F(PowderScreen, RestartTakesThePowderOffAndDealsAgainInPlace) {
    MgFingerFinder2* puzzle = start(false, 5);
    clickCentre(puzzle->getJarButton()->getRect());
    dust(puzzle);
    ASSERT_TRUE(puzzle->getBoard().printsShown());
    clickCentre(puzzle->getRestartButton()->getRect());
    step(30);
    EXPECT_EQ(top(), puzzle) << "reset in place";
    EXPECT_FALSE(puzzle->getBoard().printsShown());
    EXPECT_EQ(puzzle->getSurface()->dustedPermille(), 0);
    EXPECT_FALSE(puzzle->getSurface()->isBrushLoaded()) << "the brush is back in its jar";
    EXPECT_FALSE(puzzle->getJarButton()->isOpen());
}

// In the story the skip button first starts a countdown; a second click after kSkipMs exits to
// "story", while in a replay the cancel button exits to the replay menu at once.
TEST_F(PowderScreen, SkipWorksOnlyAfterItsCountdownInTheStoryAndBackAtOnceInAReplay) {
    MgFingerFinder2* story = start(false);
    clickCentre(story->getSkipButton()->getRect());
    step(30);
    EXPECT_TRUE(exits.log.empty()) << "skip counts down first";
    step(MiniGameBase::kSkipMs + 100);
    clickCentre(story->getSkipButton()->getRect());
    stepUntil([&] { return !exits.log.empty(); }, 2000);
    EXPECT_EQ(exits.log, std::vector<std::string>{"story"});
    // Empties the stack and the exit log so the replay run is judged on its own exit.
    clearStack();
    exits.log.clear();
    MgFingerFinder2* replay = start(true);
    ASSERT_NE(replay->getCancelButton(), nullptr);
    clickCentre(replay->getCancelButton()->getRect());
    stepUntil([&] { return !exits.log.empty(); }, 2000);
    EXPECT_EQ(exits.log, std::vector<std::string>{"replay menu"});
}

// Variant 3 brings up no tutorial and no surface, and a click where Check would be leaves the
// puzzle as it is.
TEST_F(PowderScreen, AnUnknownVariantShowsNoBoardAndNoTutorial) {
    auto* puzzle = new MgFingerFinder2(3, false, true);
    app->launchState(puzzle);
    // Steps without dismissing anything; the puzzle still on top shows no message was pushed over
    // it.
    step(900);
    EXPECT_EQ(top(), puzzle) << "no tutorial came up";
    EXPECT_EQ(puzzle->getSurface(), nullptr);
    clickCentre(Rect(FingerFinderArt::kCheckX, FingerFinderArt::kCheckY, 10, 10));
    step(30);
    EXPECT_EQ(top(), puzzle);
}

}  // namespace
