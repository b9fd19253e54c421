/*
 * Drives the running game through ScenePlayer with real clicks and checks what each kind of play
 * leaves behind: the profile's fields, the story's current step, the bytes of the store file and
 * the item registry. TinyScene writes a small scene's pictures and XML files into the data folder
 * and adds it to the shared scene index. showTinyScene then empties the screen stack and launches
 * that scene in place of the story's first step. SetUp clears the item registry before each test,
 * and TinyScene loads the story's index before its own, because the scene reads the index only
 * while it is empty.
 */
#include <gtest/gtest.h>

#include <SDL/SDL.h>


#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/save/PlayerProfile.h"
#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/flow/StepAttributes.h"
#include "game/scene/ItemRegistry.h"
#include "game/scene/LiveItem.h"
#include "game/scene/SceneIndex.h"
#include "game/scene/SceneItemReader.h"
#include "game/scenescreen/CVScene.h"
#include "game/menus/PauseMenu.h"
#include "game/scenescreen/HintButton.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/WidgetManager.h"
#include "tests/scenario/DialogStepPlayer.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/ScenePlayer.h"
#include "tests/support/FileBytes.h"

namespace {

// A profile's completed-scene count and scene phase as the store file holds them.
struct StoredProgress {
    // INT32_MIN marks a field that was never found, so a failed search makes the comparisons
    // against real counts fail instead of passing on a zero.
    int32_t completedSteps = INT32_MIN;
    int32_t scenePhase = INT32_MIN;
};

// Finds the first place where the profile name is followed by two zero bytes. It takes the int32
// four bytes before that place as a length counted from the name's first byte. It reads the
// completed steps from the last four bytes of that span and the scene phase at a fixed distance
// past the name; for "Player" (6 characters) that is start + 16.
StoredProgress storedProgress(const std::string& storePath, const std::string& name) {
    StoredProgress out;
    const std::vector<uint8_t> b = fileBytes(storePath);
    // The two zero bytes are built with std::string(2, '\0') because a string literal would end at
    // its first NUL and leave them out of the key.
    const std::string key = name + std::string(2, '\0');
    auto at = std::search(b.begin(), b.end(), key.begin(), key.end());
    // With no match, or a match within the first four bytes (where start - 4 would wrap below
    // zero), both fields keep INT32_MIN.
    if (at == b.end() || at - b.begin() < 4) return out;
    const size_t start = size_t(at - b.begin());
    const int32_t size = int32At(b, start - 4);
    out.completedSteps = int32At(b, start + size_t(size) - 4);
    out.scenePhase = int32At(b, start + name.size() + 10);
    return out;
}

// The index of the story's step that shows scene `sceneId`, or -1.
int stepOfScene(int sceneId) {
    const GameFlow& flow = GameFlow::instance();
    for (int i = 0; i < flow.stepCount(); ++i) {
        const GameFlowStep* step = flow.getStep(i);
        // A step with no sceneId attribute reads as -1, so it never matches a real scene id; the
        // first matching step wins.
        if (step->type == "scene" && step->attributes.number("sceneId", -1) == sceneId) return i;
    }
    return -1;
}

// A solid picture the game decodes like any other.
void writePicture(const std::string& path, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    // A 24-bit surface with no alpha mask, so SDL_SaveBMP writes a file without an alpha channel
    // and the whole rectangle is one solid colour.
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF, 0xFF00, 0xFF0000, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
    SDL_SaveBMP(s, path.c_str());
    SDL_FreeSurface(s);
}

// The temporary stream writes and closes at the end of the statement; a failed open is not
// reported.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// A scene of our own in the scenario's folder: two phases of one goal each, the
// second goal partly under a sack drawn above it, and a spare hint. With
// `lostPicture`, a second crate whose picture is not there.
struct TinyScene {
    // Each its own number: the index keeps the first folder given for a number.
    static int nextId() {
        // The counter lives for the whole test process, so the first TinyScene gets 901, the next
        // 902, and so on across tests.
        static int id = 900;
        return ++id;
    }

    explicit TinyScene(const std::string& root, bool lostPicture = false)
        : id(nextId()), folder(root + "/tiny" + std::to_string(id) + "/") {
        // The folder is created through the shell; if that fails the constructor returns with id
        // and folder set but no files written.
        std::string mk = "mkdir -p '" + folder + "'";
        if (std::system(mk.c_str()) != 0) return;
        // Sizes matter for the overlap checks. Taking x,y as top-left corners, the sack (50x70 at
        // 380,180) spans x 380 to 430 and y 180 to 250. That covers the lamp's (60x100 at 400,200)
        // top-left part, x 400 to 430 and y 200 to 250.
        writePicture(folder + "crate.bmp", 120, 80, 160, 40, 30);
        writePicture(folder + "lamp.bmp", 60, 100, 40, 140, 60);
        writePicture(folder + "sack.bmp", 50, 70, 200, 190, 150);
        writePicture(folder + "spare.bmp", 30, 30, 240, 220, 80);
        // Builds one Item element with angle 0 and full white tint and alpha; only the name,
        // image, layer, position and typeId differ between items.
        auto item = [](const char* name, const char* image, int layer, int x, int y, int typeId) {
            return std::string("<Item name=\"") + name + "\" image=\"" + image + "\" layer=\"" + std::to_string(layer) +
                   "\" majorGroupID=\"0\" minorGroupID=\"0\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                   "\" angle=\"0\" R=\"255\" G=\"255\" B=\"255\" A=\"255\" type=\"0\" infoTip=\"\" typeId=\"" +
                   std::to_string(typeId) + "\"/>\n";
        };
        // The lost item reuses the crate's typeId 10, so the same group rule and the same collect
        // rule reach it as the crate, while lost.bmp is never written.
        writeText(folder + "Scene.xml", "<Scene>\n" + item("crate", "crate.bmp", 1, 100, 100, 10) +
                                            item("lamp", "lamp.bmp", 1, 400, 200, 11) +
                                            item("sack", "sack.bmp", 5, 380, 180, 20) +
                                            item("spare", "spare.bmp", 2, 700, 300, 30) +
                                            (lostPicture ? item("lost", "lost.bmp", 1, 250, 100, 10) : "") +
                                            "</Scene>\n");
        // TypeIds 10 and 11 (crate, lamp) go to group 1, the sack's 20 to group 6 and the spare's
        // 30 to group 4.
        writeText(folder + "ItemGroups.xml",
                  "<ItemGroupRules><Rule groupId=\"1\" typeId=\"10\" type=\"0\"/><Rule groupId=\"1\" typeId=\"11\" "
                  "type=\"0\"/><Rule groupId=\"6\" typeId=\"20\" type=\"0\"/><Rule groupId=\"4\" typeId=\"30\" "
                  "type=\"0\"/></ItemGroupRules>");
        // One CollectGroup per phase: the first collects typeId 10 (the crate), the second typeId
        // 11 (the lamp), which gives the two phases of one goal each.
        writeText(folder + "Mechanics.xml",
                  "<SceneMechanics><CollectGroup identifier=\"STACKED_ITEM_LIST\"><Collect name=\"LABEL_OK\" "
                  "typeId=\"10\" pick=\"all\"/></CollectGroup><CollectGroup identifier=\"FIND_X_ITEMS\">"
                  "<Collect name=\"LABEL_OK\" typeId=\"11\" pick=\"all\"/></CollectGroup></SceneMechanics>");
        // Group 6, the sack, gets renderer 1; the rule without a groupId covers every other item
        // with renderer 0.
        writeText(folder + "ItemRenderers.xml",
                  "<ItemRendererRules><Rule renderer=\"1\" groupId=\"6\"/><Rule renderer=\"0\"/></ItemRendererRules>");
        // Every TinyScene rewrites this file with only its own entry, pointing at its absolute
        // folder.
        writeText(root + "/tinyIndex.xml", "<Indexes><Index id=\"" + std::to_string(id) +
                                               "\" fileName=\"Scene.xml\" path=\"" + folder + "\"/></Indexes>");
        // The story's index first: the scene reads it only while the index is empty.
        if (SceneIndex::shared().empty()) SceneIndex::shared().load(SceneIndex::defaultPath);
        SceneIndex::shared().load(root + "/tinyIndex.xml");
    }

    // The attributes CVScene::fromStep reads; the three file names are resolved against
    // configPath.
    StepAttributes step() const {
        return {{"type", "scene"},
                {"sceneId", std::to_string(id)},
                {"configPath", folder},
                {"itemGroupConf", "ItemGroups.xml"},
                {"mechanicsConf", "Mechanics.xml"},
                {"itemRendererConf", "ItemRenderers.xml"}};
    }

    // Also the scene key under which the item registry keeps this scene's groups.
    int id;
    std::string folder;
};

class ScenePlayerScenario : public testing::Test {
protected:
    void SetUp() override {
        // Clearing the registry keeps the groups of an earlier test's scene from showing up as
        // goals or collected items here.
        ASSERT_TRUE(game.booted());
        ItemRegistry::instance().clearAll();
    }
    // The tiny scene in place of the story's first step; the story then goes on from there.
    CVScene* showTinyScene(const TinyScene& tiny) {
        PlayerProfiles& profiles = PlayerProfiles::instance();
        // Completing the scene updates the active profile, so one named "Player" is added when
        // none is active; storedProgress later looks for that same name.
        if (!profiles.activeProfile()) profiles.addProfile("Player");
        // The story is put at step 0 so that finishing the tiny scene moves it to step 1.
        GameFlow::instance().setCurrentStep(0);
        while (game.app().topState()) game.app().popState();
        std::unique_ptr<GameState> scene = CVScene::fromStep(tiny.step());
        // The raw pointer is taken before release hands the state to the app, which then owns it.
        CVScene* raw = static_cast<CVScene*>(scene.get());
        game.app().launchState(scene.release());
        return raw;
    }

    // Declared before player, so it is constructed first and the reference player holds points at
    // a live object.
    GameScenario game;
    ScenePlayer player{game};
};

TEST_F(ScenePlayerScenario, TinySceneIsPlayedToItsEndAndTheStoryMovesOn) {
    TinyScene tiny(game.dataRoot());
    CVScene* scene = showTinyScene(tiny);
    ASSERT_TRUE(player.waitForGoals(3000)) << "the scene never started";
    // The first phase lists only the crate.
    ASSERT_EQ(player.goals().size(), 1u);
    Point at;
    ASSERT_TRUE(player.clickPointFor(*player.goals().front(), at)) << player.lastProblem();
    // itemAt confirms that the chosen pixel is really hit-tested to the goal.
    EXPECT_EQ(scene->itemAt(at.x, at.y), player.goals().front());
    PlayerProfile* profile = PlayerProfiles::instance().activeProfile();
    const int completedBefore = profile->completedSteps;
    ASSERT_TRUE(player.finishScene(20000)) << player.lastProblem();
    // Two goals across two phases, so exactly two goal clicks; the third click counted is the
    // tutorial's OK.
    EXPECT_EQ(player.goalClickCount(), 2) << "one click per goal, no misses";
    EXPECT_EQ(player.clickCount(), 3) << "the spare hint's lesson was shown once and dismissed";
    EXPECT_NE(profile->tutorialFlags & 2u, 0u);
    EXPECT_EQ(GameFlow::instance().getCurrentStep(), 1);
    EXPECT_EQ(profile->completedSteps, completedBefore + 1);
    // After completion the phase is reset to 0 both in memory and in the store file.
    EXPECT_EQ(profile->scenePhase, 0);
    const StoredProgress stored = storedProgress(game.storePath(), "Player");
    EXPECT_EQ(stored.completedSteps, completedBefore + 1);
    EXPECT_EQ(stored.scenePhase, 0);
    EXPECT_TRUE(ItemRegistry::instance().itemsInGroup(tiny.id, 3).empty()) << "collected items forgotten";
}

// A goal never drawn could never be found: the scene must not choose it.
TEST_F(ScenePlayerScenario, ASceneWithAGoalPictureMissingIsStillFinished) {
    TinyScene tiny(game.dataRoot(), true);
    showTinyScene(tiny);
    // Set before the goals appear, the same value used for a detective who has seen the scene's
    // lessons.
    PlayerProfiles::instance().activeProfile()->tutorialFlags = 3;
    ASSERT_TRUE(player.waitForGoals(3000));
    ASSERT_TRUE(player.finishScene(20000)) << player.lastProblem();
    EXPECT_EQ(GameFlow::instance().getCurrentStep(), 1);
}

TEST_F(ScenePlayerScenario, HintShowsItsEffectOverAGoalAndSpendsOneHint) {
    TinyScene tiny(game.dataRoot());
    CVScene* scene = showTinyScene(tiny);
    ASSERT_TRUE(player.waitForGoals(3000));
    player.dismissTutorial();
    // The message's removal costs the screen the input of the next frame.
    game.run(100);
    PlayerProfile* profile = PlayerProfiles::instance().activeProfile();
    // Both the profile and the on-screen count are set, so the button shows two hints before it is
    // pressed.
    profile->hintCount = 2;
    scene->showHintCount(2);
    const Rect button = scene->getHintButton()->getRect();
    game.click(button.x + button.w / 2, button.y + button.h / 2);
    game.run(200);
    EXPECT_EQ(profile->hintCount, 1);
    // Spending a hint lowers the profile's count and the button's count together.
    EXPECT_EQ(scene->getHintButton()->getCount(), 1);
    const Rect effect = scene->hintEffectRect();
    ASSERT_GT(effect.w, 0) << "no hint effect";
    game.keepShot("tiny-hint");
    const Point centre(effect.x + effect.w / 2, effect.y + effect.h / 2);
    bool overGoal = false;
    for (LiveItem* goal : player.goals()) {
        const Rect b = goal->renderer->getBounds();
        // Allows a pixel either way, since halving an odd width or height in integers can move the
        // centre by one.
        overGoal = overGoal || (std::abs(centre.x - (b.x + b.w / 2)) <= 1 && std::abs(centre.y - (b.y + b.h / 2)) <= 1);
    }
    EXPECT_TRUE(overGoal) << "effect centred at " << centre.x << "," << centre.y;
    // The effect lets clicks through to the goal beneath it.
    ASSERT_TRUE(player.finishScene(20000)) << player.lastProblem();
}

TEST_F(ScenePlayerScenario, ChapterOneScenesArePlayedOneAfterAnother) {
    // The docks end with a word from Vosk over the scene.
    DialogStepPlayer dialogs;
    // The lambda captures dialogs by reference; it lives to the end of the test, after all four
    // scenes.
    player.setSubScreenPlayer([&](std::string& reason) { return dialogs.play(game, reason); });
    for (int sceneId : {1, 2, 3, 4}) {
        SCOPED_TRACE("scene " + std::to_string(sceneId));
        const int step = stepOfScene(sceneId);
        ASSERT_GE(step, 0);
        // The scene reads the index only when it first enters one.
        if (SceneIndex::shared().empty()) SceneIndex::shared().load(SceneIndex::defaultPath);
        // GTEST_SKIP ends the whole test, so any later scenes are not played either.
        if (readSceneItems(SceneIndex::shared(), sceneId).empty()) GTEST_SKIP() << "scene content not painted yet";
        ASSERT_TRUE(player.startStep(step)) << player.lastProblem();
        ASSERT_TRUE(player.waitForGoals(3000));
        PlayerProfile* profile = PlayerProfiles::instance().activeProfile();
        const int completedBefore = profile->completedSteps;
        // Frames run before and after the tutorial is dismissed, with a screenshot kept at each
        // point for inspection.
        game.run(1000);
        game.keepShot("scene-" + std::to_string(sceneId) + "-tutorial");
        player.dismissTutorial();
        game.run(1000);
        game.keepShot("scene-" + std::to_string(sceneId));
        ASSERT_TRUE(player.finishScene(120000)) << player.lastProblem();
        EXPECT_EQ(GameFlow::instance().getCurrentStep(), step + 1);
        EXPECT_EQ(profile->completedSteps, completedBefore + 1);
        EXPECT_EQ(profile->scenePhase, 0);
        EXPECT_EQ(storedProgress(game.storePath(), profile->name).completedSteps, completedBefore + 1);
    }
    EXPECT_FALSE(dialogs.getLines().empty()) << "no scene showed its dialog";
}

std::string mainMenuName() {
    // A main menu is built only to read its screen name; the name is empty when it is not a
    // ScreenBase.
    std::unique_ptr<GameState> menu = CorvaneAndVoskApp::createMainMenu(12);
    auto* screen = dynamic_cast<ScreenBase*>(menu.get());
    return screen ? screen->getName() : "";
}

TEST_F(ScenePlayerScenario, EachWayOfLeavingTheSceneLeadsWhereItShould) {
    const std::string menu = mainMenuName();
    struct Case {
        int result;
        std::vector<std::string> stack;  // from the bottom up; "*" for the next story step
        int scenePhase;
        int completedDelta;
    };
    const Case cases[] = {
        {CVScene::ResultComplete, {"*"}, 0, 1},
        {CVScene::ResultMainMenu, {menu}, 1, 0},
        {42, {menu}, -1, 0},
        {CVScene::ResultPause, {"SCENE", "PauseMenu"}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("result " + std::to_string(c.result));
        // Each case builds a new TinyScene within one test, so the registry is cleared per case
        // and not just in SetUp.
        ItemRegistry::instance().clearAll();
        TinyScene tiny(game.dataRoot());
        CVScene* scene = showTinyScene(tiny);
        PlayerProfile* profile = PlayerProfiles::instance().activeProfile();
        // Every case starts from the first phase so that one click on the crate leads to the
        // lamp's phase.
        profile->scenePhase = 0;
        profile->tutorialFlags = 3;
        ASSERT_TRUE(player.waitForGoals(3000));
        // Into the second phase, where the lamp waits half under the sack.
        Point at;
        ASSERT_TRUE(player.clickPointFor(*player.goals().front(), at));
        game.click(at.x, at.y);
        ASSERT_TRUE(game.runUntil([&] { return scene->getPhaseIndex() == 1 && !player.goals().empty(); }, 3000));
        ASSERT_TRUE(player.clickPointFor(*player.goals().front(), at)) << player.lastProblem();
        EXPECT_EQ(scene->itemAt(at.x, at.y), player.goals().front()) << "hidden by the sack at " << at.x << "," << at.y;
        // 430 and 250 are the sack's right and bottom edges (380 + 50, 180 + 70); a point inside
        // both would lie under the sack.
        EXPECT_FALSE(at.x < 430 && at.y < 250) << "under the sack";

        const int completed = profile->completedSteps;
        const int step = GameFlow::instance().getCurrentStep();
        // The second argument is true only for the pause case.
        scene->close(c.result, c.result == CVScene::ResultPause);
        game.run(1000);
        std::vector<std::string> expected = c.stack;
        if (expected.front() == "*") {
            // The screen the story would show next is built only to read its name for the expected
            // stack.
            std::unique_ptr<GameState> next = GameFlow::instance().advanceOrMainMenu(false);
            auto* screen = dynamic_cast<ScreenBase*>(next.get());
            expected.front() = screen ? screen->getName() : "?";
            EXPECT_EQ(GameFlow::instance().getCurrentStep(), step + 1);
        }
        EXPECT_EQ(game.screens(), expected);
        if (c.scenePhase >= 0) {
            EXPECT_EQ(profile->scenePhase, c.scenePhase);
        }
        EXPECT_EQ(profile->completedSteps, completed + c.completedDelta);
    }
}

TEST_F(ScenePlayerScenario, BackFromThePauseMenuTheSceneTakesClicksAgain) {
    TinyScene tiny(game.dataRoot());
    CVScene* scene = showTinyScene(tiny);
    PlayerProfiles::instance().activeProfile()->tutorialFlags = 3;
    ASSERT_TRUE(player.waitForGoals(3000));
    const Rect menuButton = scene->getMenuButton()->getRect();
    game.click(menuButton.x + menuButton.w / 2, menuButton.y + menuButton.h / 2);
    // The pause menu is opened with a real click on the scene's Menu button, not by calling close.
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("PauseMenu"); }, 2000));
    auto* pause = game.find<PauseMenu>();
    ASSERT_NE(pause, nullptr);
    // The continue button, once the menu's window has come in.
    ASSERT_TRUE(game.runUntil([&] { return pause->getButton(PauseMenu::ContinueButton) != nullptr; }, 3000));
    game.run(300);
    const Rect r = pause->getButton(PauseMenu::ContinueButton)->getRect();
    game.click(r.x + r.w / 2, r.y + r.h / 2);
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("SCENE"); }, 3000));
    ASSERT_TRUE(player.finishScene(20000)) << player.lastProblem();
}

TEST_F(ScenePlayerScenario, SceneRightAfterAnotherKeepsItsPanel) {
    TinyScene first(game.dataRoot());
    showTinyScene(first);
    PlayerProfiles::instance().activeProfile()->tutorialFlags = 3;
    ASSERT_TRUE(player.waitForGoals(3000));
    // The next scene is launched while the first is still waiting for deletion.
    TinyScene second(game.dataRoot());
    game.app().popState();
    game.app().launchState(CVScene::fromStep(second.step()).release());
    ASSERT_TRUE(player.waitForGoals(3000));
    const Shot shot = game.screenshot();
    ASSERT_TRUE(shot.valid());
    // The wood at the panel's left end, where the tiny scene itself is black.
    const Color wood = shot.pixel(60, 745);
    EXPECT_GT(int(wood.r) + wood.g + wood.b, 60) << "no panel under the goal list";
}

TEST_F(ScenePlayerScenario, FifthMissInARowTakesThePointerForItsTime) {
    TinyScene tiny(game.dataRoot());
    CVScene* scene = showTinyScene(tiny);
    PlayerProfiles::instance().activeProfile()->tutorialFlags = 3;
    std::vector<Point> warps;
    std::vector<std::string> sounds;
    scene->setPointerWarp([&](int x, int y) { warps.push_back(Point(x, y)); });
    scene->setSoundPlayer([&](const char* id) { sounds.push_back(id); });
    ASSERT_TRUE(player.waitForGoals(3000));
    game.run(100);
    // Misses on the bare floor of the scene, then a find, then misses again.
    const char* script = "mmmmfmmmm";
    for (const char* k = script; *k; ++k) {
        Point at(600, 500);
        if (*k == 'f') {
            ASSERT_TRUE(player.clickPointFor(*player.goals().front(), at));
        }
        game.click(at.x, at.y);
        // One frame per click so each click is handled before the next one is sent.
        game.frame();
    }
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), std::string("SCENE_ITEM_MISSED")), 8);
    EXPECT_TRUE(scene->getWidgetManager()->isInputEnabled()) << "four misses after a find cost nothing";
    EXPECT_TRUE(warps.empty());

    // Fifth miss in a row after the find; input is expected off right after its frame.
    game.click(600, 500);
    game.frame();
    ASSERT_FALSE(scene->getWidgetManager()->isInputEnabled()) << "the fifth miss in a row";
    int spent = 0;
    while (!scene->getWidgetManager()->isInputEnabled() && spent < 4000) {
        game.frame();
        spent += GameScenario::kFrameMs;
    }
    // The lock should last about 2400 ms, give or take a few frames for when it starts and ends.
    EXPECT_GE(spent, 2400 - 2 * GameScenario::kFrameMs);
    EXPECT_LE(spent, 2400 + 4 * GameScenario::kFrameMs);
    // The pointer is warped on many frames while input is off, and it ends inside the 1024x768
    // screen.
    ASSERT_GT(warps.size(), 60u);
    EXPECT_GE(warps.back().x, 0);
    EXPECT_LT(warps.back().x, 1024);
    EXPECT_GE(warps.back().y, 0);
    EXPECT_LT(warps.back().y, 768);
}

TEST_F(ScenePlayerScenario, HintButtonWithNoHintsLeftDoesNothing) {
    TinyScene tiny(game.dataRoot());
    CVScene* scene = showTinyScene(tiny);
    PlayerProfile* profile = PlayerProfiles::instance().activeProfile();
    // Flags hold 2 but no hint is left; the flags must stay 2 after the press.
    profile->tutorialFlags = 2;
    profile->hintCount = 0;
    std::vector<std::string> sounds;
    scene->setSoundPlayer([&](const char* id) { sounds.push_back(id); });
    ASSERT_TRUE(player.waitForGoals(3000));
    scene->showHintCount(0);
    game.run(100);
    const Rect button = scene->getHintButton()->getRect();
    game.click(button.x + button.w / 2, button.y + button.h / 2);
    game.run(300);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(scene->hintEffectRect().w, 0);
    EXPECT_EQ(profile->hintCount, 0);
    EXPECT_EQ(profile->tutorialFlags, 2u) << "an unused button teaches nothing";
}

TEST_F(ScenePlayerScenario, PointerWarpMovesTheRealPointer) {
    for (const Point& to : {Point(123, 45), Point(900, 700), Point(0, 0)}) {
        game.app().warpPointer(to);
        // One frame lets the warp reach SDL before both SDL and the app are asked where the
        // pointer is.
        game.frame();
        int x = -1, y = -1;
        SDL_GetMouseState(&x, &y);
        EXPECT_EQ(Point(x, y), to);
        EXPECT_EQ(game.app().getMousePosition(), to);
    }
}

}  // namespace
