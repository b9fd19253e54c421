// The scene screen played with real events: presses on its panel, a press
// after a message, the journal asked for while focus goes, and phases that
// show a dialog and a puzzle over the scene.
#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/gui/MessageDialogSimple.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/save/PlayerProfile.h"
#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/flow/StepAttributes.h"
#include "game/journal/JournalScreen.h"
#include "game/menus/PauseMenu.h"
#include "game/minigames/memory/MgMemory.h"
#include "game/scene/ItemRegistry.h"
#include "game/scene/LiveItem.h"
#include "game/scene/SceneIndex.h"
#include "game/scenescreen/CVScene.h"
#include "game/story/DialogScreen.h"
#include "tests/scenario/DialogStepPlayer.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/MemoryPuzzlePlayer.h"
#include "tests/scenario/MemoryStepPlayer.h"
#include "tests/scenario/StepPlayerInput.h"

namespace {

// Makes a 24-bit software surface with red, green and blue in the low, middle and high byte and no
// alpha, fills it with one colour, saves it as a BMP and frees it.
void writePicture(const std::string& path, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF, 0xFF00, 0xFF0000, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
    SDL_SaveBMP(s, path.c_str());
    SDL_FreeSurface(s);
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before any later line reads it.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// One <Item> line whose image is the name plus ".bmp", so the pictures written beside it must use
// the same names. For example, item("crate", 1, 100, 100, 10) places crate.bmp on layer 1 at
// 100,100 with typeId 10; the colour, angle and group attributes are always the same.
std::string item(const char* name, int layer, int x, int y, int typeId) {
    return std::string("<Item name=\"") + name + "\" image=\"" + name + ".bmp\" layer=\"" + std::to_string(layer) +
           "\" majorGroupID=\"0\" minorGroupID=\"0\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" angle=\"0\" R=\"255\" G=\"255\" B=\"255\" A=\"255\" type=\"0\" infoTip=\"\" typeId=\"" +
           std::to_string(typeId) + "\"/>\n";
}

// One find phase whose single goal collects every item of typeId 10 (the crate); kLampSearch does
// the same for typeId 11 under another identifier. Joined in order, they become consecutive phases
// of the mechanics file.
const char* const kCrateSearch =
    "<CollectGroup identifier=\"STACKED_ITEM_LIST\"><Collect name=\"LABEL_OK\" typeId=\"10\" pick=\"all\"/>"
    "</CollectGroup>";
const char* const kLampSearch =
    "<CollectGroup identifier=\"FIND_X_ITEMS\"><Collect name=\"LABEL_OK\" typeId=\"11\" pick=\"all\"/>"
    "</CollectGroup>";

// A scene of our own: a crate (type 10) and a lamp (type 11) to find, in the
// phases `mechanics` gives.
struct SmallScene {
    // A function-local counter that starts at 950 and is incremented before it is returned, so the
    // first scene gets 951 and each later one the next number. Every SmallScene in the process
    // therefore has its own id and folder in the shared index.
    static int nextId() {
        static int id = 950;
        return ++id;
    }

    // Writes the pictures and the five XML files into the scene's folder, then registers Index.xml
    // with the shared index. If mkdir fails it returns at once, so nothing is written and nothing
    // is indexed.
    SmallScene(const std::string& root, const std::string& mechanics)
        : id(nextId()), folder(root + "/small" + std::to_string(id) + "/") {
        const std::string mk = "mkdir -p '" + folder + "'";
        if (std::system(mk.c_str()) != 0) return;
        writePicture(folder + "crate.bmp", 120, 80, 160, 40, 30);
        writePicture(folder + "lamp.bmp", 60, 100, 40, 140, 60);
        // The crate sits at 100,100 and the lamp at 400,200. Their typeIds 10 and 11 are the ones
        // kCrateSearch and kLampSearch collect.
        writeText(folder + "Scene.xml", "<Scene>\n" + item("crate", 1, 100, 100, 10) + item("lamp", 1, 400, 200, 11) +
                                            "</Scene>\n");
        // Both typeIds start in group 1. The checks below expect the crate in group 2 whenever it
        // must still be untaken.
        writeText(folder + "ItemGroups.xml",
                  "<ItemGroupRules><Rule groupId=\"1\" typeId=\"10\" type=\"0\"/><Rule groupId=\"1\" typeId=\"11\" "
                  "type=\"0\"/></ItemGroupRules>");
        writeText(folder + "Mechanics.xml", "<SceneMechanics>" + mechanics + "</SceneMechanics>");
        writeText(folder + "ItemRenderers.xml", "<ItemRendererRules><Rule renderer=\"0\"/></ItemRendererRules>");
        writeText(folder + "Index.xml", "<Indexes><Index id=\"" + std::to_string(id) +
                                            "\" fileName=\"Scene.xml\" path=\"" + folder + "\"/></Indexes>");
        // The default index is loaded first, and only while the shared index is empty, so the
        // game's own scenes stay known; this scene's entry is then added to them.
        if (SceneIndex::shared().empty()) SceneIndex::shared().load(SceneIndex::defaultPath);
        SceneIndex::shared().load(folder + "Index.xml");
    }

    // The attributes of a story step of type "scene". configPath is the folder, and the three conf
    // names are the files the constructor wrote there.
    StepAttributes step() const {
        return {{"type", "scene"},
                {"sceneId", std::to_string(id)},
                {"configPath", folder},
                {"itemGroupConf", "ItemGroups.xml"},
                {"mechanicsConf", "Mechanics.xml"},
                {"itemRendererConf", "ItemRenderers.xml"}};
    }

    int id;
    std::string folder;
};

class SceneScreenScenario : public testing::Test {
protected:
    // The registry is cleared so items left by an earlier test's scene cannot show up in groupOf.
    void SetUp() override {
        ASSERT_TRUE(game.booted());
        ItemRegistry::instance().clearAll();
    }

    // The scene shown as the story's first step, with the tutorials already
    // seen (`tutorialFlags`), up and waiting for its first goal.
    CVScene* show(const SmallScene& small, uint32_t tutorialFlags = 3) {
        // With no active profile, one named "Player" is added. Its scene phase and the story step
        // are reset to 0, so the scene starts at its first phase.
        PlayerProfiles& profiles = PlayerProfiles::instance();
        if (!profiles.activeProfile()) profiles.addProfile("Player");
        profiles.activeProfile()->tutorialFlags = tutorialFlags;
        profiles.activeProfile()->scenePhase = 0;
        GameFlow::instance().setCurrentStep(0);
        while (game.app().topState()) game.app().popState();
        // fromStep returns a GameState; the cast takes it to be a CVScene because the step's type
        // is "scene".
        std::unique_ptr<GameState> made = CVScene::fromStep(small.step());
        auto* scene = static_cast<CVScene*>(made.get());
        // Replaces the scene's sound output with a recorder, so tests check sound ids instead of
        // listening for sounds.
        scene->setSoundPlayer([this](const char* id) { sounds.push_back(id); });
        // The app takes ownership. The raw scene pointer stays usable while the state is on the
        // stack.
        game.app().launchState(made.release());
        // Waits up to 3000 ms of game time for the scene to be Idle with a current phase.
        const bool up = game.runUntil(
            [&] { return scene->getPhase() == ScreenBase::Idle && scene->getCurrentPhase() != nullptr; }, 3000);
        EXPECT_TRUE(up) << "the scene never started";
        // A further 100 ms is run and the recorded sounds are cleared, so sounds from the start
        // are never counted as a press's result.
        game.run(100);
        sounds.clear();
        return scene;
    }

    // Looks through groups 1 to 3 of this scene's id in that order and returns the first group
    // that holds the named item, or -1 when none does.
    int groupOf(const SmallScene& small, const char* name) const {
        for (int group : {1, 2, 3})
            for (ItemDefinition* i : ItemRegistry::instance().itemsInGroup(small.id, group))
                if (i->name == name) return group;
        return -1;
    }

    // Counts the recorded sound ids that equal `sound` exactly.
    int count(const char* sound) const { return int(std::count(sounds.begin(), sounds.end(), std::string(sound))); }

    GameScenario game;
    std::vector<std::string> sounds;
};

// The goal list and the panel it lies on are drawn over the scene: a press on
// them is no press on the painting.
TEST_F(SceneScreenScenario, PressOnThePanelIsNeverAMiss) {
    // The crate goal comes first, so the crate is what a stray press could take.
    SmallScene small(game.dataRoot(), std::string(kCrateSearch) + kLampSearch);
    CVScene* scene = show(small);
    // Each press gives a screen point and the number of SCENE_ITEM_MISSED sounds it must cause.
    // Only 900,100 lies off the panel, so it is the only press that may count as a miss.
    const struct {
        int x, y;
        int misses;
        const char* where;
    } presses[] = {
        {100, 700, 0, "a goal's name"},  {300, 640, 0, "the paper's top"}, {660, 700, 0, "the wood by the buttons"},
        {500, 762, 0, "the bottom rim"}, {20, 650, 0, "the left end"},     {900, 100, 1, "the bare scene"},
    };
    for (const auto& p : presses) {
        // Cleared for each press, so the count covers that press alone.
        sounds.clear();
        game.click(p.x, p.y);
        game.run(100);
        EXPECT_EQ(count("SCENE_ITEM_MISSED"), p.misses) << p.where;
    }
    // Five in a row on the panel are no random clicking either.
    for (int i = 0; i < 5; ++i) {
        // Five presses at x 120, 160, 200, 240 and 280, one frame apart. That is fast enough to
        // look like random clicking if the panel counted as the scene.
        game.click(120 + 40 * i, 690);
        game.frame();
    }
    game.run(100);
    EXPECT_FALSE(scene->getAssist().getPenalty().isSpinning());
    // None of the presses was near the crate at 100,100, so it must still be untaken.
    EXPECT_EQ(groupOf(small, "crate"), 2);
}

// The pointer rested on the crate when a message came up; the player moved on
// to its OK, and the next press there is a press on the painting there.
TEST_F(SceneScreenScenario, PressAfterAMessageActsOnWhatIsUnderThePointerNow) {
    SmallScene small(game.dataRoot(), kCrateSearch);
    CVScene* scene = show(small);
    // This point is meant to lie on the crate's picture; the next assertion checks that it is
    // hovered.
    game.moveMouse(160, 140);
    game.run(100);
    ASSERT_NE(scene->getHovered(), nullptr) << "the crate is not hovered";
    scene->showTutorial("TUTORIAL_HINT", Point(800, 200));
    MessageDialogSimple* message = scene->getTutorial();
    ASSERT_NE(message, nullptr);
    ASSERT_TRUE(game.runUntil([&] { return message->isContentShown() && !message->getButtons().empty(); }, 3000));
    const Rect ok = message->getButtons().front()->getRect();
    // The centre of the message's first button.
    const Point at(ok.x + ok.w / 2, ok.y + ok.h / 2);
    // Nothing lies under the OK, so a press there can only be a miss.
    ASSERT_EQ(scene->itemAt(at.x, at.y), nullptr) << "the OK lies over an item";
    game.click(at.x, at.y);
    ASSERT_TRUE(game.runUntil([&] { return scene->getTutorial() == nullptr; }, 3000));
    game.run(100);
    sounds.clear();
    // The press comes where the OK was. Exactly one miss and no collection show the scene used
    // this position, not the crate it hovered before the message.
    StepPlayerInput::pressInPlace(at.x, at.y);
    game.run(100);
    EXPECT_EQ(groupOf(small, "crate"), 2) << "the crate far from the pointer was taken";
    EXPECT_EQ(count("SCENE_ITEM_COLLECTED"), 0);
    EXPECT_EQ(count("SCENE_ITEM_MISSED"), 1);
}

// Focus goes while the scene leaves for the journal or the pause menu, and
// comes back: what was asked for still opens over the scene, and the scene
// comes back after it.
TEST_F(SceneScreenScenario, JournalOrMenuAskedForWhileFocusGoesStillOpens) {
    SmallScene small(game.dataRoot(), kCrateSearch);
    CVScene* scene = show(small);
    // Each case chooses the journal or the pause menu, when focus is lost and how long it stays
    // away before it returns.
    const struct {
        bool journal;
        int lostAfterMs;  // -1: in the frame of the click itself
        int backAfterMs;
    } cases[] = {{true, -1, 200}, {true, 0, 200}, {true, 200, 100}, {true, 30, 1000}, {false, -1, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.journal ? "journal" : "menu") + ", focus lost after " +
                     std::to_string(c.lostAfterMs) + " ms");
        game.clickCentre((c.journal ? scene->getJournalButton() : scene->getMenuButton())->getRect());
        // For -1, focus goes before the click's frame is run.
        if (c.lostAfterMs < 0) game.focus(false);
        game.frame();
        // After one frame the scene must already have left Idle, meaning it acted on the click.
        ASSERT_NE(scene->getPhase(), ScreenBase::Idle);
        if (c.lostAfterMs >= 0) {
            game.run(c.lostAfterMs);
            game.focus(false);
        }
        game.run(c.backAfterMs);
        game.focus(true);
        if (c.journal) {
            // The journal must open within 3000 ms after focus is back, with the scene still at
            // the bottom of the stack.
            ASSERT_TRUE(game.runUntil([&] { return game.find<JournalScreen>() != nullptr; }, 3000))
                << "no journal; on top: " << game.topScreen();
            EXPECT_EQ(game.screens().front(), "SCENE");
            JournalScreen* journal = game.find<JournalScreen>();
            ASSERT_TRUE(game.runUntil([&] { return journal->getPhase() == ScreenBase::Idle; }, 3000));
            journal->close(0, true);
        } else {
            ASSERT_TRUE(game.runUntil([&] { return game.find<PauseMenu>() != nullptr; }, 3000))
                << "no pause menu; on top: " << game.topScreen();
            EXPECT_EQ(game.screens().front(), "SCENE");
            PauseMenu* menu = game.find<PauseMenu>();
            ASSERT_TRUE(game.runUntil([&] { return menu->getButton(PauseMenu::ContinueButton) != nullptr; }, 3000));
            game.run(300);
            game.clickCentre(menu->getButton(PauseMenu::ContinueButton)->getRect());
        }
        // Each case must start from an idle scene on top, so the loop waits for that before the
        // next case.
        ASSERT_TRUE(game.runUntil([&] { return game.onTop("SCENE") && scene->getPhase() == ScreenBase::Idle; }, 3000));
        game.run(100);
    }
    // No case may have taken the crate, because every press was on a button.
    EXPECT_EQ(groupOf(small, "crate"), 2);
}

// A dialog written without "noPushOnLeave" and a memory puzzle, each shown
// over the scene by one of its phases: each goes when done, the scene goes on
// with its next phase, and the story moves only when the scene is complete.
TEST_F(SceneScreenScenario, DialogAndPuzzlePhasesComeBackToTheScene) {
    // A short dialog: the character enters, talks until a click and leaves, with 300 ms timeouts
    // for entering and leaving.
    const std::string dialog = game.dataRoot() + "/PhaseDialog.xml";
    writeText(dialog,
              "<Dialog><Characters file=\"content/dialogs/characters/Characters.xml\"/><Sequence>"
              "<Enter character=\"1\" continue=\"timeout\" timeout=\"300\"/>"
              "<Talk character=\"1\" textLabel=\"DLG_CH1_01_05\" continue=\"click\"/>"
              "<Leave character=\"1\" continue=\"timeout\" timeout=\"300\"/></Sequence></Dialog>");
    // Four phases in order: crate search (0), the story dialog (1), the memory puzzle (2) and lamp
    // search (3).
    SmallScene small(game.dataRoot(), std::string(kCrateSearch) + "<Screen type=\"StoryDialog\" fileName=\"" + dialog +
                                          "\" transition=\"none\"/>"
                                          "<Screen type=\"MgMemory\" gameType=\"2\" noPushOnLeave=\"1\" "
                                          "transition=\"fade\"/>" +
                                          kLampSearch);
    CVScene* scene = show(small);
    // Kept so the checks can show the story stays on this step until the scene is complete.
    const int step = GameFlow::instance().getCurrentStep();

    // Expects exactly one item left to find, with the given name, and clicks the centre of its
    // renderer's bounds.
    auto clickGoal = [&](const char* name) {
        std::vector<LiveItem*> left;
        scene->itemsToFind(left);
        ASSERT_EQ(left.size(), 1u);
        ASSERT_EQ(left.front()->item->name, name);
        const Rect r = left.front()->renderer->getBounds();
        game.click(r.x + r.w / 2, r.y + r.h / 2);
    };
    // Taking the crate ends phase 0, and phase 1 shows the dialog.
    clickGoal("crate");
    ASSERT_TRUE(game.runUntil([&] { return game.find<DialogScreen>() != nullptr; }, 3000)) << game.topScreen();
    EXPECT_EQ(scene->getPhaseIndex(), 1);
    EXPECT_TRUE(game.find<DialogScreen>()->isOverlay()) << "shown over the scene, the dialog only goes away";

    DialogStepPlayer dialogs;
    std::string problem;
    ASSERT_TRUE(dialogs.play(game, problem)) << problem;
    // When the dialog is done the scene moves to phase 2, whose puzzle must appear while the story
    // step is unchanged.
    ASSERT_TRUE(game.runUntil([&] { return game.find<MgMemory>() != nullptr; }, 3000)) << game.topScreen();
    EXPECT_EQ(GameFlow::instance().getCurrentStep(), step) << "the dialog moved the story on";
    EXPECT_EQ(game.screens().front(), "SCENE");
    EXPECT_EQ(scene->getPhaseIndex(), 2);

    // Dealt again once; the fresh deal is the phase's screen now.
    MemoryPuzzlePlayer cards(game);
    // The tutorial message is dismissed first; the restart button is pressed only once the first
    // deal is on top and Idle.
    ASSERT_TRUE(cards.dismissMessage()) << "no tutorial";
    MgMemory* first = game.find<MgMemory>();
    ASSERT_TRUE(game.runUntil([&] { return game.app().topState() == first && first->getPhase() == ScreenBase::Idle; },
                              3000));
    game.clickCentre(first->getRestartButton()->getRect());
    // The restart is proven only when a different MgMemory instance is found.
    ASSERT_TRUE(game.runUntil([&] { return game.find<MgMemory>() && game.find<MgMemory>() != first; }, 3000));
    MemoryStepPlayer memory;
    ASSERT_TRUE(memory.handles(game) || game.runUntil([&] { return memory.handles(game); }, 3000));
    ASSERT_TRUE(memory.play(game, problem)) << problem;

    // Solving the fresh deal must bring the scene back on top at phase 3.
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("SCENE") && scene->getPhaseIndex() == 3; }, 3000))
        << game.topScreen() << " phase " << scene->getPhaseIndex();
    EXPECT_EQ(GameFlow::instance().getCurrentStep(), step) << "the puzzle moved the story on";
    ASSERT_TRUE(game.runUntil([&] { return scene->getPhase() == ScreenBase::Idle; }, 3000));
    game.run(100);
    clickGoal("lamp");
    // Taking the lamp completes the last phase. The scene must leave and the story must move on by
    // exactly one step.
    ASSERT_TRUE(game.runUntil([&] { return game.count<CVScene>() == 0; }, 5000)) << "the scene did not end";
    EXPECT_EQ(GameFlow::instance().getCurrentStep(), step + 1) << "the story moves on once, with the scene";
}

}  // namespace
