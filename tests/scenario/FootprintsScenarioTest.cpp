// The whole game: the rotator replayed from tile 1031 on the puzzles menu's
// third page, and the shingle made by the story's step type over the main
// menu, both played to their won message by their step player.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/MenuButton.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/flow/StepAttributes.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MiniGamesMenu.h"
#include "game/minigames/footprints/MgFootprints.h"
#include "game/minigames/footprints/PicturePart.h"
#include "game/minigames/footprints/TurnArrow.h"
#include "game/minigames/footprints/TurnSolver.h"
#include "tests/scenario/FootprintsStepPlayer.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/MemoryPuzzlePlayer.h"
#include "tests/scenario/CleanRegister.h"
#include "tests/scenario/MenusOnTop.h"

namespace {

// True when no part of the board is in a turning animation. It checks every index below
// getBoard().parts().
bool resting(MgFootprints* puzzle) {
    for (int p = 0; p < puzzle->getBoard().parts(); ++p)
        if (puzzle->getPart(p)->isTurning()) return false;
    return true;
}

// The story step is set to 4; the replay must leave it at 4.
TEST(FootprintsScenario, TheRotatorTileIsPlayedToItsWonMessageAndBackToItsPage) {
    CleanRegister clean;
    GameScenario game;
    ASSERT_TRUE(game.booted());
    PlayerProfile* ada = PlayerProfiles::instance().addProfile("Ada");
    ada->completedSteps = 10;  // eleven puzzles reached: the rotator opens the third page
    ada->gameStarted = true;
    GameFlow::instance().setCurrentStep(4);
    while (game.app().topState()) game.app().popState();
    game.app().launchMainMenu(MainMenu::AtStart);
    ASSERT_TRUE(game.runUntil([&] { return mainMenuUp(game); }, 3000));
    game.clickCentre(game.find<MainMenu>()->getButton(MainMenu::PuzzlesButton)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return puzzlesMenu(game) != nullptr; }, 3000));
    // Two Next clicks take the menu from page 1 to page 3. Each waits for the menu to report the
    // new page before the next click.
    for (int page = 2; page <= 3; ++page) {
        game.clickCentre(puzzlesMenu(game)->getNavigationButton(MiniGamesMenu::NextButton)->getRect());
        ASSERT_TRUE(game.runUntil([&] { return puzzlesMenu(game) && puzzlesMenu(game)->getPage() == page; }, 3000));
    }

    // Tile 0 on the third page is the rotator. Opened from the menu, it must be a replay of
    // variant 1.
    game.clickCentre(puzzlesMenu(game)->getTile(0)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return game.find<MgFootprints>() != nullptr; }, 3000));
    MgFootprints* puzzle = game.find<MgFootprints>();
    EXPECT_TRUE(puzzle->isReplayMode());
    EXPECT_EQ(puzzle->getVariant(), 1);
    MemoryPuzzlePlayer messages(game);
    ASSERT_TRUE(messages.dismissMessage()) << "the tutorial";
    ASSERT_TRUE(game.runUntil([&] { return game.app().topState() == puzzle && !puzzle->isBusy(); }, 2000));

    // The outer ring chosen with a real click on it, then one turn by its arrow.
    const PicturePart* outer = puzzle->getPart(3);
    const Rect r = outer->getRect();
    // The click lands at the horizontal centre of the part's rectangle, 8 px below its top edge,
    // not at the rectangle's centre. The next line confirms that part 3 became the chosen one.
    game.click(r.x + r.w / 2, r.y + 8);
    ASSERT_TRUE(game.runUntil([&] { return puzzle->getChosen() == 3; }, 1000));
    // One clockwise turn. The test waits until the move count is 1 and every part has stopped
    // turning before the screenshot.
    game.clickCentre(puzzle->getArrow(TurnBoard::kClockwise)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return puzzle->getBoard().getMoves() == 1 && resting(puzzle); }, 1000));
    game.keepShot("footprints-rotator", 200);

    FootprintsStepPlayer player;
    ASSERT_TRUE(player.handles(game));
    std::string problem;
    ASSERT_TRUE(player.play(game, problem)) << problem;
    // The player's turns must stay within the solver's longest way for variant 1.
    EXPECT_LE(player.getTurns(), TurnSolver::longest(1));
    ASSERT_TRUE(game.runUntil([&] { return puzzlesMenu(game) != nullptr; }, 3000));
    // Leaving the replay returns to page 3, where the tile was.
    EXPECT_EQ(puzzlesMenu(game)->getPage(), 3);
    EXPECT_EQ(GameFlow::instance().getCurrentStep(), 4) << "a replay never moves the story";
}

TEST(FootprintsScenario, TheShingleStepShownOverAScreenIsSolvedAndLeavesItBehind) {
    CleanRegister clean;
    GameScenario game;
    ASSERT_TRUE(game.booted());
    PlayerProfiles::instance().addProfile("Ada");
    GameFlow& flow = GameFlow::instance();
    flow.setCurrentStep(2);
    while (game.app().topState()) game.app().popState();
    game.app().launchMainMenu(MainMenu::AtStart);
    ASSERT_TRUE(game.runUntil([&] { return mainMenuUp(game); }, 3000));

    // gameType 0 selects variant 0, the shingle. noPushOnLeave makes the puzzle return to the main
    // menu beneath.
    const StepAttributes step{{"type", "MgFootprints"}, {"gameType", "0"}, {"noPushOnLeave", "1"}};
    std::unique_ptr<GameState> screen = flow.createScreen("MgFootprints", step);
    auto* puzzle = dynamic_cast<MgFootprints*>(screen.get());
    ASSERT_NE(puzzle, nullptr) << "the step type is registered";
    EXPECT_EQ(puzzle->getVariant(), 0);
    EXPECT_FALSE(puzzle->isReplayMode());
    game.app().launchState(screen.release());

    MemoryPuzzlePlayer messages(game);
    ASSERT_TRUE(messages.dismissMessage()) << "the tutorial";
    ASSERT_TRUE(game.runUntil([&] { return !puzzle->isBusy() && game.app().topState() == puzzle; }, 2000));
    // Three of the solver's turns by hand, then the picture part way.
    for (int i = 0; i < 3; ++i) {
        // Three of the solver's own turns made by hand, the same way the player makes them. A part
        // is clicked only when it is not already chosen, then its arrow is clicked. After each
        // turn the test waits for the move count i + 1 and a still board.
        const TurnSolver::Move m = TurnSolver::nextMove(puzzle->getBoard());
        if (puzzle->getChosen() != m.part) game.clickCentre(puzzle->getPart(m.part)->getRect());
        ASSERT_TRUE(game.runUntil([&] { return puzzle->getChosen() == m.part; }, 1000));
        game.clickCentre(puzzle->getArrow(m.direction)->getRect());
        ASSERT_TRUE(game.runUntil([&] { return puzzle->getBoard().getMoves() == i + 1 && resting(puzzle); }, 1000));
    }
    game.keepShot("footprints", 100);

    FootprintsStepPlayer player;
    ASSERT_TRUE(player.handles(game));
    std::string problem;
    ASSERT_TRUE(player.play(game, problem)) << problem;
    // The bound for the shingle is the solver's longest way for variant 0.
    EXPECT_LE(player.getTurns(), TurnSolver::longest(0));
    ASSERT_TRUE(game.runUntil([&] { return mainMenuUp(game); }, 3000)) << "the screen below resumes";
    // Leaving the step resumes the main menu and leaves the story at step 2.
    EXPECT_EQ(flow.getCurrentStep(), 2) << "shown over a screen, the step does not move the story";
}

}  // namespace
