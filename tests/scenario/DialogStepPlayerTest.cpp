#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/story/DialogScreen.h"
#include "tests/scenario/DialogStepPlayer.h"
#include "tests/scenario/GameScenario.h"

namespace {

// Continue shows again under a pointer that has not moved since the last
// press; the press alone must be taken, line after line, and the line that
// names the player shows the profile's name.
TEST(DialogStepPlayer, AnswersEveryLineWithThePointerRestingOnContinue) {
    GameScenario game;
    ASSERT_TRUE(game.booted());
    PlayerProfiles::instance().clear();
    PlayerProfiles::instance().addProfile("Tess");
    GameFlow& flow = GameFlow::instance();
    flow.startNewGame();
    int first = 0;
    while (first < flow.stepCount() && flow.getStep(first)->type != "StoryDialog") ++first;
    ASSERT_LT(first, flow.stepCount()) << "the story has a dialog";
    flow.setCurrentStep(first);
    while (game.app().topState()) game.app().popState();
    game.app().launchState(flow.advance(false).release());
    ASSERT_NE(game.find<DialogScreen>(), nullptr);

    DialogStepPlayer player;
    ASSERT_TRUE(player.handles(game));
    std::string problem;
    ASSERT_TRUE(player.play(game, problem)) << problem;
    EXPECT_EQ(game.find<DialogScreen>(), nullptr);
    EXPECT_EQ(flow.getCurrentStep(), first + 1);
    EXPECT_GE(player.getLines().size(), 2u);
    EXPECT_EQ(player.getPresses(), int(player.getLines().size()));
    EXPECT_LE(player.getPointerMoves(), 1);
    bool named = false;
    for (const std::string& line : player.getLines()) named = named || line.find("Tess") != std::string::npos;
    EXPECT_TRUE(named) << "a line of the story's first dialog speaks to the player";
    PlayerProfiles::instance().clear();
    flow.startNewGame();
}

}  // namespace
