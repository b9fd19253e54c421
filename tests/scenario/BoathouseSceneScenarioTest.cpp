// The boathouse (scene 6) played in the real game before chapter two's story
// names it: its screen is built from the attributes a story step would give.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/save/PlayerProfile.h"
#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/flow/StepAttributes.h"
#include "game/scene/ItemRegistry.h"
#include "game/scene/LiveItem.h"
#include "game/scene/SceneIndex.h"
#include "game/scene/SceneItemReader.h"
#include "game/scenescreen/CVScene.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/ScenePlayer.h"

namespace {

// The scene id used in the step attributes and to look up the scene's items and its registry
// group.
constexpr int kBoathouse = 6;

// The attributes a story step of type scene would carry, so the screen can be built with no such
// step in the flow.
StepAttributes boathouseStep() {
    return {{"type", "scene"},
            {"sceneId", std::to_string(kBoathouse)},
            {"configPath", "content/config/scene/06_Boathouse/"},
            {"itemGroupConf", "ItemGroups.xml"},
            {"mechanicsConf", "Mechanics.xml"},
            {"itemRendererConf", "ItemRenderers.xml"}};
}

class BoathouseScenario : public testing::Test {
protected:
    // The item registry is emptied so items left by an earlier test are not counted. The shared
    // scene index is loaded only while it is still empty.
    void SetUp() override {
        ASSERT_TRUE(game.booted());
        ItemRegistry::instance().clearAll();
        if (SceneIndex::shared().empty()) SceneIndex::shared().load(SceneIndex::defaultPath);
    }

    CVScene* showBoathouse() {
        PlayerProfiles& profiles = PlayerProfiles::instance();
        if (!profiles.activeProfile()) profiles.addProfile("Player");
        // Step 0 is made current, so finishing the scene is expected to leave step 1 current.
        GameFlow::instance().setCurrentStep(0);
        while (game.app().topState()) game.app().popState();
        // The raw pointer is taken before release hands ownership to the app. It is null if
        // fromStep made another kind of screen.
        std::unique_ptr<GameState> scene = CVScene::fromStep(boathouseStep());
        CVScene* raw = dynamic_cast<CVScene*>(scene.get());
        game.app().launchState(scene.release());
        return raw;
    }

    GameScenario game;
    ScenePlayer player{game};
};

TEST_F(BoathouseScenario, IsIndexedWithEveryItemItsFileNames) {
    const std::vector<ItemDefinition> items = readSceneItems(SceneIndex::shared(), kBoathouse);
    // Backdrop, 33 findables, two spare hints, two pieces in front, the water.
    EXPECT_EQ(items.size(), 1u + 33u + 2u + 2u + 1u);
    // Every item, backdrop included, must come from the boathouse's own image folder.
    for (const ItemDefinition& item : items) EXPECT_EQ(item.sceneFolder, "content/images/scenes/06_Boathouse/");
}

TEST_F(BoathouseScenario, IsPlayedToItsEndAndCountedInTheProfile) {
    CVScene* scene = showBoathouse();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(player.waitForGoals(3000)) << "the boathouse never started";
    // Fifteen things to find, from the thirteen goals of the plan.
    EXPECT_EQ(player.goals().size(), 15u);
    for (LiveItem* goal : player.goals()) {
        Point at;
        ASSERT_TRUE(player.clickPointFor(*goal, at)) << goal->item->name << ": " << player.lastProblem();
        // The point chosen for a goal must hit that goal itself, not an item drawn over it.
        EXPECT_EQ(scene->itemAt(at.x, at.y), goal) << goal->item->name << " at " << at.x << "," << at.y;
    }
    game.run(1000);
    player.dismissTutorial();
    game.run(1000);
    game.keepShot("scene-6");
    PlayerProfile* profile = PlayerProfiles::instance().activeProfile();
    const int completedBefore = profile->completedSteps;
    ASSERT_TRUE(player.finishScene(120000)) << player.lastProblem();
    // 15 clicks for 15 goals: every goal was taken on its first click.
    EXPECT_EQ(player.goalClickCount(), 15) << "one click a goal, and no goal hidden";
    EXPECT_EQ(GameFlow::instance().getCurrentStep(), 1);
    EXPECT_EQ(profile->completedSteps, completedBefore + 1);
    EXPECT_EQ(profile->scenePhase, 0);
    // Group 3 of scene 6 must be empty once the scene is over.
    EXPECT_TRUE(ItemRegistry::instance().itemsInGroup(kBoathouse, 3).empty()) << "collected items kept";
}

// A press on the bare boathouse (the slipway's planks) is a miss, not a find.
TEST_F(BoathouseScenario, ThePlanksOfTheSlipwayAreNothingToFind) {
    CVScene* scene = showBoathouse();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(player.waitForGoals(3000));
    EXPECT_EQ(scene->itemAt(512, 560), nullptr);
}

}  // namespace
