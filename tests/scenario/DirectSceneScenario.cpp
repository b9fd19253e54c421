#include "tests/scenario/DirectSceneScenario.h"

#include <memory>
#include <utility>

#include "engine/save/PlayerProfile.h"
#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/scene/AnimPlayerItemRenderer.h"
#include "game/scene/ItemDefinition.h"
#include "game/scene/ItemRegistry.h"
#include "game/scene/LiveItem.h"
#include "game/scene/SceneIndex.h"
#include "game/scene/SceneItemReader.h"
#include "game/scenescreen/CVScene.h"

DirectSceneScenario::DirectSceneScenario(int sceneId, std::string folder)
    : sceneId(sceneId), folder(std::move(folder)) {}

StepAttributes DirectSceneScenario::sceneStep(int sceneId, const std::string& folder) {
    return {{"type", "scene"},
            {"sceneId", std::to_string(sceneId)},
            {"configPath", "content/config/scene/" + folder + "/"},
            {"itemGroupConf", "ItemGroups.xml"},
            {"mechanicsConf", "Mechanics.xml"},
            {"itemRendererConf", "ItemRenderers.xml"}};
}

void DirectSceneScenario::SetUp() {
    ASSERT_TRUE(game.booted());
    ItemRegistry::instance().clearAll();
    if (SceneIndex::shared().empty()) SceneIndex::shared().load(SceneIndex::defaultPath);
    ASSERT_FALSE(readSceneItems(SceneIndex::shared(), sceneId).empty())
        << "scene " << sceneId << " is not in the index";
    PlayerProfiles& profiles = PlayerProfiles::instance();
    if (!profiles.activeProfile()) profiles.addProfile("Player");
    GameFlow::instance().setCurrentStep(0);
    while (game.app().topState()) game.app().popState();
    std::unique_ptr<GameState> screen = CVScene::fromStep(sceneStep(sceneId, folder));
    scene = static_cast<CVScene*>(screen.get());
    game.app().launchState(screen.release());
    ASSERT_TRUE(player.waitForGoals(3000)) << "scene " << sceneId << " never started";
}

void DirectSceneScenario::TearDown() {
    PlayerProfiles::instance().clear();
    ItemRegistry::instance().clearAll();
    GameFlow::instance().setCurrentStep(0);
}

void DirectSceneScenario::playToItsEnd(const std::string& shotName) {
    PlayerProfile* profile = PlayerProfiles::instance().activeProfile();
    ASSERT_NE(profile, nullptr);
    const int completedBefore = profile->completedSteps;
    const size_t goals = player.goals().size();
    // Every goal kind of the plan, some of them several times over.
    EXPECT_GE(goals, 12u);
    EXPECT_LE(goals, 16u);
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

int DirectSceneScenario::animationsNamed(const std::string& itemName) const {
    int count = 0;
    for (const std::unique_ptr<LiveItem>& live : scene->getLiveItems())
        if (live->item->name == itemName) {
            ++count;
            EXPECT_NE(dynamic_cast<AnimPlayerItemRenderer*>(live->renderer.get()), nullptr);
        }
    return count;
}
