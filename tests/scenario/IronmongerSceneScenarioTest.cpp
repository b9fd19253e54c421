// The ironmonger's shop played in the real game from a scene step of its own
// (chapter two's story does not reach it yet): the stove's fire moves, and the
// automated player finds every goal until the scene ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/save/PlayerProfile.h"
#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/flow/StepAttributes.h"
#include "game/scene/AnimPlayerItemRenderer.h"
#include "game/scene/ItemDefinition.h"
#include "game/scene/ItemRegistry.h"
#include "game/scene/LiveItem.h"
#include "game/scene/SceneIndex.h"
#include "game/scene/SceneItemReader.h"
#include "game/scenescreen/CVScene.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/ScenePlayer.h"

namespace {

constexpr int kShopScene = 7;

StepAttributes shopStep() {
    return {{"type", "scene"},
            {"sceneId", std::to_string(kShopScene)},
            {"configPath", "content/config/scene/07_Ironmonger/"},
            {"itemGroupConf", "ItemGroups.xml"},
            {"mechanicsConf", "Mechanics.xml"},
            {"itemRendererConf", "ItemRenderers.xml"}};
}

// Brightness summed over the stove's firebox door.
long fireBrightness(const Shot& shot) {
    long sum = 0;
    for (int y = 440; y < 492; y += 2)
        for (int x = 140; x < 202; x += 2) {
            const Color c = shot.pixel(x, y);
            sum += c.r + c.g + c.b;
        }
    return sum;
}

class IronmongerSceneScenario : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.booted());
        ItemRegistry::instance().clearAll();
        if (SceneIndex::shared().empty()) SceneIndex::shared().load(SceneIndex::defaultPath);
        ASSERT_FALSE(readSceneItems(SceneIndex::shared(), kShopScene).empty()) << "the shop is not in the index";
        PlayerProfiles& profiles = PlayerProfiles::instance();
        if (!profiles.activeProfile()) profiles.addProfile("Player");
        GameFlow::instance().setCurrentStep(0);
        while (game.app().topState()) game.app().popState();
        std::unique_ptr<GameState> screen = CVScene::fromStep(shopStep());
        scene = static_cast<CVScene*>(screen.get());
        game.app().launchState(screen.release());
        ASSERT_TRUE(player.waitForGoals(3000)) << "the shop never started";
    }

    // The profile and the story live on in this process: the next test starts
    // as if the game had just been installed, with no lesson already learnt.
    void TearDown() override {
        PlayerProfiles::instance().clear();
        ItemRegistry::instance().clearAll();
        GameFlow::instance().setCurrentStep(0);
    }

    GameScenario game;
    ScenePlayer player{game};
    CVScene* scene = nullptr;
};

TEST_F(IronmongerSceneScenario, StoveFireFlickersInItsPlace) {
    player.dismissTutorial();
    int animations = 0;
    for (const std::unique_ptr<LiveItem>& live : scene->getLiveItems())
        if (live->item->name == "anim_StoveFlicker") {
            ++animations;
            EXPECT_NE(dynamic_cast<AnimPlayerItemRenderer*>(live->renderer.get()), nullptr);
        }
    ASSERT_EQ(animations, 1);
    // Brighter and dimmer over a second of the loop: the fire is alive.
    long dimmest = 0, brightest = 0;
    for (int i = 0; i < 8; ++i) {
        game.run(130);
        const Shot shot = game.screenshot();
        ASSERT_TRUE(shot.valid());
        const long b = fireBrightness(shot);
        dimmest = i == 0 ? b : std::min(dimmest, b);
        brightest = std::max(brightest, b);
    }
    EXPECT_GT(brightest - dimmest, brightest / 50) << "the fire stands still";
}

TEST_F(IronmongerSceneScenario, IsPlayedToItsEnd) {
    PlayerProfile* profile = PlayerProfiles::instance().activeProfile();
    const int completedBefore = profile->completedSteps;
    const size_t goals = player.goals().size();
    // Every goal kind of the plan, some of them several times over.
    EXPECT_GE(goals, 12u);
    EXPECT_LE(goals, 16u);
    game.run(1000);
    player.dismissTutorial();
    game.run(1000);
    game.keepShot("scene-7");
    ASSERT_TRUE(player.finishScene(120000)) << player.lastProblem();
    EXPECT_EQ(player.goalClickCount(), int(goals)) << "one click a goal, nothing hidden or swallowed";
    EXPECT_EQ(GameFlow::instance().getCurrentStep(), 1);
    EXPECT_EQ(profile->completedSteps, completedBefore + 1);
    EXPECT_EQ(profile->scenePhase, 0);
}

}  // namespace
