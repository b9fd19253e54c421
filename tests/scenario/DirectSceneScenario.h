#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/flow/StepAttributes.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/ScenePlayer.h"

class CVScene;

// A scene the story does not reach yet, played in the real game from a scene
// step built directly on its generated folder, as the story will name it.
class DirectSceneScenario : public testing::Test {
protected:
    DirectSceneScenario(int sceneId, std::string folder);

    // The step that shows the scene, its rule files in content/config/scene/<folder>/.
    static StepAttributes sceneStep(int sceneId, const std::string& folder);

    void SetUp() override;
    // The profile and the story live on in this process: the next test starts
    // as if the game had just been installed, with no lesson already learnt.
    void TearDown() override;

    // Plays the scene to its end: 12 to 16 goals, one click each, the step done.
    void playToItsEnd(const std::string& shotName);
    // How many of the scene's live items play the named animation with a keyframe player.
    int animationsNamed(const std::string& itemName) const;

    const int sceneId;
    const std::string folder;
    GameScenario game;
    ScenePlayer player{game};
    CVScene* scene = nullptr;
};
