#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/flow/GameFlow.h"
#include "game/flow/StoryStepParameters.h"
#include "tests/flow/FlowTestSupport.h"
#include "tests/save/StoreTestSupport.h"
#include "tests/support/Mutator.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"

namespace {

const std::vector<std::string> kStoryTypes = {"StaticImageScreen", "scene",       "MgMemory", "journal",
                                              "Diary",             "StoryDialog", "mainmenu"};

std::string storyPath() {
    const char* data = std::getenv("CV_TEST_DATA");
    return std::string(data ? data : "") + "/flow/GameFlow.xml";
}

std::string stepTypes(const GameFlow& flow) {
    std::string types;
    for (int i = 0; i < flow.stepCount(); ++i) types += (i ? " " : "") + flow.getStep(i)->type;
    return types;
}

TEST(GameFlow, ReadsEveryScreenStepInOrderWithAllItsAttributes) {
    GameFlow flow;
    ASSERT_TRUE(flow.load(storyPath()));
    EXPECT_EQ(stepTypes(flow), "StaticImageScreen scene MgMemory journal Diary StoryDialog MgUnknownPuzzle mainmenu");
    const GameFlowStep* scene = flow.getStep(1);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->attributes.all().size(), 6u) << "type is one of the attributes";
    EXPECT_EQ(scene->attributes.text("type"), "scene");
    EXPECT_EQ(scene->attributes.number("sceneId"), 3);
    EXPECT_EQ(scene->attributes.text("itemRendererConf"), "renderers.xml");
    EXPECT_EQ(flow.getStep(-1), nullptr);
    EXPECT_EQ(flow.getStep(8), nullptr);

    ASSERT_TRUE(flow.load(storyPath()));
    EXPECT_EQ(flow.stepCount(), 16) << "a second file is appended";
}

// The story walked from the start: each step's screen, the index after it, and
// what happens at an unregistered type and past the end.
TEST(GameFlow, AdvanceWalksTheStoryAndGivesNullWhereThereIsNothingToShow) {
    GameFlow flow;
    ASSERT_TRUE(flow.load(storyPath()));
    registerFakeStepTypes(flow, kStoryTypes);

    const struct {
        bool next;
        const char* screen;
        int indexAfter;
    } walk[] = {
        {false, "StaticImageScreen", 0}, {false, "StaticImageScreen", 0}, {true, "scene", 1},
        {true, "MgMemory", 2},           {true, "journal", 3},            {true, "Diary", 4},
        {true, "StoryDialog", 5},        {true, "null", 6},               {true, "mainmenu", 7},
        {true, "null", 8},               {false, "null", 8},              {true, "null", 9},
    };
    for (const auto& step : walk) {
        const int before = flow.getCurrentStep();
        EXPECT_EQ(madeType(flow.advance(step.next)), step.screen) << "from " << before;
        EXPECT_EQ(flow.getCurrentStep(), step.indexAfter) << "from " << before;
    }
}

TEST(GameFlow, TheMemoryStepMakesVariantTwoThatOnlyRemovesItself) {
    GameFlow flow;
    ASSERT_TRUE(flow.load(storyPath()));
    MiniGameStep made;
    flow.registerStepType("MgMemory", [&made](const StepAttributes& attributes) -> std::unique_ptr<GameState> {
        made = MiniGameStep::from(attributes);
        return std::make_unique<FakeStepScreen>("MgMemory", attributes);
    });
    flow.setCurrentStep(2);
    ASSERT_EQ(madeType(flow.advance(false)), "MgMemory");
    EXPECT_EQ(made.gameType, 2);
    EXPECT_TRUE(made.popOnLeave);
}

TEST(GameFlow, StepTypesAreExactNamesThatCanBeReplacedAndRemoved) {
    GameFlow flow;
    flow.registerStepType("Diary", fakeStepType("first"));
    flow.registerStepType("Diary", fakeStepType("second"));
    const StepAttributes none;
    const struct {
        const char* type;
        const char* screen;
    } lookups[] = {{"Diary", "second"}, {"diary", "null"}, {"Diary ", "null"}, {"", "null"}};
    for (const auto& l : lookups) EXPECT_EQ(madeType(flow.createScreen(l.type, none)), l.screen) << l.type;

    flow.unregisterStepType("Diary");
    EXPECT_EQ(madeType(flow.createScreen("Diary", none)), "null");
    flow.unregisterStepType("never registered");

    flow.registerStepType("Diary", fakeStepType("again"));
    flow.registerStepType("Diary", StepFactory());
    EXPECT_EQ(madeType(flow.createScreen("Diary", none)), "null") << "an empty factory removes, never runs";

    flow.registerStepType("broken", [](const StepAttributes&) { return std::unique_ptr<GameState>(); });
    EXPECT_EQ(madeType(flow.createScreen("broken", none)), "null");
}

TEST(GameFlow, WithNothingToShowTheStoryFallsBackOnTheMainMenu) {
    GameFlow flow;
    EXPECT_EQ(madeType(flow.advanceOrMainMenu(false)), "null") << "no main menu registered either";
    ASSERT_TRUE(flow.load(storyPath()));
    registerFakeStepTypes(flow, kStoryTypes);
    flow.setCurrentStep(5);
    EXPECT_EQ(madeType(flow.advanceOrMainMenu(false)), "StoryDialog");
    EXPECT_EQ(madeType(flow.advanceOrMainMenu(true)), "mainmenu") << "unregistered puzzle";
    EXPECT_EQ(flow.getCurrentStep(), 6);
    flow.setCurrentStep(7);
    EXPECT_EQ(madeType(flow.advanceOrMainMenu(true)), "mainmenu") << "end of the story";
    EXPECT_EQ(flow.getCurrentStep(), 8);
}

// Progress from a damaged profile can be anything; none of it may reach a step
// that is not there or wrap round to the start.
TEST(GameFlow, HostileProgressValuesShowNothing) {
    GameFlow flow;
    ASSERT_TRUE(flow.load(storyPath()));
    registerFakeStepTypes(flow, kStoryTypes);
    const struct {
        int progress;
        bool next;
        int indexAfter;
    } cases[] = {{INT_MAX, true, INT_MAX}, {INT_MAX, false, INT_MAX}, {INT_MIN, false, INT_MIN},
                 {-5, true, -4},           {1000, false, 1000}};
    for (const auto& c : cases) {
        flow.setProgressValue(c.progress);
        EXPECT_EQ(madeType(flow.advance(c.next)), "null") << c.progress;
        EXPECT_EQ(flow.getCurrentStep(), c.indexAfter) << c.progress;
    }
    flow.setProgressValue(-1);
    EXPECT_EQ(madeType(flow.advance(true)), "StaticImageScreen");
}

// Damaged flow files leave the story empty (or skip the damaged step); none
// may crash or leave half a story behind.
TEST(GameFlow, DamagedFlowFilesLoadNothingOrSkipTheBadStep) {
    const std::string good = "<GameFlow><Screen type=\"scene\" sceneId=\"1\"/><Screen type=\"Diary\"/></GameFlow>";
    const struct {
        const char* name;
        std::string text;
        bool loads;
        const char* steps;
    } cases[] = {
        {"good", good, true, "scene Diary"},
        {"empty", "", false, ""},
        {"whitespace", "  \n", false, ""},
        {"truncated", good.substr(0, 40), false, ""},
        {"wrong root", "<Story><Screen type=\"scene\"/></Story>", false, ""},
        {"root in other case", "<gameflow><Screen type=\"scene\"/></gameflow>", false, ""},
        {"no screens", "<GameFlow><Step type=\"scene\"/></GameFlow>", false, ""},
        {"screens in other case", "<GameFlow><screen type=\"scene\"/></GameFlow>", false, ""},
        {"nested screens only", "<GameFlow><Act><Screen type=\"scene\"/></Act></GameFlow>", false, ""},
        {"no types", "<GameFlow><Screen/><Screen kind=\"scene\"/><Screen type=\"\"/></GameFlow>", true, ""},
        {"bad step skipped", "<GameFlow><Screen/><Screen type=\"Diary\"/></GameFlow>", true, "Diary"},
        {"duplicate attribute", "<GameFlow><Screen type=\"a\" type=\"b\"/></GameFlow>", false, ""},
        {"NUL inside", std::string("<GameFlow><Screen type=\"scene\"/>") + '\0' + "</GameFlow>", false, ""},
        {"second root ignored", good + "<GameFlow><Screen type=\"x\"/></GameFlow>", true, "scene Diary"},
        {"hostile numbers",
         "<GameFlow><Screen type=\"scene\" sceneId=\"99999999999999999999\"/>"
         "<Screen type=\"MgMemory\" gameType=\"-99999999999\" noPushOnLeave=\"%n%s\"/></GameFlow>",
         true, "scene MgMemory"},
        {"binary", std::string("\x00\xff\xfe<GameFlow>", 13), false, ""},
    };
    TempDir dir("cv-flow");
    for (const auto& c : cases) {
        const std::string path = dir.at(std::string(c.name) + ".xml");
        ASSERT_TRUE(ZipWriter::writeFile(path, c.text));
        GameFlow flow;
        EXPECT_EQ(flow.load(path), c.loads) << c.name;
        EXPECT_EQ(stepTypes(flow), c.steps) << c.name;
        EXPECT_EQ(madeType(flow.advance(false)), "null") << c.name << ": nothing is registered";
    }
    GameFlow missing;
    EXPECT_FALSE(missing.load(dir.at("no/such/GameFlow.xml")));
    EXPECT_EQ(missing.stepCount(), 0);

    GameFlow hostile;
    ASSERT_TRUE(hostile.load(dir.at("hostile numbers.xml")));
    EXPECT_EQ(hostile.getStep(0)->attributes.number("sceneId"), INT_MAX);
    const MiniGameStep puzzle = MiniGameStep::from(hostile.getStep(1)->attributes);
    EXPECT_EQ(puzzle.gameType, INT_MIN);
    EXPECT_FALSE(puzzle.popOnLeave);
}

// Whatever a damaged story still holds must be walkable to its end: every step
// has a type and makes the screen of that type.
TEST(GameFlow, MutatedStoriesLoadAndWalkSafely) {
    TempDir dir("cv-flow-fuzz");
    std::ifstream in(storyPath(), std::ios::binary);
    const std::vector<uint8_t> story((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(story.empty());
    Mutator mutator(2026);
    int loaded = 0;
    const int iterations = Mutator::iterations(400);
    for (int i = 0; i < iterations; ++i) {
        const std::string path = dir.at("GameFlow.xml");
        ASSERT_TRUE(ZipWriter::writeFile(path, mutator.mutate(story)));
        GameFlow flow;
        registerFakeStepTypes(flow, kStoryTypes);
        if (!flow.load(path)) {
            EXPECT_EQ(flow.stepCount(), 0);
            continue;
        }
        ++loaded;
        for (int step = 0; step < flow.stepCount(); ++step) {
            const GameFlowStep* at = flow.getStep(step);
            ASSERT_NE(at, nullptr);
            EXPECT_FALSE(at->type.empty());
            const std::unique_ptr<GameState> screen = flow.advance(step > 0);
            EXPECT_EQ(madeType(screen), screen ? at->type : "null");
        }
        EXPECT_EQ(madeType(flow.advance(true)), "null");
    }
    EXPECT_GT(loaded, iterations / 20);
}

TEST(GameFlow, ReadsTheFlowFromAnArchivedFolder) {
    TempDir dir("cv-flow-zip");
    ZipWriter zip;
    zip.add("GameFlow.xml", "<GameFlow><Screen type=\"mainmenu\"/><Screen type=\"scene\"/></GameFlow>", true);
    ASSERT_TRUE(ZipWriter::writeFile(dir.at("content/config.zip"), ZipWriter::scramble(zip.bytes(), 0x5A, 0x13)));
    GameFlow flow;
    ASSERT_TRUE(flow.load(dir.at("content/config/GameFlow.xml")));
    EXPECT_EQ(stepTypes(flow), "mainmenu scene");
}

// What a step keeps and the step reached go into the active profile and come
// back when the store is read again, or when the player switches profiles.
TEST(GameFlow, ProgressAndStepStatesSurviveTheStoreAndProfileSwitches) {
    TempDir dir("cv-flow-store");
    {
        GameFlow flow;
        TestStore store(dir.at("p.sav"));
        store.profiles.setGameProgress(&flow);
        store.profiles.addProfile("Ann");
        flow.setCurrentStep(5);
        flow.setStepState(1, text("quay:phase2"));
        flow.setStepState(300, {9});
        flow.setStepState(2, {});
        store.file.save();
        EXPECT_EQ(store.profiles.getProfile(0)->stepStates.size(), 2u);
    }
    GameFlow flow;
    ASSERT_TRUE(flow.load(storyPath()));
    registerFakeStepTypes(flow, kStoryTypes);
    TestStore store(dir.at("p.sav"));
    flow.setStepState(4, text("left over from before"));
    store.profiles.setGameProgress(&flow);
    ASSERT_TRUE(store.file.load());
    EXPECT_EQ(flow.getCurrentStep(), 5);
    ASSERT_NE(flow.getStepState(1), nullptr);
    EXPECT_EQ(*flow.getStepState(1), text("quay:phase2"));
    ASSERT_NE(flow.getStepState(300), nullptr);
    EXPECT_EQ(*flow.getStepState(300), Bytes{9});
    EXPECT_EQ(flow.getStepState(2), nullptr);
    EXPECT_EQ(flow.getStepState(4), nullptr) << "another run's states are forgotten";
    EXPECT_EQ(madeType(flow.advance(false)), "StoryDialog") << "continuing runs the saved step again";

    store.profiles.addProfile("Bob");
    store.profiles.selectProfile(1);
    EXPECT_EQ(flow.getCurrentStep(), 0);
    EXPECT_EQ(flow.getStepState(1), nullptr);
    flow.setCurrentStep(2);
    store.profiles.selectProfile(0);
    EXPECT_EQ(flow.getCurrentStep(), 5);
    EXPECT_EQ(*flow.getStepState(1), text("quay:phase2"));
    store.profiles.selectProfile(1);
    EXPECT_EQ(flow.getCurrentStep(), 2);

    flow.setStepState(0, text("x"));
    flow.startNewGame();
    EXPECT_EQ(flow.getCurrentStep(), 0);
    EXPECT_EQ(flow.getStepState(0), nullptr);
}

// Step states in a damaged profile may be anything the profile format allows.
TEST(GameFlow, StepStatesThatNameNoStepAreDropped) {
    const struct {
        Bytes record;
        bool kept;
    } cases[] = {
        {le32(3) + text("ok"), true}, {le32(0) + Bytes{0}, true}, {le32(3), false}, {Bytes{3, 0, 0}, false},
        {Bytes{}, false},             {le32(-1) + text("neg"), false}, {le32(INT_MIN) + text("neg"), false},
    };
    for (const auto& c : cases) {
        GameFlow flow;
        flow.restoreStepState(c.record.data(), c.record.size());
        const std::vector<Bytes> expected = c.kept ? std::vector<Bytes>{c.record} : std::vector<Bytes>{};
        EXPECT_EQ(flow.captureStepStates(), expected) << c.record.size();
    }
    GameFlow flow;
    flow.restoreStepState(nullptr, 8);
    flow.setStepState(-2, text("negative"));
    EXPECT_TRUE(flow.captureStepStates().empty());
}

}  // namespace
