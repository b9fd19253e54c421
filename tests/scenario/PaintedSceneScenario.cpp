/*
 * Drives one painted scene through the real game as a test fixture. SetUp clears items, loads the
 * shared scene index if it is still empty and checks it names this scene, gives the run a profile,
 * empties the state stack, launches a CVScene built from sceneStep and waits for its goals. The
 * helpers read that live scene: animationsNamed counts items and checks their renderers,
 * brightnessOver samples screenshots over time, and playToTheEnd dismisses the tutorial and plays
 * every goal. TearDown resets the profile, item and story-step state that outlives each test in
 * this process.
 */
#include "tests/scenario/PaintedSceneScenario.h"

#include <algorithm>
#include <memory>

#include "engine/save/PlayerProfile.h"
#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/scene/AnimPlayerItemRenderer.h"
#include "game/scene/ItemDefinition.h"
#include "game/scene/ItemRegistry.h"
#include "game/scene/LiveItem.h"
#include "game/scene/SceneIndex.h"
#include "game/scene/SceneItemReader.h"

StepAttributes PaintedSceneScenario::sceneStep() const {
    return {{"type", "scene"},
            {"sceneId", std::to_string(sceneId_)},
            {"configPath", "content/config/scene/" + folder_ + "/"},
            {"itemGroupConf", "ItemGroups.xml"},
            {"mechanicsConf", "Mechanics.xml"},
            {"itemRendererConf", "ItemRenderers.xml"}};
}

void PaintedSceneScenario::SetUp() {
    ASSERT_TRUE(game.booted());
    ItemRegistry::instance().clearAll();
    // The index is shared across the process, so only the first test that finds it empty loads it;
    // later tests reuse it.
    if (SceneIndex::shared().empty()) SceneIndex::shared().load(SceneIndex::defaultPath);
    ASSERT_FALSE(readSceneItems(SceneIndex::shared(), sceneId_).empty()) << folder_ << " is not in the index";
    PlayerProfiles& profiles = PlayerProfiles::instance();
    if (!profiles.activeProfile()) profiles.addProfile("Player");
    // Step 0 and an empty stack give playToTheEnd a known baseline: it expects the current step to
    // be 1 once the scene is done.
    GameFlow::instance().setCurrentStep(0);
    while (game.app().topState()) game.app().popState();
    std::unique_ptr<GameState> screen = CVScene::fromStep(sceneStep());
    ASSERT_NE(screen, nullptr) << folder_ << " does not start from its step";
    // The fixture keeps a non-owning pointer; release passes the screen itself to the app's stack.
    scene = static_cast<CVScene*>(screen.get());
    game.app().launchState(screen.release());
    ASSERT_TRUE(player.waitForGoals(3000)) << folder_ << " never started";
}

// The profile and the story live on in this process: the next test starts
// as if the game had just been installed, with no lesson already learnt.
void PaintedSceneScenario::TearDown() {
    PlayerProfiles::instance().clear();
    ItemRegistry::instance().clearAll();
    GameFlow::instance().setCurrentStep(0);
}

int PaintedSceneScenario::animationsNamed(const std::string& name) const {
    int animations = 0;
    for (const std::unique_ptr<LiveItem>& live : scene->getLiveItems())
        if (live->item->name == name) {
            ++animations;
            EXPECT_NE(dynamic_cast<AnimPlayerItemRenderer*>(live->renderer.get()), nullptr) << name;
        }
    return animations;
}

PaintedSceneScenario::BrightnessRange PaintedSceneScenario::brightnessOver(int x0, int y0, int x1, int y1) {
    BrightnessRange range;
    // Eight shots 130 ms apart, about 1040 ms of play. Every second pixel in each direction is
    // summed, so a 20 by 20 box reads 10 by 10 = 100 pixels per shot.
    for (int i = 0; i < 8; ++i) {
        game.run(130);
        const Shot shot = game.screenshot();
        EXPECT_TRUE(shot.valid());
        // On a failed shot the range gathered so far is returned, all zeros if it was the first.
        if (!shot.valid()) return range;
        long sum = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2) {
                const Color c = shot.pixel(x, y);
                sum += c.r + c.g + c.b;
            }
        // The first shot seeds dimmest, since its default of 0 would otherwise always win the min;
        // brightest can start at 0 because no channel sum is below it.
        range.dimmest = i == 0 ? sum : std::min(range.dimmest, sum);
        range.brightest = std::max(range.brightest, sum);
    }
    return range;
}

void PaintedSceneScenario::playToTheEnd(const std::string& shotName) {
    PlayerProfile* profile = PlayerProfiles::instance().activeProfile();
    ASSERT_NE(profile, nullptr);
    // Recorded before play so the check is relative: with 3 steps done already, 4 are expected
    // after.
    const int completedBefore = profile->completedSteps;
    const size_t goals = player.goals().size();
    // Every goal kind of the plan, some of them several times over.
    EXPECT_GE(goals, 12u);
    EXPECT_LE(goals, 16u);
    // A second of play before and after dismissing the tutorial, so the screenshot is kept with
    // the tutorial gone.
    game.run(1000);
    player.dismissTutorial();
    game.run(1000);
    game.keepShot(shotName);
    ASSERT_TRUE(player.finishScene(120000)) << player.lastProblem();
    EXPECT_EQ(player.goalClickCount(), int(goals)) << "one click a goal, nothing hidden or swallowed";
    // Finishing the scene moves the story from step 0, set in SetUp, to 1, and leaves the
    // profile's scenePhase at 0.
    EXPECT_EQ(GameFlow::instance().getCurrentStep(), 1);
    EXPECT_EQ(profile->completedSteps, completedBefore + 1);
    EXPECT_EQ(profile->scenePhase, 0);
}
