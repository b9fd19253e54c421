#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game/flow/StepAttributes.h"
#include "game/scenescreen/CVScene.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/ScenePlayer.h"

// A scene painted before the story reaches it, played in the real game from a
// scene step built on its folder with the rule files the generator writes.
// Each test starts on a fresh profile and leaves none behind.
class PaintedSceneScenario : public testing::Test {
protected:
    PaintedSceneScenario(int sceneId, std::string folder) : sceneId_(sceneId), folder_(std::move(folder)) {}

    void SetUp() override;
    void TearDown() override;

    // The scene step the story will name for it.
    StepAttributes sceneStep() const;
    // How many of the scene's live items play the named animation, each with
    // an animation renderer.
    int animationsNamed(const std::string& name) const;
    // The screen's brightness summed over a box, at its dimmest and brightest
    // of eight looks across a second and a bit of play.
    struct BrightnessRange {
        long dimmest = 0, brightest = 0;
    };
    BrightnessRange brightnessOver(int x0, int y0, int x1, int y1);
    // Plays every goal to the scene's end and checks the story and profile
    // moved on by the one step; keeps a screenshot under `shotName` first.
    void playToTheEnd(const std::string& shotName);

    GameScenario game;
    ScenePlayer player{game};
    CVScene* scene = nullptr;

private:
    int sceneId_;
    std::string folder_;
};
