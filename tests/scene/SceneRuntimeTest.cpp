/*
 * Drives whole scenes through the SceneStage fixture. writeScene writes the item, group, mechanics
 * and renderer files, enterScene opens the scene at an optional stored phase, and move, press and
 * frames feed in pointer input and elapsed frames. Results are read from the fixture's log of
 * event lines, from hit tests, from the live item list and from the ItemRegistry singleton, where
 * group 1 holds candidates, group 2 chosen goals and group 3 collected items. The registry and the
 * GameFlow step states outlive one enterScene, so looping tests clear both before each case unless
 * carrying state over is the point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/gui/Transition.h"
#include "game/flow/GameFlow.h"
#include "game/scene/CollectableItemRenderer.h"
#include "game/scene/ItemGroupRules.h"
#include "game/scene/ItemRegistry.h"
#include "game/scene/SceneItemReader.h"
#include "game/scene/SceneProgress.h"
#include "tests/scene/SceneFiles.h"
#include "tests/scene/SceneStage.h"

namespace {

// Kind 0 items of typeId 10 and 11 start in group 1, typeId 20 goes to group 6, and typeId 30 of
// kind 1 goes to group 4. collectAll makes every typeId 10 item a goal, and collectable has only a
// renderer field, so every item matches renderer 0, the CollectableItemRenderer.
const std::string groupRules = R"(<Rule groupId="1" typeId="10" type="0"/><Rule groupId="1" typeId="11" type="0"/>
    <Rule groupId="6" typeId="20" type="0"/><Rule groupId="4" typeId="30" type="1"/>)";
const std::string collectAll = R"(<CollectGroup identifier="STACKED_ITEM_LIST">
    <Collect name="ITEM_A" typeId="10" pick="all"/></CollectGroup>)";
const std::string collectable = R"(<Rule renderer="0"/>)";

// Both helpers compare whole log lines, so a partial message never counts.
bool has(const std::vector<std::string>& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

size_t countOf(const std::vector<std::string>& log, const std::string& line) {
    return size_t(std::count(log.begin(), log.end(), line));
}

// "ring" lies over "board"; its transparent middle shows the board through.
TEST_F(SceneStage, ClicksGoToTheTopmostOpaqueItem) {
    // After the picture come layer, x and y; the last argument is the typeId that group rules and
    // goals match on. ring is at layer 2, above board, even though it comes first in the file.
    writeScene(item("ring", "ring.png", 2, 110, 110, 0, 10) + item("board", "board.png", 1, 100, 100, 0, 10),
               groupRules, collectAll, collectable);
    enterScene();
    ASSERT_EQ(scene->getLiveItems().size(), 2u);
    EXPECT_EQ(scene->getLiveItems().back()->item->name, "ring") << "sorted by layer, not file order";

    // A "-" means nothing was hit. Nothing is hit left of or above 100, or at 150. At 125,125 and
    // 139,139 the ring's see-through middle lets the board take the hit, while 112,112 and 145,145
    // land on the ring's opaque band.
    const struct {
        int x, y;
        const char* expected;
    } cases[] = {
        {112, 112, "ring"},  {125, 125, "board"}, {139, 139, "board"}, {145, 145, "ring"}, {140, 125, "ring"},
        {100, 100, "board"}, {99, 100, "-"},      {100, 99, "-"},      {150, 150, "-"},    {149, 149, "ring"},
    };
    for (const auto& c : cases) EXPECT_EQ(hit(c.x, c.y), c.expected) << c.x << "," << c.y;

    // Pressing board collects it as a typeId 10 goal. The second press lands while it fades, and
    // only the press on empty ground at 500,500 logs missed.
    press(125, 125);
    EXPECT_TRUE(has(log, "collected board"));
    move(126, 126);
    press(126, 126);
    EXPECT_FALSE(has(log, "missed")) << "a second press on the fading board is no miss";
    EXPECT_EQ(countOf(log, "collected board"), 1u);
    move(500, 500);
    press(500, 500);
    EXPECT_EQ(log.back(), "missed");
}

TEST_F(SceneStage, HoverLeavesTheOldItemBeforeEnteringTheNew) {
    // Renderer 7 is the LoggingRenderer, which logs each state change as "state N name".
    writeScene(item("left", "board.png", 1, 100, 100, 0, 10) + item("right", "board.png", 1, 140, 100, 0, 10),
               groupRules, collectAll, "<Rule renderer=\"7\"/>");
    enterScene();
    ASSERT_TRUE(scene->isHoverTracking()) << "on while the scene is up";
    log.clear();
    move(120, 120);
    move(150, 120);
    move(155, 125);
    move(600, 600);
    // Trace: 120,120 enters left (state 1). 150,120 first takes left to state 2 and then enters
    // right. 155,125 stays on right and logs nothing, and 600,600 takes right to state 2.
    EXPECT_EQ(log, (std::vector<std::string>{"state 1 left", "state 2 left", "state 1 right", "state 2 right"}));

    log.clear();
    scene->setHoverTracking(false);
    move(120, 120);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(scene->getHovered(), nullptr);
    // With tracking off the press still reaches left: its renderer goes to state 0, the item is
    // collected and the goals are logged.
    press(120, 120);
    EXPECT_EQ(log, (std::vector<std::string>{"state 0 left", "collected left", "goals"}));
    // Without a fade to wait for, the item leaves the scene at once.
    EXPECT_EQ(groupOf("left"), 3);
    EXPECT_EQ(live("left"), nullptr);
    EXPECT_EQ(hit(120, 120), "-");
    EXPECT_EQ(hit(150, 120), "right") << "both share one picture, which stays loaded";
}

TEST_F(SceneStage, ACollectedItemFadesOnceRisesToTheTopAndEndsThePhase) {
    writeScene(item("cup", "board.png", 1, 100, 100, 0, 10) + item("lamp", "ring.png", 5, 300, 300, 0, 11),
               groupRules, collectAll, collectable);
    enterScene();
    EXPECT_EQ(groupOf("cup"), 2);
    EXPECT_EQ(groupOf("lamp"), 1) << "matches no goal: stays a candidate";
    // The cup's renderer comes from the wildcard rule 0, so it is the fading collectable kind
    // whose alpha is read below.
    auto* renderer = dynamic_cast<CollectableItemRenderer*>(live("cup")->renderer.get());
    ASSERT_NE(renderer, nullptr);

    press(120, 120);
    press(120, 120);
    renderer->setState(ItemRenderer::Pressed);
    EXPECT_EQ(countOf(log, "collected cup"), 1u) << "presses during the fade do nothing";
    EXPECT_FALSE(has(log, "missed")) << "not even count as misses";
    EXPECT_EQ(scene->getLiveItems().back()->item->name, "cup");
    // The collected cup moves one layer above lamp's 5, the highest in the scene, so it fades on
    // top and takes no hits meanwhile.
    EXPECT_EQ(live("cup")->item->layer, 6);
    EXPECT_EQ(hit(120, 120), "-");

    frames(31);  // 496 ms
    // 31 frames bring alpha to about half of 255, so the fade runs about twice that; 33 more
    // frames, 64 in all, finish it.
    EXPECT_NEAR(renderer->getAlpha(), 128, 3);
    EXPECT_EQ(groupOf("cup"), 2) << "still to be found until the fade is over";
    EXPECT_FALSE(has(log, "end"));

    frames(33);
    EXPECT_EQ(groupOf("cup"), 3);
    EXPECT_EQ(live("cup"), nullptr);
    const ItemDefinition* cup = ItemRegistry::instance().itemsInGroup(1, 3).at(0);
    // Once the fade ends, the cup leaves the live list, its group becomes 3 and its definition's
    // position is set to 1024, 768.
    EXPECT_EQ(cup->x, 1024.0f);
    EXPECT_EQ(cup->y, 768.0f);
    EXPECT_TRUE(has(log, "end"));
    EXPECT_EQ(countOf(log, "end"), 1u);
    frames(5);
}

TEST_F(SceneStage, ASecondVisitKeepsWhatWasCollectedWithoutReading) {
    writeScene(item("cup", "board.png", 1, 100, 100, 0, 10) + item("key", "board.png", 1, 200, 100, 0, 10),
               groupRules, collectAll, collectable);
    enterScene();
    press(120, 120);
    // 70 frames outlast the fade of about 64 frames, so the cup is fully collected before leaving.
    frames(70);
    leaveScene();

    // Were the file read again, the cup would be back.
    writeScene(item("cup", "board.png", 1, 100, 100, 0, 10), groupRules, collectAll, collectable);
    log.clear();
    enterScene();
    // The registry still holds this scene's items, so entry restores them instead of choosing anew
    // and the rewritten file has no effect.
    EXPECT_EQ(log.front(), "enter") << "no first-entry hook";
    EXPECT_EQ(groupOf("cup"), 3);
    EXPECT_EQ(live("cup"), nullptr);
    EXPECT_EQ(hit(120, 120), "-");
    EXPECT_EQ(groupOf("key"), 2);
    EXPECT_EQ(hit(220, 120), "key");
}

TEST_F(SceneStage, EachGoalChoosesItsItemsByPickModeAndCount) {
    // Four typeId 10 items, i0 to i3, and two typeId 11 items, j0 and j1, all at layer 1.
    std::string items;
    for (int i = 0; i < 4; ++i) items += item("i" + std::to_string(i), "board.png", 1, 50 * i, 0, 0, 10);
    for (int j = 0; j < 2; ++j) items += item("j" + std::to_string(j), "board.png", 1, 50 * j, 100, 0, 11);
    // Worked cases: "all" ignores count and takes all four, and random without a count also takes
    // four. "10,11" first 5 takes i0 to i3, then j0, in file order. "Random" with a capital
    // behaves as all and takes six, and an unknown typeId or count 0 chooses nothing.
    const struct {
        const char* collect;
        size_t chosen;
        const char* firstChosen;
    } cases[] = {
        {R"(typeId="10" pick="random" count="2")", 2, nullptr},
        {R"(typeId="10" pick="first" count="1")", 1, "i0"},
        {R"(typeId="10" pick="all" count="1")", 4, "i0"},
        {R"(typeId="10" pick="random")", 4, nullptr},
        {R"(typeId="10,11" pick="first" count="5")", 5, "i0"},
        {R"(typeId="11,10" pick="Random" count="1")", 6, "i0"},
        {R"(typeId="12" pick="all")", 0, nullptr},
        {R"(typeId="10" pick="first" count="0")", 0, nullptr},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty registry and empty step states, so no earlier choice is
        // restored.
        ItemRegistry::instance().clearAll();
        GameFlow::instance().resetStepStates();
        log.clear();
        writeScene(items, groupRules,
                   std::string("<CollectGroup><Collect name=\"G\" ") + c.collect + "/></CollectGroup>", collectable);
        enterScene();
        const std::vector<ItemDefinition*> chosen = ItemRegistry::instance().itemsInGroup(1, 2);
        EXPECT_EQ(chosen.size(), c.chosen) << c.collect;
        if (c.firstChosen && !chosen.empty()) {
            EXPECT_EQ(chosen.front()->name, c.firstChosen) << c.collect;
        }
        // Every item is either chosen or left in group 1.
        EXPECT_EQ(ItemRegistry::instance().itemsInGroup(1, 1).size() + chosen.size(), 6u) << c.collect;
        EXPECT_EQ(scene->getLiveItems().size(), 6u) << "unchosen candidates stay live: " << c.collect;
        EXPECT_EQ(has(log, "end"), c.chosen == 0) << "a phase with nothing to find is passed over: " << c.collect;
        leaveScene();
    }
}

TEST_F(SceneStage, RendererRulesPickTheFirstMatchAndUnknownKindsStayUndrawn) {
    // Renderer rules are tried in order. logged (typeId 10) takes renderer 7 before the later
    // renderer 0 rule for its type, plain and wall fall to the wildcard 0, and ghost (typeId 12)
    // gets renderer 5, which yields no renderer at all.
    writeScene(item("logged", "board.png", 1, 0, 0, 0, 10) + item("plain", "board.png", 1, 100, 0, 0, 11) +
                   item("ghost", "board.png", 2, 200, 0, 0, 12) + item("wall", "board.png", 1, 300, 0, 0, 20),
               groupRules + R"(<Rule groupId="2" typeId="12" type="0"/>)", collectAll,
               R"(<Rule renderer="5" typeId="12"/><Rule renderer="7" typeId="10"/><Rule renderer="0" typeId="10"/>
                  <Rule renderer="0"/>)");
    enterScene();
    const struct {
        const char* name;
        bool logging, collectable, none;
    } cases[] = {
        {"logged", true, false, false}, {"plain", false, true, false},
        {"ghost", false, false, true},  {"wall", false, true, false},
    };
    for (const auto& c : cases) {
        LiveItem* entry = live(c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        ItemRenderer* renderer = entry->renderer.get();
        EXPECT_EQ(dynamic_cast<LoggingRenderer*>(renderer) != nullptr, c.logging) << c.name;
        EXPECT_EQ(dynamic_cast<CollectableItemRenderer*>(renderer) != nullptr, c.collectable) << c.name;
        EXPECT_EQ(renderer == nullptr, c.none) << c.name;
    }
    log.clear();
    move(220, 20);
    press(220, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"missed"})) << "an item without a renderer is never hit";
}

// A screen a scene phase shows; it ends with the code the test gives it.
class PhaseScreen final : public ScreenBase {
public:
    PhaseScreen() : ScreenBase("PhaseScreen") {}
    void loadResources() override {}
    void createWidgets() override {}
    // Pops itself whatever the code; the test reads the code's effect from the scene's phase
    // index.
    void onLeft(int result) override {
        (void)result;
        GameApp::instance()->popState();
    }
};

TEST_F(SceneStage, ScreenPhasesShowTheirScreenAndGoOnWhenItEndsWithTheDoneCode) {
    // Attributes beyond type and transition, here extra, must reach the factory.
    GameFlow::instance().registerStepType("scenephase", [](const StepAttributes& attributes) {
        EXPECT_EQ(attributes.text("extra"), "kept");
        return std::unique_ptr<GameState>(new PhaseScreen());
    });
    // Phases: 0 is a screen without fades, 1 a screen type nothing can make, 2 a fading screen and
    // 3 the collect group. The scene opens straight on phase 0's screen.
    writeScene(item("cup", "board.png", 1, 100, 100, 0, 10), groupRules,
               R"(<Screen type="scenephase" transition="none" extra="kept"/><Screen type="nosuchscreen"/>
                  <Screen type="scenephase" transition="fade" extra="kept"/>)" + collectAll,
               collectable);
    enterScene();
    auto* first = dynamic_cast<PhaseScreen*>(app.topState());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(scene->getSubScreen(), first);
    EXPECT_NE(dynamic_cast<EmptyTransition*>(scene->getLeaveTransition()), nullptr) << "\"none\": no fades";
    EXPECT_NE(dynamic_cast<EmptyTransition*>(first->getEnterTransition()), nullptr);
    EXPECT_NE(dynamic_cast<EmptyTransition*>(first->getLeaveTransition()), nullptr);

    // Any other ending leaves the scene where it was.
    first->close(3);
    // Frames and endFrame run before the top state is checked, so the close can take effect.
    frames(2);
    app.endFrame();
    EXPECT_EQ(app.topState(), scene);
    EXPECT_EQ(scene->getPhaseIndex(), 0);

    scene->advancePhase();  // shows the first phase's screen again, as a fresh start would
    ASSERT_EQ(scene->getPhaseIndex(), 2) << "the screen nobody can make is passed over";
    auto* second = dynamic_cast<PhaseScreen*>(app.topState());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(dynamic_cast<FadeInTransition*>(second->getEnterTransition()), nullptr);
    // SubScreenDone moves the scene on: phase 3 starts, chooses the cup as a goal and logs goals.
    second->close(HOScene::SubScreenDone);
    frames(40);
    app.endFrame();
    EXPECT_EQ(app.topState(), scene);
    EXPECT_EQ(scene->getPhaseIndex(), 3);
    EXPECT_EQ(groupOf("cup"), 2);
    EXPECT_TRUE(has(log, "goals"));
    EXPECT_NE(dynamic_cast<FadeOutTransition*>(scene->getLeaveTransition()), nullptr);
    leaveScene();

    // A scene whose last phase was the screen ends with its own fade intact.
    writeScene(item("cup", "board.png", 1, 100, 100, 0, 10), groupRules,
               R"(<Screen type="scenephase" transition="fade" extra="kept"/>)", collectable);
    // With closeAtEnd set, finishing the only phase must leave the scene on top, in its Leaving
    // phase, with its fade-out running.
    enterScene()->closeAtEnd = true;
    frames(40);  // the scene's enter fade
    auto* last = dynamic_cast<PhaseScreen*>(app.topState());
    ASSERT_NE(last, nullptr);
    last->close(HOScene::SubScreenDone);
    // Steps one frame at a time, at most 40, until the scene is back on top.
    for (int i = 0; i < 40 && app.topState() != scene; ++i) frames(1);
    ASSERT_EQ(app.topState(), scene);
    EXPECT_EQ(scene->getPhase(), ScreenBase::Leaving);
    ASSERT_NE(scene->getLeaveTransition(), nullptr);
    EXPECT_TRUE(scene->getLeaveTransition()->isRunning()) << "the closing fade plays";
    // Unregistered so later tests do not find the factory.
    GameFlow::instance().unregisterStepType("scenephase");
}

TEST_F(SceneStage, TheStoredPhaseChoosesWhereTheSceneResumes) {
    // Two collect phases, A for typeId 10 and B for typeId 11, so the groups show which phase is
    // current.
    const std::string twoCollects = R"(<CollectGroup><Collect name="A" typeId="10" pick="all"/></CollectGroup>
                                       <CollectGroup><Collect name="B" typeId="11" pick="all"/></CollectGroup>)";
    const struct {
        int stored, phase;
        int groupA, groupB;
    } cases[] = {{0, 0, 2, 1}, {1, 1, 1, 2}, {-5, 0, 2, 1}};
    // A profile's stored phase alone, with no progress kept in the story step.
    for (const auto& c : cases) {
        ItemRegistry::instance().clearAll();
        GameFlow::instance().resetStepStates();
        writeScene(item("a", "board.png", 1, 0, 0, 0, 10) + item("b", "board.png", 1, 100, 0, 0, 11), groupRules,
                   twoCollects, collectable);
        enterScene(c.stored);
        EXPECT_EQ(scene->getPhaseIndex(), c.phase) << c.stored;
        EXPECT_EQ(groupOf("a"), c.groupA) << c.stored;
        EXPECT_EQ(groupOf("b"), c.groupB) << c.stored;
        leaveScene();
    }
    log.clear();
    GameFlow::instance().resetStepStates();
    // A stored phase of 9 lies beyond both phases.
    enterScene(9);
    EXPECT_TRUE(has(log, "end")) << "past the last phase: the scene is over";
}

// Missing pictures, absurd numbers and broken files: no crash, nothing hit.
TEST_F(SceneStage, BadSceneDataNeverCrashes) {
    // The items have a missing picture, an empty image name, coordinates near the int limit, the
    // largest int as layer, and an Item with only name and x.
    writeScene(item("missing", "nothere.png", 1, 10, 10, 0, 10) + item("noimage", "", 1, 10, 10, 0, 10) +
                   item("far", "board.png", 1, 2147483600, 1000000000, 0, 10) +
                   item("negative", "board.png", 2147483647, -2147483000, -100, 0, 10) +
                   R"(<Item name="partial" x="5"/>)",
               groupRules, collectAll, collectable);
    enterScene();
    EXPECT_EQ(scene->getLiveItems().size(), 4u);
    // A scan every 7 pixels over 1024 by 768 finds nothing to hit.
    for (int y = 0; y < 768; y += 7)
        for (int x = 0; x < 1024; x += 7) ASSERT_EQ(hit(x, y), "-") << x << "," << y;
    EXPECT_EQ(hit(1000000020, 1000000020), "far") << "held a billion pixels out";
    log.clear();
    move(12, 12);
    press(12, 12);
    EXPECT_EQ(log, (std::vector<std::string>{"missed"}));
    frames(3);
    leaveScene();

    // With the registry cleared, the next entry depends on the files, now cut off or garbage.
    ItemRegistry::instance().clearAll();
    writeSceneFile(dir, "items.xml", "<Scene><Item name=\"x\" image=\"board.png\"");
    writeSceneFile(dir, "groups.xml", "\x01\x02");
    writeSceneFile(dir, "renderers.xml", "<ItemRendererRules><Rule renderer=");
    log.clear();
    enterScene();
    EXPECT_TRUE(scene->getLiveItems().empty());
    EXPECT_TRUE(has(log, "end")) << "a collect phase with nothing to choose is passed over";
}

// Three keys, one of them the goal, and a cup that is no goal at all.
const std::string keysAndCup = SceneStage::item("k0", "board.png", 1, 0, 0, 0, 10) +
                               SceneStage::item("k1", "board.png", 1, 100, 0, 0, 10) +
                               SceneStage::item("k2", "board.png", 1, 200, 0, 0, 10) +
                               SceneStage::item("cup", "board.png", 1, 300, 0, 0, 11);
// pick first with count 1 chooses k0 alone.
const std::string oneKey = R"(<CollectGroup><Collect name="KEY" typeId="10" pick="first" count="1"/></CollectGroup>)";

// What the registry holds of each item, as "name:group" in file order.
std::string groupsOf(const std::vector<std::string>& names, const std::function<int(const std::string&)>& groupOf) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : " ") + name + ":" + std::to_string(groupOf(name));
    return out;
}

TEST_F(SceneStage, AKeyThatIsNotTheChosenOneStillCountsAndACupIsScenery) {
    // Pressing k1, which was not chosen, still collects it and ends the phase, while k0 goes back
    // to group 1. The cup's typeId 11 is no goal, so pressing it logs missed and changes nothing.
    const struct {
        const char* pressed;
        int x;
        const char* heard;
        bool ends;
        const char* groupsAfter;
    } cases[] = {
        {"the chosen key", 20, "collected k0", true, "k0:3 k1:1 k2:1 cup:1"},
        {"another key", 120, "collected k1", true, "k0:1 k1:3 k2:1 cup:1"},
        {"the cup", 320, "missed", false, "k0:2 k1:1 k2:1 cup:1"},
    };
    for (const auto& c : cases) {
        ItemRegistry::instance().clearAll();
        GameFlow::instance().resetStepStates();
        writeScene(keysAndCup, groupRules, oneKey, collectable);
        enterScene();
        log.clear();
        move(c.x, 20);
        press(c.x, 20);
        EXPECT_EQ(log.front(), c.heard) << c.pressed;
        std::vector<LiveItem*> left;
        scene->itemsToFind(left);
        EXPECT_EQ(left.size(), c.ends ? 0u : 1u) << c.pressed << ": a goal being collected is no longer to find";
        frames(70);
        EXPECT_EQ(has(log, "end"), c.ends) << c.pressed;
        EXPECT_EQ(groupsOf({"k0", "k1", "k2", "cup"}, [this](const std::string& n) { return groupOf(n); }),
                  c.groupsAfter)
            << c.pressed;
        leaveScene();
    }
}

TEST_F(SceneStage, AGoalWhosePictureCannotBeShownIsNeverChosen) {
    // ghost's picture does not exist and blank names none, so of the three typeId 10 items only
    // cup is chosen.
    writeScene(item("ghost", "nothere.png", 1, 10, 10, 0, 10) + item("blank", "", 1, 10, 10, 0, 10) +
                   item("cup", "board.png", 1, 100, 100, 0, 10),
               groupRules, collectAll, collectable);
    enterScene();
    EXPECT_EQ(groupsOf({"ghost", "blank", "cup"}, [this](const std::string& n) { return groupOf(n); }),
              "ghost:1 blank:1 cup:2");
    move(120, 120);
    press(120, 120);
    frames(70);
    EXPECT_TRUE(has(log, "end")) << "the scene can be finished";
}

// Two of three keys chosen; one found, then the scene left and entered again:
// with its items still in memory, after they were forgotten (a restart, a
// profile switch), and with a find whose fade was cut short by leaving.
TEST_F(SceneStage, ASceneComesBackWithItsGoalsAndFindsWhateverWasForgotten) {
    // random with count 2 picks two of the three keys, and which two varies, so the test reads
    // them back from the registry.
    const std::string twoKeys = R"(<CollectGroup><Collect name="KEY" typeId="10" pick="random" count="2"/></CollectGroup>)";
    writeScene(keysAndCup, groupRules, twoKeys, collectable);
    enterScene();
    const std::vector<ItemDefinition*> chosen = ItemRegistry::instance().itemsInGroup(1, ItemRegistry::ToFind);
    ASSERT_EQ(chosen.size(), 2u);
    const std::string found = chosen[0]->name, other = chosen[1]->name;
    // Adding 20 to an item's x presses inside its picture.
    const int foundX = int(chosen[0]->x) + 20, otherX = int(chosen[1]->x) + 20;
    move(foundX, 20);
    press(foundX, 20);
    frames(70);
    leaveScene();
    auto toFind = [] {
        std::string names;
        for (const ItemDefinition* item : ItemRegistry::instance().itemsInGroup(1, ItemRegistry::ToFind))
            names += item->name + " ";
        return names;
    };

    // The scene is entered again first with the registry intact, then after clearAll, when it must
    // be rebuilt from the kept step state. Both ways, the other key is still the only goal, and
    // only the rebuilt entry logs first.
    for (const bool forgotten : {false, true}) {
        if (forgotten) ItemRegistry::instance().clearAll();
        log.clear();
        enterScene();
        EXPECT_EQ(toFind(), other + " ") << "forgotten: " << forgotten;
        EXPECT_EQ(groupOf(found), 3) << "forgotten: " << forgotten;
        EXPECT_EQ(live(found), nullptr);
        EXPECT_EQ(groupOf("cup"), 1);
        EXPECT_EQ(has(log, "first"), forgotten);
        leaveScene();
    }

    // The last key clicked, and the scene left while it fades.
    enterScene();
    move(otherX, 20);
    press(otherX, 20);
    // Two frames leave the last key's fade far from done when the scene is left.
    frames(2);
    leaveScene();
    for (const bool forgotten : {false, true}) {
        if (forgotten) ItemRegistry::instance().clearAll();
        log.clear();
        enterScene();
        EXPECT_EQ(groupOf(other), 3) << "forgotten: " << forgotten;
        EXPECT_TRUE(has(log, "end")) << "nothing left to find, forgotten: " << forgotten;
        EXPECT_EQ(toFind(), "") << "forgotten: " << forgotten;
        leaveScene();
    }
}

// Kept bytes that do not fit the scene are never half applied: the scene
// starts afresh, its first key chosen and nothing collected.
TEST_F(SceneStage, KeptProgressThatDoesNotFitStartsTheSceneAfresh) {
    writeScene(keysAndCup, groupRules, oneKey, collectable);
    enterScene();
    move(20, 20);
    press(20, 20);  // k0, the only goal: the scene is over
    frames(70);
    leaveScene();
    // Step state 0 holds this scene's progress: kHeaderSize header bytes, then one mark per item,
    // four here with the cup last.
    const std::vector<uint8_t> good = *GameFlow::instance().getStepState(0);
    ASSERT_EQ(good.size(), SceneProgress::kHeaderSize + 4);
    // Returns a copy of the good bytes with one byte replaced.
    auto changed = [&good](size_t at, uint8_t value) {
        std::vector<uint8_t> bytes = good;
        bytes[at] = value;
        return bytes;
    };
    const uint8_t marks = SceneProgress::kHeaderSize;
    struct Case {
        std::string what;
        std::vector<uint8_t> bytes;
    };
    // Each case names what its byte change breaks: a header field, a mark value never written, the
    // cup marked chosen though it is no goal, or a key chosen after the scene ended. The last case
    // adds one trailing byte.
    std::vector<Case> cases = {
        {"format", changed(0, 2)},
        {"another scene", changed(1, 2)},
        {"phase past the end", changed(5, 2)},
        {"negative phase", changed(8, 0x80)},
        {"more items", changed(9, 5)},
        {"unknown mark", changed(marks, 3)},
        {"the cup chosen", changed(marks + 3, SceneProgress::Chosen)},
        {"a key chosen in a scene that is over", changed(marks + 1, SceneProgress::Chosen)},
        {"one byte more", good},
    };
    cases.back().bytes.push_back(0);
    // Every shorter length is tried too, from empty to one byte short.
    for (size_t size = 0; size < good.size(); ++size)
        cases.push_back({"cut to " + std::to_string(size), std::vector<uint8_t>(good.begin(), good.begin() + long(size))});
    for (const Case& c : cases) {
        ItemRegistry::instance().clearAll();
        GameFlow::instance().setStepState(0, c.bytes);
        log.clear();
        enterScene();
        // Whatever is wrong, the scene starts afresh with k0 chosen and nothing collected, and it
        // does not end.
        EXPECT_EQ(groupsOf({"k0", "k1", "k2", "cup"}, [this](const std::string& n) { return groupOf(n); }),
                  "k0:2 k1:1 k2:1 cup:1")
            << c.what;
        EXPECT_FALSE(has(log, "end")) << c.what;
        leaveScene();
    }
    ItemRegistry::instance().clearAll();
    GameFlow::instance().setStepState(0, good);
    enterScene();
    EXPECT_TRUE(has(log, "end")) << "the good bytes say the scene was over";
}

TEST(ItemRegistryGroups, ClearingGroupsKeepsTheOthersAndClearAllForgetsEveryScene) {
    ItemRegistry& registry = ItemRegistry::instance();
    registry.clearAll();
    ItemGroupRules rules;
    // rules.set(kind, typeId, group) maps kind 0 typeIds 0 to 6 onto groups 1 to 6 and then 0;
    // each item is named after its group.
    const int groups[] = {1, 2, 3, 4, 5, 6, 0};
    std::vector<ItemDefinition> items;
    for (int i = 0; i < 7; ++i) {
        rules.set(0, i, groups[i]);
        ItemDefinition item;
        item.name = "g" + std::to_string(groups[i]);
        item.typeId = i;
        items.push_back(item);
    }
    ItemDefinition kindTwo;
    kindTwo.type = 2;
    kindTwo.typeId = 1;
    items.push_back(kindTwo);
    // Filling scenes 8 and 9 from one list gives each scene its own set.
    registry.fill(8, items, rules);
    registry.fill(9, items, rules);
    EXPECT_EQ(registry.itemsInGroup(8, ItemRegistry::NoGroup).size(), 1u) << "kind 2 takes no group";

    // Groups 1, 2, 3, 4 and 6 are emptied in both scenes, while groups 0 and 5 and the ungrouped
    // item stay.
    registry.clearFinishedSceneGroups();
    for (int scene : {8, 9}) {
        for (int group : {1, 2, 3, 4, 6}) EXPECT_FALSE(registry.hasItemInGroup(scene, group)) << group;
        for (int group : {0, 5, -1}) EXPECT_TRUE(registry.hasItemInGroup(scene, group)) << group;
    }
    ItemDefinition stranger;
    // An item the registry never received keeps NoGroup after moveToGroup.
    registry.moveToGroup(&stranger, 3);
    EXPECT_EQ(registry.groupOf(&stranger), ItemRegistry::NoGroup);
    registry.clearAll();
    EXPECT_FALSE(registry.hasItems(8));
    EXPECT_FALSE(registry.hasItems(9));
}

}  // namespace
