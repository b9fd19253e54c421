/*
 * Checks the XML readers for scene data one at a time: the scene index, a scene's item list, item
 * group rules, scene mechanics phases and item renderer rules. Each test writes a small file into
 * a TempDir with writeSceneFile, reads it back and asserts which entries survive and what defaults
 * missing or malformed attributes take. The last test gives every reader the same broken inputs
 * and expects empty results, and it checks that out-of-range numbers are clamped.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/scene/ItemGroupRules.h"
#include "game/scene/ItemRendererRules.h"
#include "game/scene/SceneIndex.h"
#include "game/scene/SceneItemReader.h"
#include "game/scene/SceneMechanics.h"
#include "tests/scene/SceneFiles.h"

namespace {

TEST(SceneIndexReader, FirstEntryOfANumberWinsAndIncompleteEntriesAreSkipped) {
    TempDir dir;
    const std::string path = writeSceneFile(dir, "index.xml", R"(<Indexes>
        <Index id="5" fileName="first.xml" path="scenes/a/"/>
        <Index id="5" fileName="second.xml" path="scenes/b/"/>
        <Index id="6" fileName="noPath.xml"/>
        <Index fileName="noId.xml" path="x/"/>
        <Index id="7" path="noFile/"/>
        <Index id="8x" fileName="eight.xml" path="e/"/>
    </Indexes>)");
    // The first id 5 entry is kept and the second is ignored. Entries missing id, fileName or path
    // are dropped, and "8x" reads as id 8, so all() holds ids 5 and 8 only.
    SceneIndex index;
    ASSERT_TRUE(index.load(path));
    ASSERT_NE(index.find(5), nullptr);
    EXPECT_EQ(index.find(5)->fileName, "first.xml");
    EXPECT_EQ(index.find(5)->path, "scenes/a/");
    EXPECT_EQ(index.find(6), nullptr);
    EXPECT_EQ(index.find(7), nullptr);
    ASSERT_NE(index.find(8), nullptr) << "leading digits count";
    EXPECT_EQ(index.all().size(), 2u);
}

TEST(SceneItemReader, ItemsKeepFileOrderAndIncompleteOnesKeepOnlyTheirName) {
    TempDir dir;
    // The index entry's path is the temp directory with a trailing slash, and that same string
    // comes back as each item's sceneFolder.
    writeSceneFile(dir, "index.xml", "<Indexes><Index id=\"3\" fileName=\"Scene.xml\" path=\"" + dir.path() + "/\"/></Indexes>");
    writeSceneFile(dir, "Scene.xml", R"(<Scene>
        <Item name="key" image="key.png" layer="4" majorGroupID="1" minorGroupID="2" x="10.5" y="20.25"
              angle="15" R="255" G="128" B="7" A="200" type="1" infoTip="A brass key" typeId="12"/>
        <Item name="noLayer" image="x.png" majorGroupID="1" minorGroupID="2" x="10" y="20"
              angle="0" R="1" G="2" B="3" A="4" type="0" infoTip="" typeId="3"/>
        <Item image="nameless.png"/>
        <Item name="nan" image="n.png" layer="1" majorGroupID="0" minorGroupID="0" x="nan" y="inf"
              angle="0" R="0" G="0" B="0" A="0" type="0" infoTip="" typeId="0"/>
    </Scene>)");
    SceneIndex index;
    ASSERT_TRUE(index.load(dir.at("index.xml")));
    const std::vector<ItemDefinition> items = readSceneItems(index, 3);
    // Four Item elements give three items. The one with no name is dropped, while noLayer, lacking
    // a layer, keeps its name and sceneFolder, and every other field, image and position included,
    // stays empty or zero.
    ASSERT_EQ(items.size(), 3u);

    const ItemDefinition& key = items[0];
    EXPECT_EQ(key.name, "key");
    EXPECT_EQ(key.image, "key.png");
    EXPECT_EQ(key.sceneFolder, dir.path() + "/");
    EXPECT_EQ(key.layer, 4);
    EXPECT_EQ(key.majorGroupId, 1);
    EXPECT_EQ(key.minorGroupId, 2);
    EXPECT_FLOAT_EQ(key.x, 10.5f);
    EXPECT_FLOAT_EQ(key.y, 20.25f);
    EXPECT_FLOAT_EQ(key.angle, 15.0f);
    EXPECT_EQ(key.red, 255);
    EXPECT_EQ(key.green, 128);
    EXPECT_EQ(key.blue, 7);
    EXPECT_EQ(key.alpha, 200);
    EXPECT_EQ(key.type, 1);
    EXPECT_EQ(key.infoTip, "A brass key");
    EXPECT_EQ(key.typeId, 12);

    const ItemDefinition& noLayer = items[1];
    EXPECT_EQ(noLayer.name, "noLayer");
    EXPECT_EQ(noLayer.sceneFolder, dir.path() + "/");
    EXPECT_EQ(noLayer.image, "");
    EXPECT_EQ(noLayer.layer, 0);
    EXPECT_EQ(noLayer.x, 0.0f);
    EXPECT_EQ(noLayer.y, 0.0f);
    EXPECT_EQ(noLayer.red + noLayer.green + noLayer.blue + noLayer.alpha, 0);
    EXPECT_EQ(noLayer.typeId, 0);

    // items[2] is the nan item, because the nameless one was dropped; both its nan and inf
    // positions fall back to 0.
    EXPECT_EQ(items[2].x, 0.0f) << "a position that is not a number reads as 0";
    EXPECT_EQ(items[2].y, 0.0f);

    // An index number with no entry yields an empty list rather than an error.
    EXPECT_TRUE(readSceneItems(index, 4).empty()) << "a number the index does not hold";
}

TEST(ItemGroupRulesReader, KindsOutsideZeroAndOneAndIncompleteRulesHaveNoEffect) {
    TempDir dir;
    const std::string path = writeSceneFile(dir, "groups.xml", R"(<ItemGroupRules>
        <Rule groupId="1" typeId="3" type="0"/>
        <Rule groupId="2" typeId="3" type="0"/>
        <Rule groupId="6" typeId="3" type="1"/>
        <Rule groupId="4" typeId="9" type="2"/>
        <Rule groupId="5" typeId="8"/>
        <Rule typeId="7" type="0"/>
    </ItemGroupRules>)");
    // For kind 0 and typeId 3, the later rule (group 2) replaces the earlier one, unlike the index
    // where the first entry wins. The type 2 rule and the two rules missing type or groupId are
    // ignored, and groupFor answers -1 wherever no rule applies.
    const ItemGroupRules rules = ItemGroupRules::read(path);
    const struct {
        int kind, typeId, group;
    } cases[] = {{0, 3, 2}, {1, 3, 6}, {2, 9, -1}, {0, 9, -1}, {1, 9, -1}, {0, 8, -1}, {0, 7, -1}};
    for (const auto& c : cases) EXPECT_EQ(rules.groupFor(c.kind, c.typeId), c.group) << c.kind << "/" << c.typeId;
    // Only one kind 0 rule remains: the two for typeId 3 collapse into one, and the typeId 7 rule
    // has no groupId.
    EXPECT_EQ(rules.rulesOfKind(0).size(), 1u);
}

TEST(SceneMechanicsReader, PhasesFollowTheFileAndGoalsReadTheirDefaults) {
    TempDir dir;
    const std::string path = writeSceneFile(dir, "mech.xml", R"(<SceneMechanics>
        <CollectGroup identifier="STACKED_ITEM_LIST">
            <Collect name="ITEM_CUP" typeId="3,7,12" pick="random"/>
            <Collect name="ITEM_KEY" typeId="4" pick="Random" count="2" questId="9"/>
            <Collect name="ITEM_FIRST" typeId="5" pick="first" count="1"/>
            <Collect name="ITEM_ALL" typeId="6" pick="all"/>
            <Collect typeId="6" pick="all"/>
            <Collect name="NO_PICK" typeId="6"/>
        </CollectGroup>
        <Unknown type="x"/>
        <Screen type="minigame" transition="fade" gameType="3"/>
        <Screen transition="none"/>
        <CollectGroup/>
    </SceneMechanics>)");
    // Six Collect elements yield four rules, since the unnamed one and the one without pick are
    // dropped. The Unknown element and the Screen without a type add no phase, which leaves
    // collect, screen, collect.
    const std::vector<ScenePhase> phases = readSceneMechanics(path);
    ASSERT_EQ(phases.size(), 3u);

    ASSERT_EQ(phases[0].kind, ScenePhase::Collect);
    const CollectGroup& group = phases[0].collect;
    EXPECT_EQ(group.identifier, "STACKED_ITEM_LIST");
    ASSERT_EQ(group.rules.size(), 4u);
    EXPECT_EQ(group.rules[0].typeIds, (std::vector<std::string>{"3", "7", "12"}));
    // typeIds keeps the comma-separated parts as strings, and typeNumbers turns each one into an
    // int.
    EXPECT_EQ(group.rules[0].typeNumbers(), (std::vector<int>{3, 7, 12}));
    const struct {
        int pick, count, questId;
    } goals[] = {{0, -1, -1}, {2, 2, 9}, {1, 1, -1}, {2, -1, -1}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(group.rules[i].pick, goals[i].pick) << group.rules[i].name;
        EXPECT_EQ(group.rules[i].count, goals[i].count) << group.rules[i].name;
        EXPECT_EQ(group.rules[i].questId, goals[i].questId) << group.rules[i].name;
    }

    ASSERT_EQ(phases[1].kind, ScenePhase::Screen);
    EXPECT_EQ(phases[1].screen.type, "minigame");
    EXPECT_EQ(phases[1].screen.attributes.size(), 3u) << "type is kept in the table too";
    EXPECT_EQ(phases[1].screen.attributes.at("gameType"), "3");

    ASSERT_EQ(phases[2].kind, ScenePhase::Collect);
    // An empty CollectGroup still makes a phase, with the identifier UNSPECIFIED.
    EXPECT_EQ(phases[2].collect.identifier, "UNSPECIFIED");
}

TEST(ItemRendererRulesReader, RulesKeepFileOrderWithMissingFieldsMatchingAnything) {
    TempDir dir;
    const std::string path = writeSceneFile(dir, "rend.xml", R"(<ItemRendererRules>
        <Rule renderer="4" groupId="6"/>
        <Rule groupId="2"/>
        <Rule renderer="0" groupId="2" typeId="7" type="1"/>
        <Rule renderer="1"/>
    </ItemRendererRules>)");
    const std::vector<ItemRendererRule> rules = readItemRendererRules(path);
    // The Rule with no renderer attribute is dropped; every other missing field reads as -1, which
    // matching treats as a wildcard.
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_EQ(rules[0].rendererId, 4);
    EXPECT_EQ(rules[0].match.groupId, 6);
    EXPECT_EQ(rules[0].match.typeId, -1);
    EXPECT_EQ(rules[1].match.kind, 1);
    EXPECT_EQ(rules[2].rendererId, 1);

    // Arguments are groupId, typeId and kind, in the order printed on failure. Example: rule {2,
    // -1, 1} against item {2, 7, 1} matches because typeId -1 accepts 7, while {3, 7, 1} fails on
    // groupId alone.
    const ItemRendererFactoryInput item(2, 7, 1);
    const struct {
        ItemRendererFactoryInput rule;
        bool matches;
    } cases[] = {{{-1, -1, -1}, true}, {{2, 7, 1}, true}, {{2, -1, 1}, true},
                 {{3, 7, 1}, false}, {{2, 7, 0}, false}, {{-1, 8, -1}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.rule.matches(item), c.matches) << c.rule.groupId << "," << c.rule.typeId << "," << c.rule.kind;
        EXPECT_EQ(item.matches(c.rule), c.matches) << "matching is symmetric";
    }
    EXPECT_TRUE(ItemRendererFactoryInput(-1, 5, 0).matches({3, -1, -1})) << "-1 in the item matches too";
}

// Every reader gives an empty result, never a crash, for files that are
// missing, empty, truncated, of another root or of absurd values.
TEST(SceneReaders, HostileAndTruncatedFilesGiveEmptyResults) {
    TempDir dir;
    // The inputs are an empty file, a bare angle bracket, an unclosed element, non-text bytes, a
    // wrong root, a cut-off attribute value and a NUL byte before an otherwise valid root.
    const std::string bad[] = {
        "", "<", "<Indexes><Index id=\"1\" fileName=\"a\" path=\"b\"", "\xff\xfe\x00<", "<Other/>",
        "<Scene><Item name=\"x\" layer=\"", std::string(1, '\0') + "<Scene/>",
    };
    int n = 0;
    for (const std::string& text : bad) {
        // n is incremented while naming the file, so failure messages show a 1-based case number.
        const std::string path = writeSceneFile(dir, "bad" + std::to_string(n++) + ".xml", text);
        SceneIndex index;
        EXPECT_FALSE(index.load(path)) << n;
        EXPECT_TRUE(index.empty());
        EXPECT_TRUE(readSceneItemFile(path, "f/").empty()) << n;
        EXPECT_TRUE(ItemGroupRules::read(path).rulesOfKind(0).empty()) << n;
        EXPECT_TRUE(readSceneMechanics(path).empty()) << n;
        EXPECT_TRUE(readItemRendererRules(path).empty()) << n;
    }
    // A path that was never written must also read as empty.
    const std::string missing = dir.at("missing.xml");
    EXPECT_TRUE(readSceneMechanics(missing).empty());
    EXPECT_TRUE(readItemRendererRules(missing).empty());

    // Numbers beyond int clamp to INT_MAX and INT_MIN. An empty typeId and a non-numeric type read
    // as 0, not the -1 a missing attribute would give.
    const std::string huge = writeSceneFile(dir, "huge.xml", R"(<ItemRendererRules>
        <Rule renderer="99999999999" groupId="-99999999999" typeId="" type="abc"/></ItemRendererRules>)");
    const std::vector<ItemRendererRule> rules = readItemRendererRules(huge);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].rendererId, INT_MAX);
    EXPECT_EQ(rules[0].match.groupId, INT_MIN);
    EXPECT_EQ(rules[0].match.typeId, 0);
    EXPECT_EQ(rules[0].match.kind, 0);
}

}  // namespace
