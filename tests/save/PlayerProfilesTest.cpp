#include <gtest/gtest.h>

#include "tests/save/StoreTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

std::vector<std::string> names(const PlayerProfiles& profiles) {
    std::vector<std::string> out;
    for (int i = 0; i < profiles.count(); ++i) out.push_back(profiles.getProfile(i)->name);
    return out;
}

TEST(PlayerProfiles, RemovingKeepsTheActiveProfileActive) {
    const struct {
        int active;
        int removed;
        int activeAfter;
        std::vector<std::string> left;
    } cases[] = {
        {1, 0, 0, {"B", "C"}},      {1, 1, -1, {"A", "C"}}, {1, 2, 1, {"A", "B"}},
        {1, 3, 1, {"A", "B", "C"}}, {1, -1, 1, {"A", "B", "C"}},
    };
    for (const auto& c : cases) {
        PlayerProfiles profiles;
        for (const char* name : {"A", "B", "C"}) profiles.addProfile(name);
        profiles.selectProfile(c.active);
        std::unique_ptr<PlayerProfile> removed = profiles.removeProfile(c.removed);
        EXPECT_EQ(removed != nullptr, c.left.size() == 2) << c.removed;
        EXPECT_EQ(profiles.getActiveIndex(), c.activeAfter) << c.removed;
        EXPECT_EQ(names(profiles), c.left) << c.removed;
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
    EXPECT_TRUE(progress.log.empty()) << "the first profile is made active without restoring";

    progress.current = {{}, {7}, text("a1"), text("a22")};
    progress.progress = 9;
    profiles.selectProfile(1);
    EXPECT_EQ(profiles.getProfile(0)->stepStates, (std::vector<std::vector<uint8_t>>{text("a1"), text("a22")}));
    EXPECT_EQ(profiles.getProfile(0)->progressValue, 9);
    EXPECT_EQ(progress.log, (std::vector<std::string>{"reset", "state:b1", "state:b2", "progress:4"}));

    progress.log.clear();
    profiles.selectProfile(5);
    profiles.selectProfile(-1);
    EXPECT_TRUE(progress.log.empty());
    EXPECT_EQ(profiles.getActiveIndex(), 1);
}

TEST(PlayerProfiles, SavingCapturesTheActiveProfileAndLoadingGivesItBack) {
    TempDir dir("cv-profiles");
    ProgressLog played;
    {
        TestStore store(dir.at("p.sav"));
        store.profiles.setGameProgress(&played);
        store.profiles.addProfile("Ann");
        played.current = {text("s1"), text("s2")};
        played.progress = 3;
        store.file.save();
    }
    TestStore store(dir.at("p.sav"));
    ProgressLog restored;
    store.profiles.setGameProgress(&restored);
    ASSERT_TRUE(store.file.load());
    EXPECT_EQ(restored.log, (std::vector<std::string>{"reset", "state:s1", "state:s2", "progress:3"}));
}

TEST(PlayerProfiles, ANewGameResetsProgressButNotTheNameOrStartedFlag) {
    PlayerProfile profile("Ann");
    profile.stepStates = {text("xy")};
    profile.progressValue = profile.scenePhase = profile.completedSteps = 8;
    profile.journalPage = profile.journalEntry = 3;
    profile.hintCount = 0;
    profile.tutorialFlags = 3;
    profile.gameStarted = true;
    profile.menuPage = 2;
    profile.resetProgress();
    PlayerProfile fresh("Ann");
    fresh.gameStarted = true;
    fresh.menuPage = 2;
    EXPECT_EQ(profile.encode(), fresh.encode());
    EXPECT_EQ(profile.menuPage, 2);
}

}  // namespace
