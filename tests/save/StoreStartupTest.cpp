#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "engine/app/Config.h"
#include "engine/app/SettingsStore.h"
#include "tests/save/StoreTestSupport.h"
#include "tests/support/Mutator.h"
#include "tests/support/TempDir.h"

namespace {

const std::vector<uint8_t> kDefaultStore = le32(10) + text("OMSG_CV001") + std::vector<uint8_t>{1, 1} + le32(64) +
                                           le32(0) + le32(-1) + le32(100);

class StoreStartup : public ::testing::Test {
protected:
    void SetUp() override {
        config.saveFolder = "Corvane/Saves";
        config.saveFileName = "progress.sav";
    }
    void TearDown() override {
        config.saveFolder = folder;
        config.saveFileName = file;
    }
    Config& config = Config::instance();
    const std::string folder = config.saveFolder;
    const std::string file = config.saveFileName;
    TempDir dir{"cv-startup"};
};

TEST_F(StoreStartup, AMissingStoreIsCreatedWithTheDefaultsUnderTheDataRoot) {
    const std::string appData = dir.at("Roaming"), xdg = dir.at("xdg");
    for (bool appDataSet : {true, false}) {
        EnvOverride a("APPDATA", appDataSet ? appData.c_str() : nullptr);
        EnvOverride x("XDG_DATA_HOME", xdg.c_str());
        const std::string root = appDataSet ? appData : xdg;
        PlayerProfiles profiles;
        std::unique_ptr<FileSaveGame> store = openSettingsStore("OMSG_CV001", profiles);
        EXPECT_EQ(store->getFileName(), root + "/Corvane/Saves/progress.sav");
        EXPECT_EQ(readBytes(root + "/Corvane/Saves/progress.sav"), kDefaultStore) << root;
    }
}

TEST_F(StoreStartup, AnExistingStoreIsLoadedNotOverwritten) {
    EnvOverride a("APPDATA", dir.path().c_str());
    {
        PlayerProfiles profiles;
        auto store = openSettingsStore("OMSG_CV001", profiles);
        profiles.addProfile("Ann");
        store->save();
    }
    PlayerProfiles profiles;
    auto store = openSettingsStore("OMSG_CV001", profiles);
    ASSERT_EQ(profiles.count(), 1);
    EXPECT_EQ(profiles.getProfile(0)->name, "Ann");
}

// A save killed at any moment leaves either the old store or a complete new
// one, never a mixture. The child alternates two contents of different sizes.
TEST(StoreCrashSafety, ASaveKilledMidwayLeavesTheOldOrTheNewStore) {
    TempDir dir("cv-crash");
    const std::string path = dir.at("progress.sav");
    auto makeStore = [&](const char* name, size_t stateSize, int sound) {
        auto store = std::make_unique<TestStore>(path);
        for (int i = 0; i < 40; ++i) store->profiles.addProfile(name)->stepStates.assign(8, std::vector<uint8_t>(stateSize, uint8_t(i)));
        store->sound() = sound;
        return store;
    };
    auto oldStore = makeStore("Old", 100, 1);
    auto first = makeStore("First", 700, 2);
    auto second = makeStore("Second", 1500, 3);
    first->file.save();
    const std::vector<uint8_t> firstBytes = readBytes(path);
    second->file.save();
    const std::vector<uint8_t> secondBytes = readBytes(path);
    oldStore->file.save();
    const std::vector<uint8_t> oldBytes = readBytes(path);

    const auto started = std::chrono::steady_clock::now();
    oldStore->file.save();
    const auto oneSave = std::chrono::steady_clock::now() - started;

    const char* configured = std::getenv("CV_CRASH_ROUNDS");
    const int rounds = configured ? std::atoi(configured) : 200;
    Mutator random(2026);
    int seen[3] = {0, 0, 0};
    for (int round = 0; round < rounds; ++round) {
        oldStore->file.save();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                first->file.save();
                second->file.save();
            }
        }
        // Busy-wait, not sleep: up to about three saves' time before the kill.
        const auto wait = oneSave * (random.below(3000) / 1000.0);
        const auto from = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - from < wait) {
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        const std::vector<uint8_t> now = readBytes(path);
        const int which = now == oldBytes ? 0 : now == firstBytes ? 1 : now == secondBytes ? 2 : -1;
        ASSERT_NE(which, -1) << "round " << round << ": " << now.size() << " bytes";
        ++seen[which];
        TestStore loaded(path);
        ASSERT_TRUE(loaded.file.load());
        EXPECT_EQ(loaded.profiles.count(), 40);
    }
    std::printf("kills leaving old/first/second store: %d/%d/%d\n", seen[0], seen[1], seen[2]);
}

}  // namespace
