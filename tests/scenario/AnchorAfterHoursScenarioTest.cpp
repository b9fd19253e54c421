// The Anchor after closing, played in the real game from its story step.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdlib>
#include <string>

#include "engine/save/PlayerProfile.h"
#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/flow/StepAttributes.h"
#include "game/scene/ItemDefinition.h"
#include "game/scene/LiveItem.h"
#include "game/scene/SceneIndex.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/ScenePlayer.h"

namespace {

constexpr int kSceneId = 5;
const std::string kFolder = "05_AnchorAfterHours/";

int stepOfScene(int sceneId) {
    const GameFlow& flow = GameFlow::instance();
    for (int i = 0; i < flow.stepCount(); ++i) {
        const GameFlowStep* step = flow.getStep(i);
        if (step->type == "scene" && step->attributes.number("sceneId", -1) == sceneId) return i;
    }
    return -1;
}

// How many things the scene's search asks for, all goals together.
int itemsAskedFor() {
    TiXmlDocument doc;
    if (!doc.LoadFile(("content/config/scene/" + kFolder + "Mechanics.xml").c_str())) return -1;
    int total = 0;
    for (const TiXmlElement* c = doc.RootElement()->FirstChildElement("CollectGroup")->FirstChildElement("Collect"); c;
         c = c->NextSiblingElement("Collect"))
        total += std::atoi(c->Attribute("count"));
    return total;
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Scene 2's items share names with this scene's (coin_1, key_1...): each visit
// must draw its own pictures, and not one goal may be dropped for a picture
// the game could not find.
TEST(AnchorAfterHoursScenario, EveryGoalIsOfferedFromItsOwnFolderAndTheSceneIsPlayedToItsEnd) {
    GameScenario game;
    ASSERT_TRUE(game.booted());
    ScenePlayer player{game};
    const int step = stepOfScene(kSceneId);
    ASSERT_GE(step, 0) << "no story step shows the Anchor after closing";
    ASSERT_TRUE(player.startStep(step)) << player.lastProblem();
    ASSERT_TRUE(player.waitForGoals(3000));
    const int asked = itemsAskedFor();
    EXPECT_GE(asked, 12);
    EXPECT_EQ(int(player.goals().size()), asked) << "a goal was left out";
    for (const LiveItem* goal : player.goals()) {
        EXPECT_TRUE(endsWith(goal->item->sceneFolder, kFolder)) << goal->item->name << " from " << goal->item->sceneFolder;
        ASSERT_NE(goal->renderer, nullptr) << goal->item->name;
        const Rect bounds = goal->renderer->getBounds();
        EXPECT_GT(bounds.w, 0) << goal->item->name;
        EXPECT_GT(bounds.h, 0) << goal->item->name;
    }
    PlayerProfile* profile = PlayerProfiles::instance().activeProfile();
    ASSERT_NE(profile, nullptr);
    const int completedBefore = profile->completedSteps;
    game.run(1000);
    player.dismissTutorial();
    game.run(1500);
    game.keepShot("scene-5");
    ASSERT_TRUE(player.finishScene(120000)) << player.lastProblem();
    EXPECT_EQ(GameFlow::instance().getCurrentStep(), step + 1);
    EXPECT_EQ(profile->completedSteps, completedBefore + 1);
    EXPECT_EQ(profile->scenePhase, 0);
}
