/*
 * Checks how PlayerProfiles keeps its active index across removals, and how selecting a profile
 * hands game progress between profiles through a ProgressLog. A switch first stores the current
 * progress in the outgoing profile. It then resets the game and replays the incoming profile's
 * step states and progress value, and the log records these steps in order. The last test runs the
 * same capture and restore through a save and a load of the store file.
 */
#include <gtest/gtest.h>

#include "tests/save/StoreTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

TEST(PlayerProfiles, RemovingKeepsTheActiveProfileActive) {
    const struct {
        int removed, activeAfter;
        const char* left;
    } cases[] = {{0, 0, "BC"}, {1, -1, "AC"}, {2, 1, "AB"}, {3, 1, "ABC"}, {-1, 1, "ABC"}};
    for (const auto& c : cases) {
        PlayerProfiles profiles;
        for (const char* name : {"A", "B", "C"}) profiles.addProfile(name);
        profiles.selectProfile(1);
        const bool removed = profiles.removeProfile(c.removed) != nullptr;
        std::string left;
        for (int i = 0; i < profiles.count(); ++i) left += profiles.getProfile(i)->name;
        // Success is reported exactly when one of the three profiles is gone.
        EXPECT_EQ(removed, left.size() == 2) << c.removed;
        EXPECT_EQ(profiles.getActiveIndex(), c.activeAfter) << c.removed;
        EXPECT_EQ(left, c.left) << c.removed;
    }
}

TEST(PlayerProfiles, SwitchingProfilesCarriesEachOnesProgress) {
    PlayerProfiles profiles;
    ProgressLog progress;
    profiles.setGameProgress(&progress);
    profiles.addProfile("Ann");
    profiles.addProfile("Bob")->stepStates = {text("b1"), {}, text("b2")};
    profiles.getProfile(1)->progressValue = 4;
    EXPECT_EQ(profiles.getActiveIndex(), 0);
    // Adding the first profile makes it active but logs nothing, so the log stays empty here.
    EXPECT_TRUE(progress.log.empty()) << "the first profile is made active without restoring";

    progress.current = {{}, {7}, text("a1"), text("a22")};
    progress.progress = 9;
    profiles.selectProfile(1);
    // Of the four entries in current, only a1 and a22 are expected in Ann's stored step states,
    // together with progress 9.
    EXPECT_EQ(profiles.getProfile(0)->stepStates, (std::vector<Bytes>{text("a1"), text("a22")}));
    EXPECT_EQ(profiles.getProfile(0)->progressValue, 9);
    // Bob's empty middle step state produces no log line.
    EXPECT_EQ(progress.log, (std::vector<std::string>{"reset", "b1", "b2", "progress 4"}));

    progress.log.clear();
    // Out-of-range indexes are ignored: nothing is logged and Bob stays active.
    profiles.selectProfile(5);
    profiles.selectProfile(-1);
    EXPECT_TRUE(progress.log.empty());
    EXPECT_EQ(profiles.getActiveIndex(), 1);
}

TEST(PlayerProfiles, SavingCapturesTheActiveProfileAndLoadingGivesItBack) {
    TempDir dir("cv-profiles");
    ProgressLog played, restored;
    {
        TestStore store(dir.at("p.sav"));
        store.profiles.setGameProgress(&played);
        store.profiles.addProfile("Ann");
        played.current = {text("s1"), text("s2")};
        played.progress = 3;
        // Ann is active when the save happens, so her captured states s1 and s2 and progress 3 are
        // what the second store replays on load.
        store.file.save();
    }
    TestStore store(dir.at("p.sav"));
    store.profiles.setGameProgress(&restored);
    ASSERT_TRUE(store.file.load());
    EXPECT_EQ(restored.log, (std::vector<std::string>{"reset", "s1", "s2", "progress 3"}));
}

}  // namespace
