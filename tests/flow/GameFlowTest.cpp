/*
 * Checks GameFlow, which reads a GameFlow XML file into an ordered list of steps with attributes
 * and creates a screen for a step through a factory registered for its type. It also tracks the
 * step reached and per-step saved state. advance(next) moves on when next is true and passes over
 * steps whose type has no factory, returning a screen or nothing past the end; advanceOrMainMenu
 * falls back to a mainmenu screen. Progress and step states also go through a profile store.
 * Damaged files and stored values pin down what is kept and what is dropped.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/GameState.h"
#include "game/flow/GameFlow.h"
#include "game/flow/StoryStepParameters.h"
#include "tests/save/StoreTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"

namespace {

// A screen that only remembers the step type it was made for.
class FakeStepScreen final : public GameState {
public:
    explicit FakeStepScreen(std::string type) : type(std::move(type)) {}
    void handleKeyEvent(KeyEvent&) override {}
    void handleEvent(MouseEvent&) override {}
    void launch(GameApp&) override {}
    void enter(GameApp&) override {}
    void exit(GameApp&) override {}
    void suspend(GameApp&) override {}
    void activate(GameApp&) override {}
    void draw(Graphics&) override {}
    void update(int) override {}
    void releaseGL() override {}
    void restoreGL() override {}

    const std::string type;
};

StepFactory fakeStepType(const std::string& type) {
    // The attributes are ignored; only the type is kept.
    return [type](const StepAttributes&) -> std::unique_ptr<GameState> { return std::make_unique<FakeStepScreen>(type); };
}

void registerFakeStepTypes(GameFlow& flow, const std::vector<std::string>& types) {
    for (const auto& type : types) flow.registerStepType(type, fakeStepType(type));
}

// The type of the fake screen made, or "null".
std::string madeType(const std::unique_ptr<GameState>& screen) {
    const auto* fake = dynamic_cast<const FakeStepScreen*>(screen.get());
    return fake ? fake->type : "null";
}

// The story's typeless step and MgUnknownPuzzle have no entry here, so the walk must pass over
// them.
const std::vector<std::string> kStoryTypes = {"StaticImageScreen", "scene",       "MgMemory", "journal",
                                              "Diary",             "StoryDialog", "mainmenu"};

// The story file lives under the folder named by CV_TEST_DATA.
std::string storyPath() {
    const char* data = std::getenv("CV_TEST_DATA");
    return std::string(data ? data : "") + "/flow/GameFlow.xml";
}

std::string stepTypes(const GameFlow& flow) {
    std::string types;
    // Joins types with spaces and writes "(none)" for an empty type, so a typeless step still
    // takes a place in the string.
    for (int i = 0; i < flow.stepCount(); ++i) {
        const std::string& type = flow.getStep(i)->type;
        types += (i ? " " : "") + (type.empty() ? std::string("(none)") : type);
    }
    return types;
}

// The story walked from the start: each step's screen and the index after it,
// an unregistered type passed over, the end, and the main menu that follows it.
TEST(GameFlow, ReadsTheStoryAndWalksItStepByStep) {
    GameFlow flow;
    ASSERT_TRUE(flow.load(storyPath()));
    ASSERT_EQ(stepTypes(flow), "StaticImageScreen scene MgMemory (none) journal Diary StoryDialog MgUnknownPuzzle mainmenu");
    // Step 1 has six attributes, with type counted among them.
    EXPECT_EQ(flow.getStep(1)->attributes.all().size(), 6u) << "type is one of the attributes";
    // MiniGameStep::from reads typed fields out of step 2's attributes.
    const MiniGameStep memory = MiniGameStep::from(flow.getStep(2)->attributes);
    EXPECT_EQ(memory.gameType, 2);
    EXPECT_TRUE(memory.popOnLeave);

    registerFakeStepTypes(flow, kStoryTypes);
    const struct {
        bool next;
        const char* screen;
        int indexAfter;
    } walk[] = {{false, "StaticImageScreen", 0}, {false, "StaticImageScreen", 0}, {true, "scene", 1},
                {true, "MgMemory", 2}, {true, "journal", 4}, {true, "Diary", 5}, {true, "StoryDialog", 6},
                {true, "mainmenu", 8}, {true, "null", 9}, {false, "null", 9}};
    // advance(false) at 0 shows step 0 again and stays; advance(true) from 2 skips untyped step 3
    // to reach 4, and from 6 skips MgUnknownPuzzle at 7 to reach 8. From 8 it goes to 9, past the
    // last step, with no screen, and advance(false) at 9 stays there.
    for (const auto& step : walk) {
        const int before = flow.getCurrentStep();
        EXPECT_EQ(madeType(flow.advance(step.next)), step.screen) << "from " << before;
        EXPECT_EQ(flow.getCurrentStep(), step.indexAfter) << "from " << before;
    }
    // Continuing at a step nothing can show (a profile saved there, a story
    // file changed since) moves on rather than coming back to it for ever.
    const struct {
        int saved;
        const char* screen;
        int indexAfter;
    } resumes[] = {{7, "mainmenu", 8}, {3, "journal", 4}};
    for (const auto& r : resumes) {
        // Saved at 7, the unregistered type, advance(false) moves on to 8 instead of returning
        // nothing; saved at 3, the untyped step, it moves on to 4.
        flow.setCurrentStep(r.saved);
        EXPECT_EQ(madeType(flow.advance(false)), r.screen) << r.saved;
        EXPECT_EQ(flow.getCurrentStep(), r.indexAfter) << r.saved;
    }
    flow.setCurrentStep(8);
    // From 8, advance(true) runs off the end, and advanceOrMainMenu then makes a mainmenu screen.
    EXPECT_EQ(madeType(flow.advanceOrMainMenu(true)), "mainmenu") << "end of the story";
    flow.unregisterStepType("mainmenu");
    // Without a mainmenu factory the fallback has nothing to make.
    EXPECT_EQ(madeType(flow.advanceOrMainMenu(false)), "null");
}

// Loading appends; reading the story again after clear() must not.
TEST(GameFlow, ClearForgetsTheStoryAndProgressButKeepsTheStepTypes) {
    GameFlow flow;
    ASSERT_TRUE(flow.load(storyPath()));
    registerFakeStepTypes(flow, kStoryTypes);
    flow.setCurrentStep(3);
    flow.setStepState(3, {1, 2});
    // clear() drops the steps, the current step and all step states.
    flow.clear();
    EXPECT_EQ(flow.stepCount(), 0);
    EXPECT_EQ(flow.getCurrentStep(), 0);
    EXPECT_EQ(flow.getStepState(3), nullptr);
    // With no steps left, a mainmenu screen can only come from the factory registered before
    // clear(), which shows the factories survived.
    EXPECT_EQ(madeType(flow.advanceOrMainMenu(false)), "mainmenu") << "the step types went with the story";
    ASSERT_TRUE(flow.load(storyPath()));
    // Nine steps again, not eighteen, because clear() emptied the list that load appends to.
    EXPECT_EQ(stepTypes(flow), "StaticImageScreen scene MgMemory (none) journal Diary StoryDialog MgUnknownPuzzle mainmenu");
}

TEST(GameFlow, StepTypesAreExactNamesThatCanBeReplacedAndRemoved) {
    GameFlow flow;
    flow.registerStepType("Diary", fakeStepType("first"));
    flow.registerStepType("Diary", fakeStepType("second"));
    // Look-up is exact: another case, a trailing space or an empty name finds nothing.
    for (const char* other : {"diary", "Diary ", ""}) EXPECT_EQ(madeType(flow.createScreen(other, {})), "null");
    // The second registration replaced the first.
    EXPECT_EQ(madeType(flow.createScreen("Diary", {})), "second");
    flow.unregisterStepType("Diary");
    EXPECT_EQ(madeType(flow.createScreen("Diary", {})), "null");
    flow.registerStepType("Diary", fakeStepType("again"));
    // Registering an empty StepFactory removes the "again" factory instead of storing one that
    // cannot be called.
    flow.registerStepType("Diary", StepFactory());
    EXPECT_EQ(madeType(flow.createScreen("Diary", {})), "null") << "an empty factory removes, never runs";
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
    } cases[] = {{INT_MAX, true, INT_MAX}, {INT_MIN, false, INT_MIN}, {-5, true, -4}, {1000, false, 1000}};
    for (const auto& c : cases) {
        flow.setProgressValue(c.progress);
        EXPECT_EQ(madeType(flow.advance(c.next)), "null") << c.progress;
        EXPECT_EQ(flow.getCurrentStep(), c.indexAfter) << c.progress;
    }
}

// Damaged flow files leave the story empty or keep the damaged step in its place.
TEST(GameFlow, DamagedFlowFilesLoadNothingOrKeepTheBadStepInItsPlace) {
    // Two typed steps; the other cases damage this text in different ways.
    const std::string good = "<GameFlow><Screen type=\"scene\" sceneId=\"1\"/><Screen type=\"Diary\"/></GameFlow>";
    const struct {
        const char* name;
        std::string text;
        bool loads;
        const char* steps;
    } cases[] = {
        {"good", good, true, "scene Diary"},
        {"empty", "", false, ""},
        {"truncated", good.substr(0, 40), false, ""},
        {"wrong root", "<Story><Screen type=\"scene\"/></Story>", false, ""},
        {"no screens", "<GameFlow><Step type=\"scene\"/><Act><Screen type=\"scene\"/></Act></GameFlow>", false, ""},
        {"no types", "<GameFlow><Screen/><Screen type=\"\"/><Screen Type=\"Diary\"/></GameFlow>", true,
         "(none) (none) (none)"},
        {"untyped step keeps its place", "<GameFlow><Screen/><Screen type=\"Diary\"/></GameFlow>", true,
         "(none) Diary"},
        {"duplicate attribute", "<GameFlow><Screen type=\"a\" type=\"b\"/></GameFlow>", false, ""},
        {"NUL inside", std::string("<GameFlow><Screen type=\"scene\"/>") + '\0' + "</GameFlow>", false, ""},
        {"hostile numbers", "<GameFlow><Screen type=\"scene\" sceneId=\"99999999999999999999\"/></GameFlow>", true,
         "scene"},
    };
    TempDir dir("cv-flow");
    // "truncated" cuts good after 40 characters, inside the sceneId value; "no screens" has no
    // Screen directly under the root and loads nothing. In "no types", Screen elements without a
    // usable type attribute, one spelled Type among them, still load as steps.
    for (const auto& c : cases) {
        const std::string path = dir.at(std::string(c.name) + ".xml");
        // Every case, the empty one included, is written as a real file, so a failure comes from
        // the content rather than from a missing file.
        ASSERT_TRUE(ZipWriter::writeFile(path, c.text));
        GameFlow flow;
        // A rejected file makes load() return false and leaves the step list empty.
        EXPECT_EQ(flow.load(path), c.loads) << c.name;
        EXPECT_EQ(stepTypes(flow), c.steps) << c.name;
    }
    GameFlow flow;
    EXPECT_FALSE(flow.load(dir.at("no/such/GameFlow.xml")));
    ASSERT_TRUE(flow.load(dir.at("hostile numbers.xml")));
    // The twenty-digit sceneId is clamped to INT_MAX when read as a SceneStep.
    EXPECT_EQ(SceneStep::from(flow.getStep(0)->attributes).sceneId, INT_MAX);

    // The folder may be a scrambled archive beside where it would be.
    ZipWriter zip;
    zip.add("GameFlow.xml", good, true);
    // The archive content/config.zip is read when content/config/GameFlow.xml is asked for.
    ASSERT_TRUE(ZipWriter::writeFile(dir.at("content/config.zip"), ZipWriter::scramble(zip.bytes(), 0x5A, 0x13)));
    ASSERT_TRUE(flow.load(dir.at("content/config/GameFlow.xml")));
    // flow already holds the one step from the hostile file, so the archive's two steps follow it.
    EXPECT_EQ(stepTypes(flow), "scene scene Diary") << "a second file is appended";
}

// The step reached and what steps keep go into the active profile and come back
// when the store is read again, or when the player switches profiles.
TEST(GameFlow, ProgressAndStepStatesSurviveTheStoreAndProfileSwitches) {
    TempDir dir("cv-flow-store");
    {
        GameFlow flow;
        // store.profiles and store.file work on the save file at this path; setGameProgress links
        // the profiles to this flow.
        TestStore store(dir.at("p.sav"));
        store.profiles.setGameProgress(&flow);
        store.profiles.addProfile("Ann");
        flow.setCurrentStep(6);
        flow.setStepState(1, text("quay:phase2"));
        // Step 300 is beyond any step of the story, yet its state is saved and read back below.
        flow.setStepState(300, {9});
        // The first flow and store go out of scope after saving, so only the file carries the data
        // over.
        store.file.save();
    }
    GameFlow flow;
    ASSERT_TRUE(flow.load(storyPath()));
    registerFakeStepTypes(flow, kStoryTypes);
    // A state set before the store is read; loading the profile replaces it, as the capture below
    // shows.
    flow.setStepState(4, text("left over from before"));
    TestStore store(dir.at("p.sav"));
    store.profiles.setGameProgress(&flow);
    ASSERT_TRUE(store.file.load());
    // Each captured record is le32 of the step index followed by the state bytes; the leftover
    // state for step 4 is gone.
    EXPECT_EQ(flow.captureStepStates(), (std::vector<Bytes>{le32(1) + text("quay:phase2"), le32(300) + Bytes{9}}));
    // The loaded step is 6, and advance(false) shows StoryDialog there again.
    EXPECT_EQ(madeType(flow.advance(false)), "StoryDialog") << "continuing runs the saved step again";

    store.profiles.addProfile("Bob");
    // A new profile starts at step 0 with no states.
    store.profiles.selectProfile(1);
    EXPECT_EQ(flow.getCurrentStep(), 0);
    EXPECT_EQ(flow.getStepState(1), nullptr);
    flow.setCurrentStep(2);
    // Switching profiles keeps the current one's progress, so Ann comes back at 6 and Bob later at
    // 2.
    store.profiles.selectProfile(0);
    EXPECT_EQ(flow.getCurrentStep(), 6);
    ASSERT_NE(flow.getStepState(1), nullptr);
    EXPECT_EQ(*flow.getStepState(1), text("quay:phase2"));
    store.profiles.selectProfile(1);
    EXPECT_EQ(flow.getCurrentStep(), 2);
}

// Step-state records in a damaged profile may be anything the format allows.
TEST(GameFlow, StepStatesThatNameNoStepAreDropped) {
    const struct {
        Bytes record;
        bool kept;
    } cases[] = {{le32(3) + text("ok"), true}, {le32(0) + Bytes{0}, true}, {le32(3), false},
                 {Bytes{3, 0, 0}, false}, {le32(-1) + text("neg"), false}, {le32(INT_MIN) + text("neg"), false}};
    for (const auto& c : cases) {
        GameFlow flow;
        // restoreStepState takes one raw record: le32 of the step index, then the state bytes.
        flow.restoreStepState(c.record.data(), c.record.size());
        // Index 3 with "ok" and index 0 with a single zero byte are kept as given. A bare index, a
        // three-byte record, and indexes -1 and INT_MIN are dropped. No story is loaded here, so
        // keeping index 3 depends only on the record.
        EXPECT_EQ(flow.captureStepStates(), c.kept ? std::vector<Bytes>{c.record} : std::vector<Bytes>{});
    }
}

}  // namespace
