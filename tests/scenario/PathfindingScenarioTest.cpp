// The whole game: the wheel-tracks route replayed from tile 1021 on the puzzles
// menu's second page, a refused and a cut-back click by hand, then solved by its
// step player; and the dark-lanes route made by the story's step type over the
// main menu, solved and leaving it behind.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/MenuButton.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/flow/StepAttributes.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MiniGamesMenu.h"
#include "game/minigames/pathfinding/MgPathFinding2.h"
#include "game/minigames/pathfinding/MgPathfinding.h"
#include "game/minigames/pathfinding/PathPointWidget.h"
#include "game/minigames/pathfinding/PathSolver.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/MemoryPuzzlePlayer.h"
#include "tests/scenario/PathfindingStepPlayer.h"
#include "tests/scenario/CleanRegister.h"
#include "tests/scenario/MenusOnTop.h"

namespace {

// Ready for a click: the puzzle is on top, its screen phase is Idle and isBusy is false. Both
// tests wait on this after the tutorial before their first click.
bool resting(GameScenario& game, MgPathfinding& puzzle) {
    return game.app().topState() == &puzzle && puzzle.getPhase() == ScreenBase::Idle && !puzzle.isBusy();
}

// A lit crossing joined to the route's end, or -1.
int litNeighbour(const MgPathfinding& puzzle) {
    // Only the crossings linked to the route's current end are looked at; the first lit one in
    // link order is returned.
    for (int p : puzzle.getMap().points[size_t(puzzle.getRoute().end())].links)
        if (puzzle.getRoute().isLit(p)) return p;
    return -1;
}

TEST(PathfindingScenario, TheWheelTracksTileIsPlayedToItsWonMessageAndBackToPageTwo) {
    CleanRegister clean;
    GameScenario game;
    ASSERT_TRUE(game.booted());
    PlayerProfile* ada = PlayerProfiles::instance().addProfile("Ada");
    ada->completedSteps = 5;  // the first tile of chapter two reached
    ada->gameStarted = true;
    while (game.app().topState()) game.app().popState();
    // With the stack emptied, the main menu launched here is the bottom screen, and the puzzles
    // menu opened from it is where the replayed puzzle returns.
    game.app().launchMainMenu(MainMenu::AtStart);
    ASSERT_TRUE(game.runUntil([&] { return mainMenuUp(game); }, 3000));
    game.clickCentre(game.find<MainMenu>()->getButton(MainMenu::PuzzlesButton)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return puzzlesMenu(game) != nullptr; }, 3000));
    game.clickCentre(puzzlesMenu(game)->getNavigationButton(MiniGamesMenu::NextButton)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return puzzlesMenu(game) && puzzlesMenu(game)->getPage() == 2; }, 3000));

    // The first tile of page 2, which is expected to open the replay subclass in replay mode.
    game.clickCentre(puzzlesMenu(game)->getTile(0)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return game.find<MgPathFinding2>() != nullptr; }, 3000));
    MgPathFinding2* puzzle = game.find<MgPathFinding2>();
    EXPECT_TRUE(puzzle->isReplayMode());
    ASSERT_TRUE(puzzle->hasBoard());
    EXPECT_EQ(puzzle->getRoute().trackCount(), 3);
    MemoryPuzzlePlayer messages(game);
    // The tutorial message covers the puzzle first and must be gone before the puzzle can rest.
    ASSERT_TRUE(messages.dismissMessage()) << "the tutorial";
    ASSERT_TRUE(game.runUntil([&] { return resting(game, *puzzle); }, 2000));

    // Two lanes on by hand: the trail grows along them.
    for (int i = 0; i < 2; ++i) {
        // Each click goes to the solver's next point, and the wait ends only when the route's end
        // is that point, so each pass lays one lane.
        const int next = PathSolver::nextClick(puzzle->getRoute());
        game.clickCentre(puzzle->getPoint(next)->getRect());
        ASSERT_TRUE(game.runUntil([&] { return puzzle->getRoute().end() == next && !puzzle->isBusy(); }, 1000));
    }
    // The first lane runs between route points 0 and 1; its midpoint, e.g. (100,200) and (140,260)
    // giving (120,230), is where dark pixels (channel sum under 300) are counted in a box around
    // it.
    const Point from = puzzle->getMap().points[size_t(puzzle->getRoute().getRoute()[0])].position;
    const Point to = puzzle->getMap().points[size_t(puzzle->getRoute().getRoute()[1])].position;
    const Point mid((from.x + to.x) / 2, (from.y + to.y) / 2);
    game.keepShot("pathfinding", 100);
    const Shot shot = game.screenshot();
    EXPECT_GT(shot.count(Rect(mid.x - 8, mid.y - 8, 0, 16, 16), [](const Color& c) { return c.r + c.g + c.b < 300; }), 10)
        << "the trail's ink dots on the first lane";

    // A click on a lit crossing is refused and flashes; a click on the route's end takes one lane back.
    const int lit = litNeighbour(*puzzle);
    // Moves before the click, so a refused click shows as an unchanged count.
    const int moves = puzzle->getRoute().getMoves();
    // With no lit neighbour (-1) only the cut-back is tried.
    if (lit >= 0) {
        game.clickCentre(puzzle->getPoint(lit)->getRect());
        game.run(50);
        EXPECT_EQ(puzzle->getRoute().getMoves(), moves) << "a lit crossing is never taken";
        EXPECT_TRUE(puzzle->getPoint(lit)->isFlashing());
    }
    const int end = puzzle->getRoute().end();
    // After two lanes the route holds three points; a click on its own end takes it back to two.
    game.clickCentre(puzzle->getPoint(end)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return puzzle->getRoute().getRoute().size() == 2; }, 1000)) << "cut back one lane";

    // The step player takes over from this half-laid route: as the puzzle is on top and Idle,
    // runPuzzleStep expects no tutorial, solves the rest, answers the won message and waits for
    // the puzzle to leave.
    PathfindingStepPlayer player;
    ASSERT_TRUE(player.handles(game));
    std::string problem;
    ASSERT_TRUE(player.play(game, problem)) << problem;
    // At most 20 clicks for the rest of the route.
    EXPECT_LE(player.getClicks(), 20);
    ASSERT_TRUE(game.runUntil([&] { return puzzlesMenu(game) != nullptr; }, 3000));
    // Leaving the replayed puzzle brings back the page it was opened from.
    EXPECT_EQ(puzzlesMenu(game)->getPage(), 2);
}

TEST(PathfindingScenario, TheDarkLanesStepShownOverAScreenIsSolvedAndLeavesItBehind) {
    CleanRegister clean;
    GameScenario game;
    ASSERT_TRUE(game.booted());
    PlayerProfiles::instance().addProfile("Ada");
    GameFlow& flow = GameFlow::instance();
    // Story step 2 is set before the screen is made; the last check shows that solving a step
    // built this way leaves it at 2.
    flow.setCurrentStep(2);
    while (game.app().topState()) game.app().popState();
    game.app().launchMainMenu(MainMenu::AtStart);
    ASSERT_TRUE(game.runUntil([&] { return mainMenuUp(game); }, 3000));

    // The step is built by hand with its type and a noPushOnLeave attribute; the test expects the
    // screen below to resume on leaving and the story step not to move.
    const StepAttributes step{{"type", "MgPathfinding"}, {"noPushOnLeave", "1"}};
    // createScreen must yield the plain MgPathfinding, not the MgPathFinding2 subclass, and out of
    // replay mode.
    std::unique_ptr<GameState> screen = flow.createScreen("MgPathfinding", step);
    auto* puzzle = dynamic_cast<MgPathfinding*>(screen.get());
    ASSERT_NE(puzzle, nullptr) << "the step type is registered";
    EXPECT_EQ(dynamic_cast<MgPathFinding2*>(puzzle), nullptr);
    EXPECT_FALSE(puzzle->isReplayMode());
    // Launched over the main menu, which stays below it on the stack.
    game.app().launchState(screen.release());

    // One lane on, then Restart: the route is back at the boathouse, dealt anew, in place.
    MemoryPuzzlePlayer messages(game);
    ASSERT_TRUE(messages.dismissMessage()) << "the tutorial";
    ASSERT_TRUE(game.runUntil([&] { return resting(game, *puzzle); }, 2000));
    // One lane: the route grows from its single start point to two points.
    game.clickCentre(puzzle->getPoint(PathSolver::nextClick(puzzle->getRoute()))->getRect());
    ASSERT_TRUE(game.runUntil([&] { return puzzle->getRoute().getRoute().size() == 2 && !puzzle->isBusy(); }, 1000));
    // Restart brings the route back to just its start point with no moves, while the same puzzle
    // object stays on top.
    game.clickCentre(puzzle->getRestartButton()->getRect());
    ASSERT_TRUE(game.runUntil([&] { return puzzle->getRoute().getRoute().size() == 1; }, 1000));
    EXPECT_EQ(puzzle->getRoute().getMoves(), 0);
    EXPECT_EQ(game.app().topState(), puzzle) << "restarted in place";

    PathfindingStepPlayer player;
    std::string problem;
    ASSERT_TRUE(player.play(game, problem)) << problem;
    // A full solve from the fresh deal within 14 clicks.
    EXPECT_LE(player.getClicks(), 14);
    ASSERT_TRUE(game.runUntil([&] { return mainMenuUp(game); }, 3000)) << "the screen below resumes";
    EXPECT_EQ(flow.getCurrentStep(), 2);
}

}  // namespace
