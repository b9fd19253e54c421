// The whole game: the powder puzzle made by the story's step type over the
// main menu, dusted with real drags and checked by its step player.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/gui/StaticImageButton.h"
#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/flow/StepAttributes.h"
#include "game/menus/MainMenu.h"
#include "game/minigames/fingerfinder/FingerFinderArt.h"
#include "game/minigames/fingerfinder/MgFingerFinder2.h"
#include "game/minigames/fingerfinder/PowderJar.h"
#include "game/minigames/fingerfinder/PowderSurface.h"
#include "tests/scenario/FingerFinderStepPlayer.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/MemoryPuzzlePlayer.h"
#include "tests/scenario/MenusOnTop.h"

namespace {

TEST(FingerFinderScenario, TheKeyTagStepIsDustedCheckedAndLeavesTheScreenBelowBehind) {
    PlayerProfiles::instance().clear();
    GameScenario game;
    ASSERT_TRUE(game.booted());
    PlayerProfiles::instance().addProfile("Ada");
    GameFlow& flow = GameFlow::instance();
    flow.setCurrentStep(2);
    while (game.app().topState()) game.app().popState();
    game.app().launchMainMenu(MainMenu::AtStart);
    ASSERT_TRUE(game.runUntil([&] { return mainMenuUp(game); }, 3000));

    const StepAttributes step{{"type", "MgFingerFinder2"}, {"noPushOnLeave", "1"}};
    std::unique_ptr<GameState> screen = flow.createScreen("MgFingerFinder2", step);
    auto* puzzle = dynamic_cast<MgFingerFinder2*>(screen.get());
    ASSERT_NE(puzzle, nullptr) << "the step type is registered";
    EXPECT_FALSE(puzzle->isReplayMode());
    game.app().launchState(screen.release());
    MemoryPuzzlePlayer messages(game);
    ASSERT_TRUE(messages.dismissMessage()) << "the tutorial";
    ASSERT_TRUE(game.runUntil([&] { return game.app().topState() == puzzle && puzzle->getPhase() == ScreenBase::Idle; }, 2000));

    // The brush out of the jar and one stroke across the tag by hand: powder
    // comes up under it, on the screen as well as in the meter.
    using namespace FingerFinderArt;
    game.clickCentre(puzzle->getJarButton()->getRect());
    game.run(100);
    ASSERT_TRUE(puzzle->getSurface()->isBrushLoaded());
    const int y = kSurfaceY + 150;
    const Shot before = game.screenshot();
    game.moveMouse(kSurfaceX + 130, y);
    game.mouseButton(kSurfaceX + 130, y, true);
    for (int x = kSurfaceX + 140; x <= kSurfaceX + 400; x += 10) game.dragMouse(x, y, 10, 0);
    game.mouseButton(kSurfaceX + 400, y, false);
    game.run(100);
    EXPECT_GT(puzzle->getBoard().getDusted(), 0);
    const Shot after = game.screenshot();
    const Rect stroke(kSurfaceX + 160, y - 12, 200, 24);
    const auto pale = [](const Color& c) { return c.r + c.g + c.b > 330; };
    EXPECT_GT(after.count(stroke, pale), before.count(stroke, pale) + 400) << "the stroke shows pale powder";
    game.keepShot("fingerfinder", 100);

    FingerFinderStepPlayer player;
    ASSERT_TRUE(player.handles(game));
    std::string problem;
    ASSERT_TRUE(player.play(game, problem)) << problem;
    EXPECT_LE(player.getSweeps(), 2);
    EXPECT_LE(player.getClicks(), 1 + 2 + 1) << "the jar (already open), two pages at most and Check";
    ASSERT_TRUE(game.runUntil([&] { return mainMenuUp(game); }, 3000)) << "the screen below resumes";
    EXPECT_EQ(flow.getCurrentStep(), 2) << "shown over a screen, the step does not move the story";
    PlayerProfiles::instance().clear();
    flow.setCurrentStep(0);
}

}  // namespace
