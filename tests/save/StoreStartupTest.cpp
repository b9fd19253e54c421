/*
 * Two store tests. The first points APPDATA and XDG_DATA_HOME at a temporary folder. It checks
 * that opening the settings store writes kDefaultStore at the configured folder and file name, and
 * that a saved profile is still there on a second open. The second test writes three stores of
 * different sizes to one path. It then forks, over and over, a child that saves stores 1 and 2 in
 * an endless loop, and kills it after a random wait. After each kill the file must match one of
 * the three complete contents and load with 40 profiles.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "engine/app/Config.h"
#include "engine/app/SettingsStore.h"
#include "tests/save/StoreTestSupport.h"
#include "tests/support/Mutator.h"
#include "tests/support/TempDir.h"

namespace {

// A null value unsets the variable instead of setting it empty, so the second pass of the first
// test really runs with no APPDATA.
void setEnv(const char* name, const std::string* value) {
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

// Start-up opens the store: a missing one is written with the defaults at
// once, under APPDATA, or XDG_DATA_HOME when APPDATA is unset.
TEST(StoreStartup, AMissingStoreIsCreatedWithTheDefaultsUnderTheDataRoot) {
    TempDir dir("cv-startup");
    Config& config = Config::instance();
    const Config saved = config;
    config.saveFolder = "Corvane/Saves";
    config.saveFileName = "progress.sav";
    const std::string appData = dir.at("Roaming"), xdg = dir.at("xdg");
    setEnv("XDG_DATA_HOME", &xdg);
    for (const std::string* root : {&appData, &xdg}) {
        // First pass: APPDATA is the appData folder. Second pass: APPDATA is unset, so the store
        // must land under xdg.
        setEnv("APPDATA", root == &appData ? root : nullptr);
        PlayerProfiles profiles;
        auto store = openSettingsStore("OMSG_CV001", profiles);
        EXPECT_EQ(readBytes(*root + "/Corvane/Saves/progress.sav"), kDefaultStore) << *root;
        profiles.addProfile("Ann");
        store->save();
        PlayerProfiles reopened;
        // The returned store is dropped; only what reopened loaded from the existing file is
        // checked.
        openSettingsStore("OMSG_CV001", reopened);
        EXPECT_EQ(reopened.count(), 1) << "an existing store is loaded, not overwritten";
    }
    setEnv("APPDATA", nullptr);
    setEnv("XDG_DATA_HOME", nullptr);
    config = saved;
}

// A save killed at any moment leaves either the old store or a complete new
// one. The child alternates two contents of different sizes.
TEST(StoreCrashSafety, ASaveKilledMidwayLeavesTheOldOrTheNewStore) {
    TempDir dir("cv-crash");
    const std::string path = dir.at("progress.sav");
    std::unique_ptr<TestStore> stores[3];
    Bytes contents[3];
    for (int i = 0; i < 3; ++i) {
        stores[i] = std::make_unique<TestStore>(path);
        // Each of the 40 profiles holds 8 blocks of 100 + 700 * i bytes. So i = 0, 1 and 2 give
        // blocks of 100, 800 and 1500 bytes, and three files of plainly different sizes.
        for (int p = 0; p < 40; ++p) stores[i]->profiles.addProfile("P")->stepStates.assign(8, Bytes(100 + 700 * i, 1));
        stores[i]->file.save();
        contents[i] = readBytes(path);
    }
    const auto started = std::chrono::steady_clock::now();
    // One save of store 0 is timed, so the kill wait below scales with how fast this machine
    // saves.
    stores[0]->file.save();
    const auto oneSave = std::chrono::steady_clock::now() - started;

    const char* configured = std::getenv("CV_CRASH_ROUNDS");
    // atoi of a value that is not a number gives 0, which runs no rounds at all.
    const int rounds = configured ? std::atoi(configured) : 200;
    Mutator random(2026);
    int seen[3] = {};
    for (int round = 0; round < rounds; ++round) {
        // Written again each round, so every round starts from contents[0].
        stores[0]->file.save();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop on its own; only the SIGKILL below ends it.
            for (;;) {
                stores[1]->file.save();
                stores[2]->file.save();
            }
        }
        // Busy-wait rather than sleep: up to about three saves' time.
        const auto wait = oneSave * (random.below(3000) / 1000.0);
        for (auto from = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - from < wait;) {
        }
        kill(child, SIGKILL);
        // The child is reaped before the file is read, so none of its writes can still be under
        // way.
        waitpid(child, nullptr, 0);

        const Bytes now = readBytes(path);
        // An index of 3 means the bytes match none of the three complete stores.
        const int which = int(std::find(contents, contents + 3, now) - contents);
        ASSERT_LT(which, 3) << "round " << round << ": " << now.size() << " bytes";
        ++seen[which];
        TestStore loaded(path);
        ASSERT_TRUE(loaded.file.load());
        EXPECT_EQ(loaded.profiles.count(), 40);
    }
    std::printf("kills leaving the old, first and second store: %d, %d, %d\n", seen[0], seen[1], seen[2]);
}

}  // namespace
