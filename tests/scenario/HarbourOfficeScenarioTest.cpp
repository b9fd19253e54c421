// The harbourmaster's office played in the real game from its story step: the
// fire in the grate moves, and every goal can be found and the story goes on.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdlib>
#include <string>

#include "engine/save/PlayerProfile.h"
#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/flow/StepAttributes.h"
#include "game/scene/ItemRegistry.h"
#include "game/scene/SceneIndex.h"
#include "game/scene/SceneItemReader.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/ScenePlayer.h"

namespace {

constexpr int kOfficeScene = 4;
// The opening of the grate, where the flames rise and sink.
const Rect kGrate(716, 318, 94, 74);

int officeStep() {
    const GameFlow& flow = GameFlow::instance();
    for (int i = 0; i < flow.stepCount(); ++i) {
        const GameFlowStep* step = flow.getStep(i);
        if (step->type == "scene" && step->attributes.number("sceneId", -1) == kOfficeScene) return i;
    }
    return -1;
}

// How many things the scene's collect phase asks for, from its mechanics file.
int goalsAskedFor(const std::string& mechanicsPath) {
    TiXmlDocument doc;
    if (!doc.LoadFile(mechanicsPath.c_str()) || !doc.RootElement()) return -1;
    int total = 0;
    for (const TiXmlElement* group = doc.RootElement()->FirstChildElement("CollectGroup"); group;
         group = group->NextSiblingElement("CollectGroup"))
        for (const TiXmlElement* c = group->FirstChildElement("Collect"); c; c = c->NextSiblingElement("Collect")) {
            const char* count = c->Attribute("count");
            total += count ? std::atoi(count) : 1;
        }
    return total;
}

// Pixels of the box whose colour moved by more than a little between two frames.
int changedPixels(const Shot& a, const Shot& b, const Rect& box) {
    int changed = 0;
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) {
            const Color p = a.pixel(x, y), q = b.pixel(x, y);
            changed += std::abs(int(p.r) - q.r) + std::abs(int(p.g) - q.g) + std::abs(int(p.b) - q.b) > 24;
        }
    return changed;
}

TEST(HarbourOfficeScenario, TheFireFlickersAndTheOfficeIsSearchedToItsEnd) {
    GameScenario game;
    ASSERT_TRUE(game.booted());
    ItemRegistry::instance().clearAll();
    ScenePlayer player{game};
    const int step = officeStep();
    ASSERT_GE(step, 0) << "no story step shows the harbour office";
    if (SceneIndex::shared().empty()) SceneIndex::shared().load(SceneIndex::defaultPath);
    ASSERT_FALSE(readSceneItems(SceneIndex::shared(), kOfficeScene).empty()) << "the office is not painted";

    ASSERT_TRUE(player.startStep(step)) << player.lastProblem();
    ASSERT_TRUE(player.waitForGoals(3000));
    game.run(1000);
    player.dismissTutorial();
    game.run(1000);
    game.keepShot("scene-4");

    // A flame sinks where a moment ago it stood high, so the grate never shows
    // the same picture for long.
    const Shot first = game.screenshot();
    game.run(500);
    const Shot later = game.screenshot();
    ASSERT_TRUE(first.valid() && later.valid());
    EXPECT_GT(changedPixels(first, later, kGrate), 60) << "the fire stands still";
    EXPECT_EQ(changedPixels(first, later, Rect(420, 80, 150, 120)), 0) << "the chart on the wall moved";

    PlayerProfile* profile = PlayerProfiles::instance().activeProfile();
    ASSERT_NE(profile, nullptr);
    const int completedBefore = profile->completedSteps;
    const StepAttributes& attributes = GameFlow::instance().getStep(step)->attributes;
    const char* content = std::getenv("CV_CONTENT");
    ASSERT_NE(content, nullptr);
    const int asked = goalsAskedFor(std::string(content) + "/" + attributes.text("configPath").substr(8) +
                                    attributes.text("mechanicsConf"));
    ASSERT_TRUE(player.finishScene(120000)) << player.lastProblem();
    EXPECT_EQ(player.goalClickCount(), asked) << "one click per thing asked for, none missed";
    EXPECT_GE(asked, 12);
    EXPECT_LE(asked, 16);
    EXPECT_EQ(GameFlow::instance().getCurrentStep(), step + 1);
    EXPECT_EQ(profile->completedSteps, completedBefore + 1);
    EXPECT_EQ(profile->scenePhase, 0);
}

}  // namespace
