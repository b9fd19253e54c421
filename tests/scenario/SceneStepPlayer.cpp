/*
 * Gets a CVScene on top through to its end by letting a ScenePlayer finish it within kSceneMs of
 * game time, adding that player's goal clicks to the running total. After joinStory, any screen
 * the scene shows over itself is handed to the story's playTop. On failure the ScenePlayer's last
 * problem is reported.
 */
#include "tests/scenario/SceneStepPlayer.h"

#include "game/scenescreen/CVScene.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/ScenePlayer.h"
#include "tests/scenario/StepPlayerInput.h"
#include "tests/scenario/StoryPlayer.h"

bool SceneStepPlayer::handles(GameScenario& game) const {
    return dynamic_cast<CVScene*>(StepPlayerInput::topScreen(game)) != nullptr;
}

bool SceneStepPlayer::play(GameScenario& game, std::string& problem) {
    ScenePlayer player(game);
    if (story) player.setSubScreenPlayer([this](std::string& reason) { return story->playTop(reason); });
    const bool done = player.finishScene(kSceneMs);
    goalClicks += player.goalClickCount();
    if (!done) problem = player.lastProblem();
    return done;
}
