#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/flow/StepAttributes.h"
#include "game/scenescreen/CVScene.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/ScenePlayer.h"

// A painted scene the story does not reach yet, played in the real game from
// a scene step built directly on the rule files the generator writes for it.
class DirectSceneScenario : public testing::Test {
protected:
    // The scene step the story will hold for scene `id` in content/config/scene/<folder>/.
    static StepAttributes sceneStep(int id, const std::string& folder);
    // Brightness summed over every second pixel of a rectangle of a shot.
    static long brightness(const Shot& shot, int left, int top, int right, int bottom);

    // Shows the scene from its step on a fresh profile and waits for its goals.
    void startScene(int id, const std::string& folder);
    // The profile and the story live on in this process: the next test starts
    // as if the game had just been installed, with no lesson already learnt.
    void TearDown() override;

    // The named animation is played once, by the animation renderer, and the
    // rectangle it lights grows brighter and dimmer over a second.
    void expectLightFlickers(const std::string& animation, int left, int top, int right, int bottom);
    // How many of the scene's live items are the named animation, each played
    // by the animation renderer.
    int animationsNamed(const std::string& animation) const;
    // The player finds every goal with one click each and the step completes.
    void expectPlayedToItsEnd(const std::string& shotName);

    GameScenario game;
    ScenePlayer player{game};
    CVScene* scene = nullptr;
};
