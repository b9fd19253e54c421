// The whole game: the print comparison replayed from its tile on the puzzles
// menu, and the finger-order puzzle made by the story's step type over the
// main menu, both played to their won message by their step players.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/MenuButton.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/flow/StepAttributes.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MiniGamesMenu.h"
#include "game/minigames/fingercompare/MgFingerCompare.h"
#include "game/minigames/fingercompare/RecordCard.h"
#include "game/minigames/fingerorder/FingerOrderSolver.h"
#include "game/minigames/fingerorder/FingerTile.h"
#include "game/minigames/fingerorder/MgFingerOrder.h"
#include "tests/scenario/FingerCompareStepPlayer.h"
#include "tests/scenario/FingerOrderStepPlayer.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/MemoryPuzzlePlayer.h"
#include "tests/scenario/CleanRegister.h"
#include "tests/scenario/MenusOnTop.h"

namespace {

// The story step is set to 4 and checked unchanged at the end, since a replay from the menu must
// not move it.
TEST(FingerPuzzlesScenario, TheComparisonTileIsPlayedToItsWonMessageAndBackToPageOne) {
    CleanRegister clean;
    GameScenario game;
    ASSERT_TRUE(game.booted());
    PlayerProfile* ada = PlayerProfiles::instance().addProfile("Ada");
    ada->completedSteps = 1;  // two puzzles reached: the comparison is the second tile
    ada->gameStarted = true;
    GameFlow::instance().setCurrentStep(4);
    while (game.app().topState()) game.app().popState();
    game.app().launchMainMenu(MainMenu::AtStart);
    ASSERT_TRUE(game.runUntil([&] { return mainMenuUp(game); }, 3000));
    // The puzzles menu opens from the main menu's Puzzles button. The test waits for it before
    // clicking a tile.
    game.clickCentre(game.find<MainMenu>()->getButton(MainMenu::PuzzlesButton)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return puzzlesMenu(game) != nullptr; }, 3000));

    // Tile index 1 is the second tile, which with two puzzles reached is the comparison.
    game.clickCentre(puzzlesMenu(game)->getTile(1)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return game.find<MgFingerCompare>() != nullptr; }, 3000));
    MgFingerCompare* puzzle = game.find<MgFingerCompare>();
    // Opened from the puzzles menu, the comparison runs as a replay.
    EXPECT_TRUE(puzzle->isReplayMode());
    MemoryPuzzlePlayer messages(game);
    ASSERT_TRUE(messages.dismissMessage()) << "the tutorial";

    // One card on: the card slides in and the page count follows.
    game.clickCentre(puzzle->getNextButton()->getRect());
    ASSERT_TRUE(game.runUntil([&] { return puzzle->getRounds().getPage() == 1; }, 1000));
    ASSERT_TRUE(game.runUntil([&] { return !puzzle->getCard()->isSliding(); }, 1000));
    game.keepShot("fingercompare", 200);
    const Shot shot = game.screenshot();
    // A 100 by 60 area, 6000 pixels, at offset (20, 300) inside the card. More than 4000 of them
    // must be near white, with a channel sum above 540, which is an average above 180.
    const Rect cardPaper(MgFingerCompare::kCardX + 20, MgFingerCompare::kCardY + 300, 100, 60);
    EXPECT_GT(shot.count(cardPaper, [](const Color& c) { return c.r + c.g + c.b > 540; }), 4000) << "the record card";

    FingerCompareStepPlayer player;
    ASSERT_TRUE(player.handles(game));
    std::string problem;
    ASSERT_TRUE(player.play(game, problem)) << problem;
    // Three rounds with at most four clicks each, so at most 12.
    EXPECT_LE(player.getClicks(), 3 * 4);
    ASSERT_TRUE(game.runUntil([&] { return puzzlesMenu(game) != nullptr; }, 3000));
    // Leaving the replay returns to the menu page the tile was on, page 1.
    EXPECT_EQ(puzzlesMenu(game)->getPage(), 1);
    EXPECT_EQ(GameFlow::instance().getCurrentStep(), 4) << "a replay never moves the story";
}

TEST(FingerPuzzlesScenario, TheFingerOrderStepShownOverAScreenIsSolvedAndLeavesItBehind) {
    CleanRegister clean;
    GameScenario game;
    ASSERT_TRUE(game.booted());
    PlayerProfiles::instance().addProfile("Ada");
    GameFlow& flow = GameFlow::instance();
    // Step 2 is set here and checked unchanged at the end.
    flow.setCurrentStep(2);
    while (game.app().topState()) game.app().popState();
    game.app().launchMainMenu(MainMenu::AtStart);
    ASSERT_TRUE(game.runUntil([&] { return mainMenuUp(game); }, 3000));

    // The step is built as the story would build it, with noPushOnLeave set. The test expects the
    // puzzle to pop on leave, so the main menu beneath comes back.
    const StepAttributes step{{"type", "MgFingerOrder"}, {"noPushOnLeave", "1"}};
    std::unique_ptr<GameState> screen = flow.createScreen("MgFingerOrder", step);
    auto* puzzle = dynamic_cast<MgFingerOrder*>(screen.get());
    ASSERT_NE(puzzle, nullptr) << "the step type is registered";
    EXPECT_FALSE(puzzle->isReplayMode());
    EXPECT_TRUE(puzzle->isPopOnLeave());
    game.app().launchState(screen.release());

    MemoryPuzzlePlayer messages(game);
    ASSERT_TRUE(messages.dismissMessage()) << "the tutorial";
    // Waits until the puzzle is on top and idle before the first slide.
    ASSERT_TRUE(game.runUntil([&] { return !puzzle->isBusy() && game.app().topState() == puzzle; }, 2000));
    // Two slides by hand, then the picture of the board half way.
    for (int i = 0; i < 2; ++i) {
        // Two of the solver's own slides made by hand. After each, the move count must be i + 1,
        // so 1 and then 2, with the board at rest.
        const int place = FingerOrderSolver::nextMove(puzzle->getBoard());
        game.clickCentre(puzzle->getTile(puzzle->getBoard().tileAt(place))->getRect());
        ASSERT_TRUE(game.runUntil([&] { return puzzle->getBoard().getMoves() == i + 1 && !puzzle->isBusy(); }, 1000));
    }
    game.keepShot("fingerorder", 100);

    FingerOrderStepPlayer player;
    ASSERT_TRUE(player.handles(game));
    std::string problem;
    ASSERT_TRUE(player.play(game, problem)) << problem;
    // The solver's way is at most 21 slides, so the player's share after the two manual slides
    // stays within that.
    EXPECT_LE(player.getSlides(), 21);
    ASSERT_TRUE(game.runUntil([&] { return mainMenuUp(game); }, 3000)) << "the screen below resumes";
    // Leaving the puzzle returns to the main menu without advancing the story.
    EXPECT_EQ(flow.getCurrentStep(), 2) << "shown over a screen, the step does not move the story";
}

}  // namespace
