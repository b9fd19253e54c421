#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/Platform.h"
#include "engine/gui/MessageDialogSimple.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/save/FileSaveGame.h"
#include "engine/save/PlayerProfiles.h"
#include "engine/save/StoreSettings.h"
#include "game/flow/GameFlow.h"
#include "game/menus/StoreNoticeScreen.h"
#include "game/scenescreen/CVScene.h"
#include "tests/scenario/GameScenario.h"
#include "tests/support/FileBytes.h"

namespace {

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

// The bytes of a store the game wrote with these detectives.
std::vector<uint8_t> storeWith(const std::string& path, const std::vector<std::string>& names) {
    PlayerProfiles profiles;
    FileSaveGame file(path, "OMSG_CV001");
    declareStoreEntries(file, profiles);
    for (const std::string& name : names) profiles.addProfile(name);
    file.save();
    return fileBytes(path);
}

std::vector<std::string> profileNames() {
    std::vector<std::string> names;
    const PlayerProfiles& profiles = PlayerProfiles::instance();
    for (int i = 0; i < profiles.count(); ++i) names.push_back(profiles.getProfile(i)->name);
    return names;
}

// Each start begins from the store alone, as a new process does.
void forgetProfiles() {
    PlayerProfiles::instance().clear();
    GameFlow::instance().startNewGame();
}

// Waits for the notice, checks what it says and answers OK.
void acknowledgeNotice(GameScenario& game, const std::string& mentions) {
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("STORE_NOTICE"); }, 2000)) << "no notice";
    StoreNoticeScreen* notice = game.find<StoreNoticeScreen>();
    ASSERT_NE(notice, nullptr);
    // The path may be broken over lines of its own.
    std::string message = notice->getMessage();
    message.erase(std::remove(message.begin(), message.end(), '\n'), message.end());
    EXPECT_NE(message.find(mentions), std::string::npos) << message;
    ASSERT_TRUE(game.runUntil([&] { return notice->getDialog() && notice->getDialog()->isContentShown(); }, 3000));
    game.keepShot("storenotice");
    ASSERT_FALSE(notice->getDialog()->getButtons().empty());
    game.clickCentre(notice->getDialog()->getButtons().front()->getRect());
    ASSERT_TRUE(game.runUntil([&] { return game.count<StoreNoticeScreen>() == 0; }, 3000)) << "the notice stays";
}

// A folder where the store should be: the player is told once where the store
// is and that progress will not be kept, and plays on.
TEST(StoreScenario, AStoreThatCannotBeWrittenIsToldOnceAndPlayGoesOn) {
    std::string store;
    GameScenario game([&](const std::string& path) {
        forgetProfiles();
        store = path;
        ::mkdir(folderOf(path).c_str(), 0755);
        ::mkdir(path.c_str(), 0755);
    });
    ASSERT_TRUE(game.booted());
    acknowledgeNotice(game, store);
    ASSERT_TRUE(game.reachMainMenu());
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("PLAYER_NAME_ENTRY"); }, 3000));
    game.type("Ann");
    game.press(SDLK_RETURN);
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("MAIN_MENU"); }, 3000)) << "play does not go on";
    EXPECT_EQ(profileNames(), std::vector<std::string>{"Ann"});
    game.run(1000);
    EXPECT_EQ(game.count<StoreNoticeScreen>(), 0) << "told a second time";
    struct stat info;
    EXPECT_TRUE(::stat(store.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
}

// A store that is there but cannot be read (a link that loops, here; mode 000
// for a player) is never replaced by the defaults.
TEST(StoreScenario, AStoreThatCannotBeReadIsToldOfAndLeftAsItIs) {
    std::string store;
    GameScenario game([&](const std::string& path) {
        forgetProfiles();
        store = path;
        ::mkdir(folderOf(path).c_str(), 0755);
        ASSERT_EQ(::symlink("progress.sav", path.c_str()), 0);
    });
    ASSERT_TRUE(game.booted());
    acknowledgeNotice(game, store);
    game.app().quitAtEndOfFrame();
    game.run(300);
    ASSERT_TRUE(game.ended());
    char target[32] = {};
    EXPECT_EQ(::readlink(store.c_str(), target, sizeof target - 1), 12) << "the store was replaced";
}

// A store cut short still starts the game with every detective that can be
// read, and the cut file is kept beside the store when the game next saves.
TEST(StoreScenario, ADamagedStoreStartsWithItsDetectivesAndIsKeptBeside) {
    std::string store;
    std::vector<uint8_t> damaged;
    GameScenario game([&](const std::string& path) {
        forgetProfiles();
        store = path;
        ::mkdir(folderOf(path).c_str(), 0755);
        damaged = storeWith(path, {"Ann", "Bob"});
        damaged.resize(damaged.size() - 8);
        writeFile(path, damaged);
    });
    ASSERT_TRUE(game.booted());
    EXPECT_EQ(profileNames(), (std::vector<std::string>{"Ann", "Bob"}));
    ASSERT_TRUE(game.reachMainMenu());
    game.run(500);
    EXPECT_TRUE(game.onTop("MAIN_MENU")) << "no name is asked for: the detectives are there";
    EXPECT_EQ(game.count<StoreNoticeScreen>(), 0);
    game.app().quitAtEndOfFrame();
    game.run(300);
    ASSERT_TRUE(game.ended());
    EXPECT_EQ(fileBytes(store + ".damaged"), damaged);
    forgetProfiles();
    PlayerProfiles reread;
    FileSaveGame file(store, "OMSG_CV001");
    declareStoreEntries(file, reread);
    EXPECT_TRUE(file.load());
    EXPECT_EQ(file.getCondition(), FileSaveGame::Condition::Clean);
    EXPECT_EQ(reread.count(), 2);
}

// SIGTERM (a desktop logging out) in the middle of a scene: the game saves
// and leaves without asking.
TEST(StoreScenario, SigtermDuringASceneSavesAndLeaves) {
    GameScenario game([](const std::string&) { forgetProfiles(); });
    ASSERT_TRUE(game.booted());
    PlayerProfiles::instance().addProfile("Ann")->gameStarted = true;
    int sceneStep = -1;
    for (int i = 0; i < GameFlow::instance().stepCount() && sceneStep < 0; ++i)
        if (GameFlow::instance().getStep(i)->type == "scene") sceneStep = i;
    ASSERT_GE(sceneStep, 0);
    GameFlow::instance().setCurrentStep(sceneStep);
    while (game.app().topState()) game.app().popState();
    game.app().launchState(GameFlow::instance().advanceOrMainMenu(false).release());
    ASSERT_TRUE(game.runUntil([&] { return game.find<CVScene>() != nullptr; }, 3000));
    game.run(1000);
    ASSERT_EQ(std::remove(game.storePath().c_str()), 0);

    Platform::catchTerminationSignals();
    ::raise(SIGTERM);
    game.run(2000);
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGHUP, SIG_DFL);
    EXPECT_TRUE(game.ended()) << "still running after SIGTERM";
    EXPECT_FALSE(game.onTop("QuitDialogScreen")) << "asked instead of leaving";

    forgetProfiles();
    PlayerProfiles reread;
    FileSaveGame file(game.storePath(), "OMSG_CV001");
    declareStoreEntries(file, reread);
    ASSERT_TRUE(file.load()) << "no store saved on SIGTERM";
    ASSERT_NE(reread.activeProfile(), nullptr);
    EXPECT_EQ(reread.activeProfile()->name, "Ann");
    EXPECT_EQ(reread.activeProfile()->progressValue, sceneStep);
}

}  // namespace
