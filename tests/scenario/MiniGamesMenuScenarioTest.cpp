// The whole game: from the main menu's puzzles button to the puzzles menu,
// replaying chapter one's memory and potion puzzles and coming back, and the
// story's picture screen going by itself.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/MenuButton.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/flow/StepAttributes.h"
#include "game/menus/CreditsScreen.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MiniGamesMenu.h"
#include "game/minigames/memory/MgMemory.h"
#include "game/minigames/potion/MgPotionMixing.h"
#include "game/story/StaticImageScreen.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/MemoryPuzzlePlayer.h"
#include "tests/scenario/StaticScreenStepPlayer.h"
#include "tests/scenario/CleanRegister.h"
#include "tests/scenario/MenusOnTop.h"

namespace {

// Replays started from the puzzles menu must leave both the story's current step and the profile's
// encoded progress unchanged.
TEST(MiniGamesMenuScenario, ChapterOnesPuzzlesAreReplayedFromTheMainMenuAndLeaveTheStoryAlone) {
    CleanRegister clean;
    GameScenario game;
    ASSERT_TRUE(game.booted());
    PlayerProfile* ada = PlayerProfiles::instance().addProfile("Ada");
    ada->completedSteps = 3;  // four puzzles reached: the fifth tile of page 1 is locked
    ada->gameStarted = true;
    // Step 5 is set here so the end of the test can prove that the replays did not move it.
    GameFlow::instance().setCurrentStep(5);
    while (game.app().topState()) game.app().popState();
    game.app().launchMainMenu(MainMenu::AtStart);
    // The button is clicked only once the menu is idle; puzzlesMenu waits for the same idle phase.
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("MAIN_MENU") && game.find<MainMenu>()->getPhase() == ScreenBase::Idle; }, 3000));
    game.clickCentre(game.find<MainMenu>()->getButton(MainMenu::PuzzlesButton)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return puzzlesMenu(game) != nullptr; }, 3000));
    EXPECT_EQ(puzzlesMenu(game)->getPage(), 1);
    game.keepShot("puzzlesmenu");
    // The encoded progress is copied so the last check can compare it byte for byte.
    const std::vector<uint8_t> progress = ada->encode();

    // The memory tile: solved with real clicks, then back to the menu.
    game.clickCentre(puzzlesMenu(game)->getTile(0)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return game.find<MgMemory>() != nullptr; }, 3000));
    MgMemory* memory = game.find<MgMemory>();
    EXPECT_TRUE(memory->isReplayMode());
    MemoryPuzzlePlayer player(game);
    ASSERT_TRUE(player.dismissMessage()) << "the tutorial";
    ASSERT_TRUE(player.matchAllPairs(*memory));
    ASSERT_TRUE(player.dismissMessage()) << "the won message";
    ASSERT_TRUE(game.runUntil([&] { return puzzlesMenu(game) != nullptr; }, 3000));
    // Leaving the puzzle must remove its screen, not leave it under the menu.
    EXPECT_EQ(game.count<MgMemory>(), 0);
    EXPECT_EQ(puzzlesMenu(game)->getPage(), 1);

    // The padlocked potion tile takes no click.
    game.clickCentre(puzzlesMenu(game)->getTile(4)->getRect());
    // Gives a wrongly opened puzzle 700 ms to appear before the count is checked.
    game.run(700);
    ASSERT_TRUE(puzzlesMenu(game));
    EXPECT_EQ(game.count<MgPotionMixing>(), 0);

    // With the fifth puzzle reached, the potion tile opens; cancelling it comes back.
    game.click(448 + 100, 700 + 29);  // back to the main menu, which forgets the page
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("MAIN_MENU") && game.find<MainMenu>()->getPhase() == ScreenBase::Idle; }, 3000));
    // Raised while the main menu is up, so the puzzles menu opened next is built with the fifth
    // puzzle reached.
    ada->completedSteps = 4;
    game.clickCentre(game.find<MainMenu>()->getButton(MainMenu::PuzzlesButton)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return puzzlesMenu(game) != nullptr; }, 3000));
    game.clickCentre(puzzlesMenu(game)->getTile(4)->getRect());
    ASSERT_TRUE(game.runUntil([&] { return game.find<MgPotionMixing>() != nullptr; }, 3000));
    MgPotionMixing* potion = game.find<MgPotionMixing>();
    EXPECT_TRUE(potion->isReplayMode());
    ASSERT_TRUE(player.dismissMessage()) << "the tutorial";
    // Cancelled instead of solved; the menu must still come back.
    game.clickCentre(potion->getCancelButton()->getRect());
    ASSERT_TRUE(game.runUntil([&] { return puzzlesMenu(game) != nullptr; }, 3000));
    EXPECT_EQ(game.count<MgPotionMixing>(), 0);

    EXPECT_EQ(GameFlow::instance().getCurrentStep(), 5) << "replays never move the story";
    // The test raised completedSteps to 4 itself, so it is put back to 3 before the bytes are
    // compared with the copy taken earlier.
    ada->completedSteps = 3;
    EXPECT_EQ(ada->encode(), progress);
}

TEST(StaticScreenScenario, AStoryPictureGoesByItselfAndTheStoryMovesOn) {
    CleanRegister clean;
    GameScenario game;
    ASSERT_TRUE(game.booted());
    PlayerProfiles::instance().addProfile("Ada");
    GameFlow& flow = GameFlow::instance();
    flow.setCurrentStep(0);
    while (game.app().topState()) game.app().popState();
    // A 4000 ms timeout: the 2200 ms run before play stays short of it, so the screen must still
    // be up.
    const StepAttributes step{{"fileName", "content/images/story/HarbourGazette.jpg"}, {"timeout", "4000"}};
    game.app().launchState(flow.createScreen("StaticImageScreen", step).release());
    StaticScreenStepPlayer player;
    ASSERT_TRUE(player.handles(game));
    // 1200 ms, then a click and 1000 ms more, make 2200 ms in all, short of the timeout.
    game.run(1200);
    game.keepShot("staticimage");
    // Clicks do not hurry it.
    game.click(512, 384);
    game.run(1000);
    EXPECT_TRUE(player.handles(game));
    std::string problem;
    // play waits out the rest of the timeout and must report no problem.
    ASSERT_TRUE(player.play(game, problem)) << problem;
    EXPECT_FALSE(player.handles(game));
    // The flow moves from step 0 to step 1 once the picture has gone.
    EXPECT_EQ(flow.getCurrentStep(), 1);
    EXPECT_GT(game.screens().size(), 0u) << "the next step is shown";
}

TEST(StaticScreenScenario, TheClosingLineIsWrittenAcrossThePictureAndTheCreditsFollow) {
    CleanRegister clean;
    GameScenario game;
    ASSERT_TRUE(game.booted());
    PlayerProfiles::instance().addProfile("Ada");
    GameFlow::instance().setCurrentStep(0);
    while (game.app().topState()) game.app().popState();
    const StepAttributes step{{"fileName", "content/images/story/HarbourDawn.jpg"},
                              {"fontLabel", "FONT_DIALOGS_WHITE"},
                              {"textLabel", "STORY_CLOSE_TEXT"},
                              {"timeout", "3000"}};
    game.app().launchState(GameFlow::instance().createScreen("StaticTextScreen", step).release());
    // After 1000 ms of a 3000 ms timeout, the text must already be drawn.
    game.run(1000);
    game.keepShot("statictext");
    // A band 60 pixels high, from y 354 to 413, across x 0 to 1023.
    const Rect line(0, 354, 1024, 60);
    // More than 400 near-white pixels in the band count as lettering.
    EXPECT_GT(game.screenshot().count(line, [](const Color& c) { return c.r > 220 && c.g > 220 && c.b > 220; }), 400)
        << "white lettering across the middle";
    StaticScreenStepPlayer player;
    std::string problem;
    ASSERT_TRUE(player.play(game, problem)) << problem;
    // Credits must follow within a second, and exactly one credits screen.
    ASSERT_TRUE(game.runUntil([&] { return game.count<CreditsScreen>() == 1; }, 1000));
}

}  // namespace
