// The likeness in the whole game: replayed from the puzzles menu's fourth tile
// with real clicks (a comparison too early, then the solver's dressing), the
// stamp, the won message and the way back to page 1; and built by the story
// from a step naming its description file.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/ImageWidget.h"
#include "engine/gui/MenuButton.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/flow/StepAttributes.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MiniGamesMenu.h"
#include "game/minigames/dressthedoll/DollItemSlot.h"
#include "game/minigames/dressthedoll/MgDressTheDoll.h"
#include "tests/scenario/DressTheDollStepPlayer.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/MemoryPuzzlePlayer.h"
#include "tests/scenario/StepPlayerInput.h"
#include "tests/scenario/CleanRegister.h"
#include "tests/scenario/MenusOnTop.h"

namespace {

// Both tests use this description: the first reaches it through the fourth tile, and the second
// names it in a story step.
const char* const kFirstLikeness = "content/config/minigames/dolldressing/1_4.xml";

// Only the top state and idle phase are checked here, before the step player takes over with its
// own checks.
bool playable(GameScenario& game, MgDressTheDoll& puzzle) {
    return game.app().topState() == &puzzle && puzzle.getPhase() == ScreenBase::Idle;
}

// Pixels of the ink-red cross over a drawer's tab.
int redInk(GameScenario& game, const Rect& tab) {
    Shot shot = game.screenshot();
    // This counts strongly red pixels in a 34 by 34 box over the tab's top-right corner, from 30
    // px inside its right edge to 4 px past it and from 6 px above its top.
    return shot.count(Rect(tab.x + tab.w - 30, tab.y - 6, 34, 34),
                      [](const Color& c) { return c.r > 130 && c.g < 80 && c.b < 80; });
}

TEST(DressTheDollScenario, TheFourthTileReplaysTheLikenessWhichIsWonWithRealClicks) {
    // It is declared before game, so it is destroyed after it.
    CleanRegister clean;
    GameScenario game;
    ASSERT_TRUE(game.booted());
    PlayerProfile* ada = PlayerProfiles::instance().addProfile("Ada");
    ada->completedSteps = 3;  // four puzzles reached
    ada->gameStarted = true;
    // The story step is set to 5 here and checked at the end, so a replay must leave it unchanged.
    GameFlow::instance().setCurrentStep(5);
    while (game.app().topState()) game.app().popState();
    game.app().launchMainMenu(MainMenu::AtStart);
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("MAIN_MENU") && game.find<MainMenu>()->getPhase() == ScreenBase::Idle; }, 3000));
    game.clickCentre(game.find<MainMenu>()->getButton(MainMenu::PuzzlesButton)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return puzzlesMenu(game) != nullptr; }, 3000));
    // Tiles are counted from zero, so index 3 is the fourth tile.
    ASSERT_TRUE(puzzlesMenu(game)->getTile(3)->isEnabled()) << "the likeness tile is open and playable";

    game.clickCentre(puzzlesMenu(game)->getTile(3)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return game.find<MgDressTheDoll>() != nullptr; }, 3000));
    MgDressTheDoll* puzzle = game.find<MgDressTheDoll>();
    EXPECT_TRUE(puzzle->isReplayMode());
    EXPECT_EQ(puzzle->getDescriptionFile(), kFirstLikeness);
    ASSERT_TRUE(puzzle->isLoaded()) << puzzle->getProblem();
    MemoryPuzzlePlayer messages(game);
    ASSERT_TRUE(messages.waitForMessage());
    game.keepShot("likeness-tutorial");
    ASSERT_TRUE(messages.dismissMessage()) << "the tutorial";
    ASSERT_TRUE(game.runUntil([&] { return playable(game, *puzzle); }, 3000));
    game.keepShot("likeness-start");

    // Comparing the first dress never wins: the parts that do not fit are
    // crossed out on their tabs, and the witness's verdict is written below.
    const DollOutfit& outfit = *puzzle->getOutfit();
    // This finds the first category the starting outfit does not fit; Compare must then mark that
    // category wrong.
    int firstWrong = -1;
    for (int c = 0; c < outfit.categoryCount() && firstWrong < 0; ++c)
        if (!outfit.fits(c)) firstWrong = c;
    ASSERT_GE(firstWrong, 0);
    const Rect wrongTab = puzzle->getTab(firstWrong)->getRect();
    // Red is measured before Compare, so the cross shows as a rise of more than 20 pixels over any
    // red already there.
    const int redBefore = redInk(game, wrongTab);
    game.clickCentre(puzzle->getCompareButton()->getRect());
    ASSERT_TRUE(game.runUntil([&] { return !puzzle->getFeedback().empty(); }, 1000)) << "no verdict";
    EXPECT_FALSE(outfit.isWon());
    EXPECT_TRUE(outfit.isMarkedWrong(firstWrong));
    // This gives the cross 100 ms to be drawn before the second count.
    game.run(100);
    EXPECT_GT(redInk(game, wrongTab), redBefore + 20) << "no cross drawn over the wrong drawer";
    game.keepShot("likeness-compared");

    // Hovering a card names its piece below the tray.
    DollItemSlot* card = puzzle->getSlot(0);
    // The point lies 40 px inside the card's top-left corner, so it is on the card.
    game.moveMouse(card->getRect().x + 40, card->getRect().y + 40);
    game.run(100);
    EXPECT_FALSE(puzzle->getCaption().empty());
    EXPECT_TRUE(card->isHovered());

    DressTheDollStepPlayer player;
    std::string problem;
    ASSERT_TRUE(player.dress(game, *puzzle, problem)) << problem;
    // The bound is one open and one wear per category plus one Compare; with five categories, that
    // is 11.
    EXPECT_LE(player.getClicks(), 2 * outfit.categoryCount() + 1);
    EXPECT_TRUE(puzzle->isFlourishing());
    // The shot is kept halfway through the flourish.
    game.keepShot("likeness", MgDressTheDoll::kFlourishMs / 2);
    // The wait covers the whole flourish plus 3 seconds.
    ASSERT_TRUE(messages.dismissMessage(MgDressTheDoll::kFlourishMs + 3000)) << "the won message";
    ASSERT_TRUE(game.runUntil([&] { return puzzlesMenu(game) != nullptr; }, 3000));
    EXPECT_EQ(game.count<MgDressTheDoll>(), 0);
    EXPECT_EQ(puzzlesMenu(game)->getPage(), 1);
    EXPECT_EQ(GameFlow::instance().getCurrentStep(), 5) << "a replay never moves the story";
}

TEST(DressTheDollScenario, AStoryStepBuildsTheLikenessOfItsDescriptionFile) {
    CleanRegister clean;
    GameScenario game;
    ASSERT_TRUE(game.booted());
    // noPushOnLeave "1" is expected to make the puzzle pop on leave, and a step-built puzzle is
    // not in replay mode.
    const StepAttributes step{{"type", "MgDressTheDoll"}, {"gameDescXml", kFirstLikeness}, {"noPushOnLeave", "1"}};
    std::unique_ptr<GameState> screen = GameFlow::instance().createScreen("MgDressTheDoll", step);
    auto* puzzle = dynamic_cast<MgDressTheDoll*>(screen.get());
    ASSERT_NE(puzzle, nullptr);
    EXPECT_FALSE(puzzle->isReplayMode());
    EXPECT_TRUE(puzzle->isPopOnLeave());
    EXPECT_EQ(puzzle->getDescriptionFile(), kFirstLikeness);
    EXPECT_TRUE(puzzle->isLoaded()) << puzzle->getProblem();

    // Played as the story plays it, over the screen that launched it.
    while (game.app().topState()) game.app().popState();
    game.app().launchMainMenu(MainMenu::AtStart);
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("MAIN_MENU"); }, 3000));
    game.app().launchState(screen.release());
    DressTheDollStepPlayer player;
    ASSERT_TRUE(player.handles(game));
    std::string problem;
    ASSERT_TRUE(player.play(game, problem)) << problem;
    EXPECT_TRUE(game.runUntil([&] { return game.onTop("MAIN_MENU"); }, 3000)) << "the screen below comes back";
}

}  // namespace
