// The whole game: the chain puzzle made by the story's step type over the main
// menu and mended by its step player, and replayed from its tile on the
// puzzles menu's second page, where leaving brings that page back.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/MenuButton.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/flow/StepAttributes.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MiniGamesMenu.h"
#include "game/minigames/chainpieces/ChainArrowPad.h"
#include "game/minigames/chainpieces/ChainPieceWidget.h"
#include "game/minigames/chainpieces/ChainSolver.h"
#include "game/minigames/chainpieces/MgChainPieces.h"
#include "tests/scenario/ChainPiecesStepPlayer.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/MemoryPuzzlePlayer.h"
#include "tests/scenario/CleanRegister.h"
#include "tests/scenario/MenusOnTop.h"

namespace {

// The puzzle is built from a step by flow.createScreen and pushed over the main menu. After three
// presses made by hand, ChainPiecesStepPlayer finishes it. The main menu must then be back on top,
// with the story still at step 2.
TEST(ChainPiecesScenario, TheStoryStepShownOverAScreenIsMendedAndLeavesItBehind) {
    CleanRegister clean;
    GameScenario game;
    ASSERT_TRUE(game.booted());
    PlayerProfiles::instance().addProfile("Ada");
    GameFlow& flow = GameFlow::instance();
    flow.setCurrentStep(2);
    while (game.app().topState()) game.app().popState();
    // This main menu underneath is the screen that must resume when the puzzle leaves.
    game.app().launchMainMenu(MainMenu::AtStart);
    ASSERT_TRUE(game.runUntil([&] { return mainMenuUp(game); }, 3000));

    // With noPushOnLeave set to 1, isPopOnLeave is expected true and the current step is expected
    // not to move.
    const StepAttributes step{{"type", "MgChainPieces"}, {"noPushOnLeave", "1"}};
    std::unique_ptr<GameState> screen = flow.createScreen("MgChainPieces", step);
    auto* puzzle = dynamic_cast<MgChainPieces*>(screen.get());
    ASSERT_NE(puzzle, nullptr) << "the step type is registered";
    EXPECT_FALSE(puzzle->isReplayMode());
    EXPECT_TRUE(puzzle->isPopOnLeave());
    game.app().launchState(screen.release());

    MemoryPuzzlePlayer messages(game);
    // The tutorial message comes up first and must be answered before the board is on top.
    ASSERT_TRUE(messages.dismissMessage()) << "the tutorial";
    ASSERT_TRUE(game.runUntil([&] { return game.app().topState() == puzzle; }, 2000));
    // A few presses by hand, then the picture with a piece in hand and the arrow under the pointer lit.
    for (int i = 0; i < 3; ++i) {
        const ChainMove move = ChainSolver::nextMove(puzzle->getBoard());
        // A piece already in hand needs no click.
        if (puzzle->getPicked() != move.piece) {
            game.clickCentre(puzzle->getPiece(move.piece)->getRect());
            ASSERT_TRUE(game.runUntil([&] { return puzzle->getPicked() == move.piece; }, 1000));
        }
        ChainArrowPad* pad = move.turn ? puzzle->getTurnPad() : puzzle->getMovePad();
        // dy gives up or down by default, a sideways dx overrides it, and a turn overrides both.
        // For example, a clockwise turn uses Clockwise whatever dx and dy are.
        int zone = move.dy > 0 ? ChainArrowPad::Down : ChainArrowPad::Up;
        if (move.dx != 0) zone = move.dx > 0 ? ChainArrowPad::Right : ChainArrowPad::Left;
        if (move.turn) zone = move.clockwise ? ChainArrowPad::Clockwise : ChainArrowPad::Anticlockwise;
        const Point arrow = pad->zoneCentre(zone);
        game.click(arrow.x, arrow.y);
        // The board's move count reaching i + 1 shows the arrow press was taken.
        ASSERT_TRUE(game.runUntil([&] { return puzzle->getBoard().getMoves() == i + 1; }, 1000));
    }
    game.keepShot("chainpieces", 300);
    EXPECT_GE(puzzle->getPicked(), 0);
    // With a piece in hand, the move pad is expected to be live.
    EXPECT_TRUE(puzzle->getMovePad()->isLive());

    ChainPiecesStepPlayer player;
    ASSERT_TRUE(player.handles(game));
    std::string problem;
    ASSERT_TRUE(player.play(game, problem)) << problem;
    // Only the player's own presses are counted, not the three made above.
    EXPECT_LE(player.getPresses(), 40);
    ASSERT_TRUE(game.runUntil([&] { return mainMenuUp(game); }, 3000)) << "the screen below resumes";
    EXPECT_EQ(flow.getCurrentStep(), 2) << "shown over a screen, the step does not move the story";
}

// The same puzzle is reached from the puzzles menu. A profile far enough on opens tile 1 of page
// 2, which must start the puzzle in replay mode. Once solved, it must return to page 2 with the
// story still at step 4.
TEST(ChainPiecesScenario, TheChainTileOnPageTwoIsReplayedAndLeftBackToPageTwo) {
    CleanRegister clean;
    GameScenario game;
    ASSERT_TRUE(game.booted());
    PlayerProfile* ada = PlayerProfiles::instance().addProfile("Ada");
    ada->completedSteps = 6;  // seven puzzles reached: the chain is the second tile of chapter two
    ada->gameStarted = true;
    GameFlow::instance().setCurrentStep(4);
    while (game.app().topState()) game.app().popState();
    game.app().launchMainMenu(MainMenu::AtStart);
    ASSERT_TRUE(game.runUntil([&] { return mainMenuUp(game); }, 3000));
    game.clickCentre(game.find<MainMenu>()->getButton(MainMenu::PuzzlesButton)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return puzzlesMenu(game) != nullptr; }, 3000));
    // Next turns the menu to page 2; the wait below checks getPage reaching 2.
    game.clickCentre(puzzlesMenu(game)->getNavigationButton(MiniGamesMenu::NextButton)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return puzzlesMenu(game) && puzzlesMenu(game)->getPage() == 2; }, 3000));
    ASSERT_TRUE(puzzlesMenu(game)->getTile(1)->isEnabled()) << "the chain tile is open";

    game.clickCentre(puzzlesMenu(game)->getTile(1)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return game.find<MgChainPieces>() != nullptr; }, 3000));
    MgChainPieces* puzzle = game.find<MgChainPieces>();
    EXPECT_TRUE(puzzle->isReplayMode());
    ChainPiecesStepPlayer player;
    std::string problem;
    // handles is not called first: play itself fails, with a problem, when no chain puzzle is on
    // top.
    ASSERT_TRUE(player.play(game, problem)) << problem;
    ASSERT_TRUE(game.runUntil([&] { return puzzlesMenu(game) != nullptr; }, 3000));
    EXPECT_EQ(puzzlesMenu(game)->getPage(), 2);
    EXPECT_EQ(GameFlow::instance().getCurrentStep(), 4) << "a replay never moves the story";
}

}  // namespace
