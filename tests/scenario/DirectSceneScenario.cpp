/*
 * Fixture helpers that launch a painted scene straight from a hand-built scene step and check how
 * it plays. startScene clears the item registry, loads the scene index if it is empty, makes sure
 * a profile is active, empties the state stack and launches the CVScene, keeping a pointer to it
 * in scene. The expect helpers then either sample screenshots or let ScenePlayer finish the scene.
 * TearDown resets the profiles, the items and the story step, which all outlive a single test in
 * the process.
 */
#include "tests/scenario/DirectSceneScenario.h"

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

// For example, id 9 and folder "09_DocksByNight" give sceneId "9" and configPath
// "content/config/scene/09_DocksByNight/"; the three rule file names never change.
StepAttributes DirectSceneScenario::sceneStep(int id, const std::string& folder) {
    return {{"type", "scene"},
            {"sceneId", std::to_string(id)},
            {"configPath", "content/config/scene/" + folder + "/"},
            {"itemGroupConf", "ItemGroups.xml"},
            {"mechanicsConf", "Mechanics.xml"},
            {"itemRendererConf", "ItemRenderers.xml"}};
}

// The rectangle is half-open, [left,right) by [top,bottom), sampled at every second x and y; a 92
// by 90 rectangle gives 46 × 45 samples, each adding r+g+b, at most 765.
long DirectSceneScenario::brightness(const Shot& shot, int left, int top, int right, int bottom) {
    long sum = 0;
    for (int y = top; y < bottom; y += 2)
        for (int x = left; x < right; x += 2) {
            const Color c = shot.pixel(x, y);
            sum += c.r + c.g + c.b;
        }
    return sum;
}

void DirectSceneScenario::startScene(int id, const std::string& folder) {
    ASSERT_TRUE(game.booted());
    ItemRegistry::instance().clearAll();
    // The shared index is loaded only once per process, and an id that yields no items stops the
    // test here.
    if (SceneIndex::shared().empty()) SceneIndex::shared().load(SceneIndex::defaultPath);
    ASSERT_FALSE(readSceneItems(SceneIndex::shared(), id).empty()) << "scene " << id << " is not in the index";
    PlayerProfiles& profiles = PlayerProfiles::instance();
    if (!profiles.activeProfile()) profiles.addProfile("Player");
    GameFlow::instance().setCurrentStep(0);
    while (game.app().topState()) game.app().popState();
    std::unique_ptr<GameState> screen = CVScene::fromStep(sceneStep(id, folder));
    ASSERT_NE(screen, nullptr) << folder << " gave no screen";
    // The static_cast relies on fromStep building a CVScene for a "scene" step; release then hands
    // the screen to launchState while scene keeps a plain pointer to it.
    scene = static_cast<CVScene*>(screen.get());
    game.app().launchState(screen.release());
    ASSERT_TRUE(player.waitForGoals(3000)) << folder << " never started";
}

void DirectSceneScenario::TearDown() {
    PlayerProfiles::instance().clear();
    ItemRegistry::instance().clearAll();
    GameFlow::instance().setCurrentStep(0);
}

// Live items are matched by the item name "anim_" plus the animation, and each match must also be
// drawn by an AnimPlayerItemRenderer.
int DirectSceneScenario::animationsNamed(const std::string& animation) const {
    int count = 0;
    for (const std::unique_ptr<LiveItem>& live : scene->getLiveItems())
        if (live->item->name == "anim_" + animation) {
            ++count;
            EXPECT_NE(dynamic_cast<AnimPlayerItemRenderer*>(live->renderer.get()), nullptr);
        }
    return count;
}

void DirectSceneScenario::expectLightFlickers(const std::string& animation, int left, int top, int right,
                                              int bottom) {
    ASSERT_NE(scene, nullptr);
    player.dismissTutorial();
    ASSERT_EQ(animationsNamed(animation), 1);
    // Eight samples 130 ms apart span about a second; the first sample seeds dimmest, which would
    // otherwise stay at 0.
    long dimmest = 0, brightest = 0;
    for (int i = 0; i < 8; ++i) {
        game.run(130);
        const Shot shot = game.screenshot();
        ASSERT_TRUE(shot.valid());
        const long b = brightness(shot, left, top, right, bottom);
        dimmest = i == 0 ? b : std::min(dimmest, b);
        brightest = std::max(brightest, b);
    }
    // The spread must exceed a fiftieth of the brightest sample; with brightest 100000, the
    // difference must be over 2000.
    EXPECT_GT(brightest - dimmest, brightest / 50) << animation << " stands still";
}

void DirectSceneScenario::expectPlayedToItsEnd(const std::string& shotName) {
    PlayerProfile* profile = PlayerProfiles::instance().activeProfile();
    ASSERT_NE(profile, nullptr);
    // The value is taken before finishing, so the step must add exactly one completed step.
    const int completedBefore = profile->completedSteps;
    const size_t goals = player.goals().size();
    // Every goal kind of the plan, some of them several times over.
    EXPECT_GE(goals, 12u);
    EXPECT_LE(goals, 16u);
    // The runs before and after dismissing the tutorial give it time to appear and then to leave
    // before the shot is kept.
    game.run(1000);
    player.dismissTutorial();
    game.run(1000);
    game.keepShot(shotName);
    ASSERT_TRUE(player.finishScene(120000)) << player.lastProblem();
    EXPECT_EQ(player.goalClickCount(), int(goals)) << "one click a goal, nothing hidden or swallowed";
    EXPECT_EQ(GameFlow::instance().getCurrentStep(), 1);
    EXPECT_EQ(profile->completedSteps, completedBefore + 1);
    EXPECT_EQ(profile->scenePhase, 0);
}
