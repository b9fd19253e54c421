/*
 * Checks LogoSeqManager in the running game. A list with unshowable entries passes them over, a
 * picture logo stays `kImageLogoMs`, and the intro follows. A list with nothing showable goes
 * straight to the intro, and the game flow past its last step still gives the main menu.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/GameState.h"
#include "game/flow/GameFlow.h"
#include "game/story/IntroScreen.h"
#include "game/story/LogoSeqManager.h"
#include "tests/scenario/GameScenario.h"

namespace {

// Logos that cannot be shown are passed over instead of holding the sequence for
// ever; a picture logo stays its fixed time; the intro follows the last one.
TEST(LogoSequenceScenario, UnshowableLogosAreSkippedAndPicturesStayTheirTime) {
    GameScenario game;
    ASSERT_TRUE(game.booted());
    // The test expects the first three entries to be passed over, so index 3, the picture, is
    // current from the start.
    const std::vector<LogoScreenDef> logos = {
        {"ANIMATION", "content/images/logos/", "Missing.xml"},
        {"IMAGE", "content/images/logos/", "Missing.png"},
        {"SOUND", "content/images/logos/", "Card.png"},
        {"IMAGE", "content/images/logos/", "Card.png"},
        {"ANIMATION", "content/images/logos/", "StudioLogo.xml"},
    };
    auto* sequence = new LogoSeqManager(logos);
    game.app().launchState(sequence);
    game.frame();
    ASSERT_TRUE(game.onTop("LOGO_SEQUENCE"));

    struct Moment {
        int afterMs;
        int logo;
    };
    // Time is counted from the picture logo's start.
    const Moment moments[] = {{0, 3}, {LogoSeqManager::kImageLogoMs - 100, 3}, {200, 4}};
    for (const Moment& m : moments) {
        game.run(m.afterMs);
        EXPECT_EQ(sequence->currentLogo(), m.logo) << "after " << m.afterMs << " ms more";
    }
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("INTRO"); }, 6000));
    EXPECT_EQ(game.count<LogoSeqManager>(), 1) << "only the game's own sequence, suspended beneath";
}

TEST(LogoSequenceScenario, NothingShowableGoesStraightToTheIntro) {
    GameScenario game;
    ASSERT_TRUE(game.booted());
    game.app().launchState(new LogoSeqManager({{"ANIMATION", "content/", "nowhere.xml"}, {"IMAGE", "", ""}}));
    // Both entries fail, so the intro must come within a few frames.
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("INTRO"); }, 100));
    EXPECT_EQ(game.count<LogoSeqManager>(), 1);
}

TEST(LogoSequenceScenario, TheEndOfTheStoryLeadsToTheMainMenu) {
    GameScenario game;
    ASSERT_TRUE(game.booted());
    GameFlow& flow = GameFlow::instance();
    // One past the last step's index, so there is no next step to advance to.
    flow.setCurrentStep(flow.stepCount());
    std::unique_ptr<GameState> next = flow.advanceOrMainMenu(true);
    auto* screen = dynamic_cast<ScreenBase*>(next.get());
    ASSERT_NE(screen, nullptr) << "past the last step there is still a screen to go to";
    EXPECT_EQ(screen->getName(), "MAIN_MENU");
    // GameFlow is a single instance that outlives this test, so its step is set back to 0.
    flow.setCurrentStep(0);
}

}  // namespace
