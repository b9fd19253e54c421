#include <gtest/gtest.h>

#include <memory>

#include "game/flow/GameFlow.h"
#include "game/minigames/MgMemory.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/MemoryPuzzlePlayer.h"

namespace {

int memoryStep(const GameFlow& flow) {
    for (int i = 0; i < flow.stepCount(); ++i)
        if (flow.getStep(i)->type == "MgMemory") return i;
    return -1;
}

// The story reaches its memory puzzle; the player solves it with real clicks,
// accepts the won message, and the story moves on to the next step.
TEST(MemoryPuzzleScenario, TheStorysMemoryPuzzleIsSolvedWithClicksAndTheStoryMovesOn) {
    GameScenario game;
    ASSERT_TRUE(game.booted());
    GameFlow& flow = GameFlow::instance();
    const int step = memoryStep(flow);
    ASSERT_GE(step, 0) << "the story has a memory puzzle";
    flow.setCurrentStep(step);
    std::unique_ptr<GameState> screen = flow.advance(false);
    auto* puzzle = dynamic_cast<MgMemory*>(screen.get());
    ASSERT_NE(puzzle, nullptr) << "the step type is registered";
    EXPECT_FALSE(puzzle->isReplayMode());
    game.app().launchState(screen.release());

    MemoryPuzzlePlayer player(game);
    ASSERT_TRUE(player.dismissMessage()) << "the tutorial comes first";
    ASSERT_EQ(game.find<MgMemory>(), puzzle);
    ASSERT_TRUE(player.matchAllPairs(*puzzle));
    ASSERT_TRUE(player.dismissMessage()) << "the won message";
    ASSERT_TRUE(game.runUntil([&] { return game.count<MgMemory>() == 0; }, 3000));
    game.frame();
    EXPECT_EQ(flow.getCurrentStep(), step + 1);
    EXPECT_NE(game.topScreen(), "MINIGAME_MESSAGE");
    flow.setCurrentStep(0);
}

}  // namespace
