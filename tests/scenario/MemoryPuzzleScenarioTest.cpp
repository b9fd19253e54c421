/*
 * Runs two scenario tests on a booted game. The first finds the story's memory step, builds its
 * screen through GameFlow and launches it. It counts bright pixels in the tutorial, then turns two
 * cards that do not pair and compares a face-up card with a face-down one. It then solves the
 * puzzle and checks that the story moved on by one step. The second launches a potion puzzle
 * directly, pours through button events, and counts reddish pixels in the flask before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/minigames/memory/MgMemoryItem.h"

#include "engine/gui/WidgetListeners.h"
#include "game/flow/GameFlow.h"
#include "game/minigames/frame/MiniGameMessageScreen.h"
#include "game/minigames/memory/MgMemory.h"
#include "game/minigames/potion/MgPotionMixing.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/MemoryPuzzlePlayer.h"

namespace {

// Index of the first step of type "MgMemory", or -1 when there is none.
int memoryStep(const GameFlow& flow) {
    for (int i = 0; i < flow.stepCount(); ++i)
        if (flow.getStep(i)->type == "MgMemory") return i;
    return -1;
}

// Adds the three channels, so one threshold catches light pixels of any hue.
int brightness(const Color& c) { return c.r + c.g + c.b; }

// The story reaches its memory puzzle; the player solves it with real clicks,
// accepts the won message, and the story moves on to the next step.
TEST(MemoryPuzzleScenario, TheStorysMemoryPuzzleIsSolvedWithClicksAndTheStoryMovesOn) {
    GameScenario game;
    ASSERT_TRUE(game.booted());
    GameFlow& flow = GameFlow::instance();
    const int step = memoryStep(flow);
    ASSERT_GE(step, 0) << "the story has a memory puzzle";
    flow.setCurrentStep(step);
    // advance(false) builds the screen for the current step; the unique_ptr owns it until release
    // hands it to launchState.
    std::unique_ptr<GameState> screen = flow.advance(false);
    auto* puzzle = dynamic_cast<MgMemory*>(screen.get());
    ASSERT_NE(puzzle, nullptr) << "the step type is registered";
    EXPECT_FALSE(puzzle->isReplayMode());
    game.app().launchState(screen.release());

    MemoryPuzzlePlayer player(game);
    ASSERT_TRUE(player.waitForMessage()) << "the tutorial comes first";
    const Rect textBox = MiniGameMessageScreen::textBox;
    const int lettering = game.screenshot().count(textBox, [](const Color& c) { return brightness(c) > 690; });
    game.keepShot("memory_tutorial");
    EXPECT_GT(lettering, 300) << "the tutorial's white text is drawn in its box";
    ASSERT_TRUE(player.dismissMessage());
    ASSERT_EQ(game.find<MgMemory>(), puzzle);

    // Two cards that do not pair, shown during the pause before they turn back:
    // their pictures are drawn where the backs of the others are.
    const int first = 0;
    // The lowest index from 1 upward that is not card 0's partner, so the two clicks are sure to
    // mismatch.
    int stranger = 1;
    while (puzzle->pairedCard(first) == stranger) ++stranger;
    for (int index : {first, stranger}) {
        const Rect r = puzzle->getCards().at(size_t(index))->getRect();
        game.click(r.x + r.w / 2, r.y + r.h / 2);
        // Frames run between the two clicks, unlike matchAllPairs, which clicks both cards in one
        // frame.
        game.run(60);
    }
    ASSERT_TRUE(game.runUntil([&] { return puzzle->getCards()[size_t(stranger)]->getState() == MgMemoryItem::FaceUp; },
                              1000));
    Shot shot = game.screenshot();
    ASSERT_TRUE(shot.valid());
    game.keepShot("memory");
    const Rect up = puzzle->getCards()[size_t(first)]->getRect();
    // A third card that is neither of the two turned nor card 0's partner, so it is still face
    // down. The search starts at 2, so it can never be card 0.
    int down = 2;
    while (down == stranger || down == puzzle->pairedCard(first)) ++down;
    const Rect back = puzzle->getCards()[size_t(down)]->getRect();
    const Rect upBox(up.x + 40, up.y + 40, 70, 70), backBox(back.x + 40, back.y + 40, 70, 70);
    const int upLight = shot.count(upBox, [](const Color& c) { return brightness(c) > 600; });
    const int backLight = shot.count(backBox, [](const Color& c) { return brightness(c) > 600; });
    EXPECT_NE(upLight, backLight) << "a face-up card looks unlike a face-down one";
    // The mismatch must be cleared first: matchAllPairs only clicks pairs whose first card is face
    // down.
    ASSERT_TRUE(game.runUntil([&] { return puzzle->getFirstIndex() == -1; }, 2000)) << "the mismatch turns back";
    ASSERT_TRUE(player.matchAllPairs(*puzzle));
    ASSERT_TRUE(player.dismissMessage()) << "the won message";
    ASSERT_TRUE(game.runUntil([&] { return game.count<MgMemory>() == 0; }, 3000));
    // One more frame after the puzzle has left, so the flow can take its next step.
    game.frame();
    EXPECT_EQ(flow.getCurrentStep(), step + 1);
    EXPECT_NE(game.topScreen(), "MINIGAME_MESSAGE");
    // GameFlow is a single shared instance, so the step is reset for the tests that follow.
    flow.setCurrentStep(0);
}

// The flask on the potion bench takes the colour of what was poured.
TEST(PotionPuzzleScenario, PouringTintsTheFlask) {
    GameScenario game;
    ASSERT_TRUE(game.booted());
    auto* puzzle = new MgPotionMixing(1, false, true);
    game.app().launchState(puzzle);
    MemoryPuzzlePlayer player(game);
    ASSERT_TRUE(player.dismissMessage()) << "the tutorial";
    const Rect flask(255, 300, 100, 100);
    auto reddish = [](const Color& c) { return c.r > c.g + 40 && c.r > c.b + 40; };
    // The reddish count before pouring is the baseline; afterwards it must be higher by more than
    // 500 pixels.
    const int before = game.screenshot().count(flask, reddish);
    // Events go straight to the puzzle's handler, with no clicks: three red, then one blue.
    for (int i = 0; i < 3; ++i) puzzle->buttonEvent(MgPotionMixing::RedBottle, ButtonPressed);
    puzzle->buttonEvent(MgPotionMixing::BlueBottle, ButtonPressed);
    game.run(300);
    Shot shot = game.screenshot();
    game.keepShot("potion");
    EXPECT_GT(shot.count(flask, reddish), before + 500) << "red and a little blue make the flask red";
}

}  // namespace
