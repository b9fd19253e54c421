#pragma once

#include <string>

#include "tests/scenario/StepPlayer.h"

// Plays a hidden-object scene through the ScenePlayer: every goal clicked
// where it can be seen, tutorials answered, the screens its phases show over
// it handed to the story's players, until the scene has left.
class SceneStepPlayer final : public StepPlayer {
public:
    // Game time one scene may take before the player gives up.
    static constexpr int kSceneMs = 240000;

    const char* name() const override { return "scene"; }
    bool handles(GameScenario& game) const override;
    bool play(GameScenario& game, std::string& problem) override;
    void joinStory(StoryPlayer& playing) override { story = &playing; }

    int getGoalClicks() const { return goalClicks; }

private:
    int goalClicks = 0;
    StoryPlayer* story = nullptr;
};
