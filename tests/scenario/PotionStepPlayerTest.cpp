#include <gtest/gtest.h>

#include <string>

#include "engine/gui/WidgetListeners.h"
#include "game/minigames/potion/MgPotionMixing.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/PotionStepPlayer.h"

namespace {

// The player reads what to pour from the target glass and what is in the
// flask already; pouring past the target leaves nothing it can do.
TEST(PotionStepPlayer, WorksOutTheMeasuresFromTheTargetAndWhatIsPoured) {
    struct Case {
        int variant;
        int alreadyPoured[3];
        bool solvable;
        int measures[3];
    };
    const Case cases[] = {
        {0, {0, 0, 0}, true, {3, 4, 2}},
        {1, {0, 0, 0}, true, {1, 3, 5}},
        {2, {0, 0, 0}, true, {3, 4, 2}},
        {1, {1, 2, 0}, true, {1, 3, 5}},
        {0, {4, 0, 0}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        MgPotionMixing puzzle(c.variant, true, true);
        for (int liquid = 0; liquid < 3; ++liquid)
            for (int i = 0; i < c.alreadyPoured[liquid]; ++i) puzzle.buttonEvent(liquid, ButtonPressed);
        int measures[3] = {-1, -1, -1};
        ASSERT_EQ(PotionStepPlayer::measuresFor(puzzle, measures), c.solvable);
        if (!c.solvable) continue;
        for (int liquid = 0; liquid < 3; ++liquid) EXPECT_EQ(measures[liquid], c.measures[liquid]) << liquid;
    }
}

// The last bench wants the petal jar opened and poured once the colour is right.
TEST(PotionStepPlayer, PlaysThePetalBenchThroughToItsEnd) {
    GameScenario game;
    ASSERT_TRUE(game.booted());
    while (game.app().topState()) game.app().popState();
    game.app().launchState(new MgPotionMixing(2, true, false));
    PotionStepPlayer player;
    ASSERT_TRUE(player.handles(game));
    std::string problem;
    ASSERT_TRUE(player.play(game, problem)) << problem;
    EXPECT_EQ(game.count<MgPotionMixing>(), 0);
    EXPECT_EQ(player.getPours(), 9);
}

}  // namespace
