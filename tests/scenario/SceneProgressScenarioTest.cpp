// The docks as players come back to them: through the pause menu and Continue,
// after quitting and starting the game again, and after switching detectives.
// Each time the scene shows the goals it had, less what that detective found.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/MenuButton.h"
#include "engine/gui/MessageDialogSimple.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/save/PlayerProfile.h"
#include "engine/save/PlayerProfiles.h"
#include "engine/save/SaveGame.h"
#include "game/flow/GameFlow.h"
#include "game/menus/MainMenu.h"
#include "game/menus/PauseMenu.h"
#include "game/menus/PlayerProfilesMenu.h"
#include "game/menus/QuitDialogScreen.h"
#include "game/scene/CVStackedItemGoalRenderer.h"
#include "game/scene/ItemDefinition.h"
#include "game/scene/ItemRegistry.h"
#include "game/scene/LiveItem.h"
#include "game/scenescreen/CVScene.h"
#include "tests/scenario/DialogStepPlayer.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/ScenePlayer.h"
#include "tests/support/FileBytes.h"

namespace {

// The docks' scene id, used both to find their story step and as the registry key in namesIn.
constexpr int kDocks = 1;

// Same scan as a linear search over the story; -1 when no scene step has this id, which the tests
// assert against first.
int docksStep() {
    const GameFlow& flow = GameFlow::instance();
    for (int i = 0; i < flow.stepCount(); ++i) {
        const GameFlowStep* step = flow.getStep(i);
        if (step->type == "scene" && step->attributes.number("sceneId", -1) == kDocks) return i;
    }
    return -1;
}

std::vector<std::string> namesIn(int group) {
    std::vector<std::string> names;
    for (const ItemDefinition* item : ItemRegistry::instance().itemsInGroup(kDocks, group)) names.push_back(item->name);
    // Sorted so two visits compare equal whatever order the registry returns items in.
    std::sort(names.begin(), names.end());
    return names;
}

// What the player sees of the goals: the listed names, in any order, and the count.
std::vector<std::string> goalPanel(CVScene& scene) {
    std::vector<std::string> panel;
    auto* list = dynamic_cast<CVStackedItemGoalRenderer*>(scene.getGoalList());
    // A goal list that is not a stacked one gives an empty panel.
    if (!list) return panel;
    for (int slot = 0; slot < CVStackedItemGoalRenderer::SlotCount; ++slot) panel.push_back(list->getSlotText(slot));
    std::sort(panel.begin(), panel.end());
    // The count is appended after sorting so it stays last and is never mixed in with the slot
    // names.
    panel.push_back("count " + list->getCountText());
    return panel;
}

// A detective who has reached the docks and has seen the scene's lessons.
PlayerProfile* detectiveAtTheDocks(const std::string& name) {
    PlayerProfile* profile = PlayerProfiles::instance().addProfile(name);
    profile->gameStarted = true;
    // The detective's progress points at the docks step, so Continue resumes there.
    profile->progressValue = docksStep();
    profile->tutorialFlags = 3;
    return profile;
}

// What the docks looked like when the player left them.
struct Visit {
    std::vector<std::string> toFind;
    std::vector<std::string> collected;
    std::vector<std::string> panel;
};

class SceneProgressScenario : public testing::Test {
protected:
    // Profiles, story and registry are singletons that outlive each GameScenario, so they are
    // reset both before and after every test.
    void SetUp() override { forget(); }
    void TearDown() override { forget(); }
    // What a new process starts from.
    static void forget() {
        PlayerProfiles::instance().clear();
        GameFlow::instance().startNewGame();
        ItemRegistry::instance().clearAll();
    }

    void boot() {
        // A new GameScenario per boot, with a ScenePlayer bound to it; boot runs again after a
        // restart, so the player always refers to the current game.
        game = std::make_unique<GameScenario>();
        player = std::make_unique<ScenePlayer>(*game);
        // The docks end with a word from Vosk over the scene.
        player->setSubScreenPlayer([this](std::string& reason) { return dialogs.play(*game, reason); });
    }

    bool answer(MessageDialogSimple* box, size_t index) {
        // False when the box is null or its button at index has not appeared within 2000 ms;
        // otherwise it clicks that button and runs 900 ms.
        if (!box || !game->runUntil([&] { return box->getButtons().size() > index; }, 2000)) return false;
        game->clickCentre(box->getButtons()[index]->getRect());
        game->run(900);
        return true;
    }

    // Play, and Yes to resuming: the story's step for the active detective.
    bool continueStory() {
        if (!game->runUntil([&] { return game->onTop("MAIN_MENU"); }, 3000)) return false;
        MainMenu* menu = game->find<MainMenu>();
        game->run(600);
        game->clickCentre(menu->getButton(MainMenu::PlayButton)->getRect());
        game->run(60);
        // Resuming needs a Yes to the menu's question; with no question up, answer gets null and
        // the story is not continued.
        if (!answer(menu->getQuestion(), MessageQuestionDialogSimple::Yes)) return false;
        return player->waitForGoals(5000);
    }

    // Clicks the first goal until it has been collected.
    bool findOne() {
        // Up to three tries, each reading the goals again; a try counts only once the item's group
        // turns to Collected within 2000 ms.
        for (int attempt = 0; attempt < 3; ++attempt) {
            std::vector<LiveItem*> goals = player->goals();
            if (goals.empty()) return false;
            const ItemDefinition* item = goals.front()->item;
            Point at;
            if (!player->clickPointFor(*goals.front(), at)) return false;
            game->run(100);
            game->click(at.x, at.y);
            if (game->runUntil([&] { return ItemRegistry::instance().groupOf(item) == ItemRegistry::Collected; }, 2000))
                return true;
        }
        return false;
    }

    Visit look() {
        // The panel is empty when no scene is on top.
        CVScene* scene = player->scene();
        return Visit{namesIn(ItemRegistry::ToFind), namesIn(ItemRegistry::Collected),
                     scene ? goalPanel(*scene) : std::vector<std::string>{}};
    }

    // Menu, then the pause menu's Main Menu.
    bool leaveToMainMenu() {
        CVScene* scene = player->scene();
        if (!scene) return false;
        game->clickCentre(scene->getMenuButton()->getRect());
        if (!game->runUntil([&] { return game->onTop("PauseMenu"); }, 2000)) return false;
        PauseMenu* pause = game->find<PauseMenu>();
        // The button is looked up only once it exists, then 300 ms more run before it is clicked.
        if (!game->runUntil([&] { return pause->getButton(PauseMenu::MainMenuButton) != nullptr; }, 3000)) return false;
        game->run(300);
        game->clickCentre(pause->getButton(PauseMenu::MainMenuButton)->getRect());
        return game->runUntil([&] { return game->onTop("MAIN_MENU"); }, 3000);
    }

    // The Profiles menu, the arrow towards the other detective, OK.
    bool switchProfile(int arrow) {
        MainMenu* menu = game->find<MainMenu>();
        game->run(600);
        game->clickCentre(menu->getButton(MainMenu::ProfilesButton)->getRect());
        if (!game->runUntil([&] { return game->onTop("PLAYER_PROFILES"); }, 2000)) return false;
        game->run(900);
        PlayerProfilesMenu* profiles = game->find<PlayerProfilesMenu>();
        // arrow is a button id of the profiles menu, DownArrow or UpArrow in these tests.
        game->clickCentre(profiles->getButton(arrow)->getRect());
        game->run(200);
        game->clickCentre(profiles->getButton(PlayerProfilesMenu::OkButton)->getRect());
        return game->runUntil([&] { return game->onTop("MAIN_MENU"); }, 3000);
    }

    // Declared first, so it is destroyed after player and game, whose subscreen lambda uses it.
    DialogStepPlayer dialogs;
    std::unique_ptr<GameScenario> game;
    std::unique_ptr<ScenePlayer> player;
};

TEST_F(SceneProgressScenario, BackThroughTheMenuTheDocksShowTheSameGoalsLessTheTwoFound) {
    boot();
    ASSERT_TRUE(game->booted());
    ASSERT_GE(docksStep(), 0);
    detectiveAtTheDocks("Ann");
    GameFlow::instance().setProgressValue(docksStep());
    ASSERT_TRUE(game->reachMainMenu());
    ASSERT_TRUE(continueStory());
    const size_t goals = namesIn(ItemRegistry::ToFind).size();
    // At least three goals, so two finds still leave one to find.
    ASSERT_GE(goals, 3u);
    ASSERT_TRUE(findOne());
    ASSERT_TRUE(findOne());
    const Visit left = look();
    ASSERT_EQ(left.toFind.size(), goals - 2);
    ASSERT_EQ(left.collected.size(), 2u);

    // Two round trips through the menu, each compared with the state at the first leaving.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(leaveToMainMenu()) << visit;
        ASSERT_TRUE(continueStory()) << visit;
        const Visit back = look();
        EXPECT_EQ(back.toFind, left.toFind) << "visit " << visit << ": no goal added, none lost";
        EXPECT_EQ(back.collected, left.collected) << visit;
        EXPECT_EQ(back.panel, left.panel) << visit;
    }
    ASSERT_TRUE(player->finishScene(120000)) << player->lastProblem();
    EXPECT_EQ(GameFlow::instance().getCurrentStep(), docksStep() + 1);
    // Once finished, the docks leave no saved step state behind.
    EXPECT_TRUE(GameFlow::instance().captureStepStates().empty()) << "a finished scene keeps nothing";
}

TEST_F(SceneProgressScenario, AfterQuittingAndStartingAgainTheTwoFoundStayFound) {
    boot();
    ASSERT_TRUE(game->booted());
    ASSERT_GE(docksStep(), 0);
    detectiveAtTheDocks("Ann");
    GameFlow::instance().setProgressValue(docksStep());
    ASSERT_TRUE(game->reachMainMenu());
    ASSERT_TRUE(continueStory());
    ASSERT_TRUE(findOne());
    ASSERT_TRUE(findOne());
    const Visit left = look();
    ASSERT_TRUE(leaveToMainMenu());
    game->run(600);
    game->clickCentre(game->find<MainMenu>()->getButton(MainMenu::ExitButton)->getRect());
    ASSERT_TRUE(game->runUntil([&] { return game->find<QuitDialogScreen>() != nullptr; }, 1000));
    ASSERT_TRUE(answer(game->find<QuitDialogScreen>()->getDialog(), MessageQuestionDialogSimple::Yes));
    ASSERT_TRUE(game->ended());
    // The store is read only after the game has ended through the quit dialog.
    const std::vector<uint8_t> store = fileBytes(game->storePath());
    ASSERT_FALSE(store.empty());

    // A second start finds only the store of the first.
    player.reset();
    game.reset();
    forget();
    boot();
    ASSERT_TRUE(game->booted());
    // The first run's bytes are written back over the new game's store and loaded explicitly.
    std::ofstream(game->storePath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(store.data()), long(store.size()));
    ASSERT_TRUE(game->app().getSaveGame()->load());
    ASSERT_NE(PlayerProfiles::instance().activeProfile(), nullptr);
    ASSERT_TRUE(game->reachMainMenu());
    ASSERT_TRUE(continueStory());
    const Visit back = look();
    EXPECT_EQ(back.collected, left.collected);
    EXPECT_EQ(back.toFind, left.toFind);
    EXPECT_EQ(back.panel, left.panel);
    // No live item in the scene may carry the name of an item found before the quit.
    for (const auto& entry : player->scene()->getLiveItems())
        EXPECT_EQ(std::count(left.collected.begin(), left.collected.end(), entry->item->name), 0)
            << entry->item->name << " is back in the picture";
}

TEST_F(SceneProgressScenario, EachDetectiveSeesOnlyWhatTheyFound) {
    boot();
    ASSERT_TRUE(game->booted());
    ASSERT_GE(docksStep(), 0);
    detectiveAtTheDocks("Ann");
    detectiveAtTheDocks("Bob");
    GameFlow::instance().setProgressValue(docksStep());
    ASSERT_TRUE(game->reachMainMenu());
    ASSERT_TRUE(continueStory());
    ASSERT_TRUE(findOne());
    ASSERT_TRUE(findOne());
    const Visit ann = look();
    ASSERT_TRUE(leaveToMainMenu());

    // DownArrow moves from Ann to Bob, the profile added after her.
    ASSERT_TRUE(switchProfile(PlayerProfilesMenu::DownArrow));
    ASSERT_EQ(PlayerProfiles::instance().activeProfile()->name, "Bob");
    ASSERT_TRUE(continueStory());
    const Visit bob = look();
    EXPECT_TRUE(bob.collected.empty()) << "Bob sees what Ann found gone";
    // Bob's list is Ann's remaining goals plus the two she found.
    EXPECT_EQ(bob.toFind.size(), ann.toFind.size() + 2) << "a whole goal list of his own";
    ASSERT_TRUE(findOne());
    const Visit bobLeft = look();
    ASSERT_TRUE(leaveToMainMenu());

    ASSERT_TRUE(switchProfile(PlayerProfilesMenu::UpArrow));
    ASSERT_EQ(PlayerProfiles::instance().activeProfile()->name, "Ann");
    ASSERT_TRUE(continueStory());
    const Visit annBack = look();
    EXPECT_EQ(annBack.collected, ann.collected);
    EXPECT_EQ(annBack.toFind, ann.toFind);
    EXPECT_EQ(annBack.panel, ann.panel);
    ASSERT_TRUE(player->finishScene(120000)) << player->lastProblem();
    EXPECT_EQ(GameFlow::instance().getCurrentStep(), docksStep() + 1);

    // Ann's finished docks do not end Bob's.
    game->run(1500);
    while (game->app().topState()) game->app().popState();
    game->app().launchMainMenu(MainMenu::BackFromStory);
    ASSERT_TRUE(switchProfile(PlayerProfilesMenu::DownArrow));
    ASSERT_TRUE(continueStory());
    EXPECT_EQ(look().collected, bobLeft.collected);
    EXPECT_EQ(look().toFind, bobLeft.toFind);
    // Bob's story is still at the docks, even though Ann finished them.
    EXPECT_EQ(GameFlow::instance().getCurrentStep(), docksStep());
}

}  // namespace
