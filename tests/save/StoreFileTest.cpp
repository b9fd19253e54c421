#include <gtest/gtest.h>

#include "tests/save/StoreTestSupport.h"
#include "tests/support/Mutator.h"
#include "tests/support/TempDir.h"

namespace {

const std::vector<uint8_t> kDefaultStore = le32(10) + text("OMSG_CV001") + std::vector<uint8_t>{1, 1} + le32(64) +
                                           le32(0) + le32(-1) + le32(100);

const std::vector<uint8_t> kAnnRecord = text("Ann") + std::vector<uint8_t>{0, 0, 0, 0xFF, 0xFF, 5} + le32(0) +
                                        le32(0) + le32(0) + std::vector<uint8_t>{0} + le32(-1);

class StoreFile : public ::testing::Test {
protected:
    TempDir dir{"cv-store"};
    std::string path = dir.at("progress.sav");
};

TEST_F(StoreFile, FreshStoreIsTheDocumentedBytesAndLoadsBack) {
    TestStore store(path);
    store.file.save();
    EXPECT_EQ(readBytes(path), kDefaultStore);
    TestStore again(path);
    EXPECT_TRUE(again.file.load());
    EXPECT_TRUE(again.hasDefaults());
}

TEST_F(StoreFile, ProfileRecordMatchesTheLayoutAndSurvivesARoundTrip) {
    EXPECT_EQ(PlayerProfile("Ann").encode(), kAnnRecord);

    PlayerProfile full("Mrs. Vosk");
    full.gameStarted = true;
    full.journalEntry = 7;
    full.journalPage = -1;
    full.progressValue = 123456;
    full.scenePhase = -2;
    full.tutorialFlags = 0x80000003u;
    full.completedSteps = 41;
    full.stepStates = {{1, 2}, {}, {0, 0, 0, 9}};
    full.menuPage = 4;
    const std::vector<uint8_t> record = full.encode();
    ASSERT_EQ(record.size(), 9 + 19 + (4 + 2) + 4 + (4 + 4) + 4u);
    auto back = PlayerProfile::decode(record.data(), record.size());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, full.name);
    EXPECT_TRUE(back->gameStarted);
    EXPECT_EQ(back->journalEntry, 7);
    EXPECT_EQ(back->journalPage, -1);
    EXPECT_EQ(back->progressValue, 123456);
    EXPECT_EQ(back->scenePhase, -2);
    EXPECT_EQ(back->tutorialFlags, 0x80000003u);
    EXPECT_EQ(back->completedSteps, 41);
    EXPECT_EQ(back->stepStates, full.stepStates);
    EXPECT_EQ(back->menuPage, 1);
}

// One signed byte holds the stock: 200 would come back as -56, an empty stock.
TEST_F(StoreFile, HintStockIsClampedToWhatOneSignedByteHolds) {
    const struct {
        int stored;
        int loaded;
    } cases[] = {{5, 5}, {127, 127}, {128, 127}, {200, 127}, {0, 0}, {-3, 0}};
    for (const auto& c : cases) {
        PlayerProfile profile("P");
        profile.hintCount = c.stored;
        const std::vector<uint8_t> record = profile.encode();
        EXPECT_EQ(PlayerProfile::decode(record.data(), record.size())->hintCount, c.loaded) << c.stored;
    }
}

// Step states beyond what the one-byte count can say would be read as the
// completed-step count and lost the profile's tail.
TEST_F(StoreFile, StepStatesBeyondTheCountByteAreNotWritten) {
    PlayerProfile profile("P");
    profile.completedSteps = 9;
    profile.stepStates.assign(300, std::vector<uint8_t>{1, 2});
    const std::vector<uint8_t> record = profile.encode();
    auto back = PlayerProfile::decode(record.data(), record.size());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->stepStates.size(), 255u);
    EXPECT_EQ(back->completedSteps, 9);
}

TEST_F(StoreFile, AForeignHeaderIsIgnoredAsAWhole) {
    for (const char* other : {"OMSG_CV002", "OMSG_CV00", "OMSG_CV0011", "", "omsg_cv001"}) {
        TestStore writer(path, other);
        writer.sound() = 7;
        writer.profiles.addProfile("Ann");
        writer.file.save();
        TestStore reader(path);
        EXPECT_FALSE(reader.file.load()) << other;
        EXPECT_TRUE(reader.hasDefaults()) << other;
    }
    FileSaveGame headerless(path);
    EXPECT_TRUE(headerless.load());
}

class FilledStore : public StoreFile {
protected:
    void SetUp() override {
        TestStore store(path);
        store.sound() = 10;
        store.music() = 20;
        store.fullScreen() = 0;
        store.hardwareCursor() = 0;
        store.profiles.addProfile("Ann")->stepStates = {{1, 2, 3}};
        store.profiles.addProfile("Bob");
        store.profiles.selectProfile(1);
        store.file.save();
        bytes = readBytes(path);
    }
    // Offsets in the file: header 14, switches 2, music 4.
    static constexpr size_t profilesStart = 20;
    std::vector<uint8_t> bytes;
};

TEST_F(FilledStore, ATruncatedStoreKeepsDefaultsForWhatIsMissing) {
    const struct {
        size_t length;
        int music;
        int profiles;
        int sound;
    } cases[] = {
        {profilesStart, 20, 0, 100},
        {bytes.size() - 4, 20, 2, 100},
        {bytes.size(), 20, 2, 10},
    };
    for (const auto& c : cases) {
        writeBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(c.length)));
        TestStore store(path);
        EXPECT_TRUE(store.file.load()) << c.length;
        EXPECT_EQ(store.fullScreen(), 0);
        EXPECT_EQ(store.music(), c.music);
        EXPECT_EQ(store.profiles.count(), c.profiles) << c.length;
        EXPECT_EQ(store.sound(), c.sound);
    }
}

// Counts and sizes are checked against what the file holds before anything is
// allocated or decoded; the whole load is then refused.
TEST_F(FilledStore, CountsAndSizesThatDoNotFitAreRefused) {
    const size_t firstSize = profilesStart + 4;
    const size_t stateCount = firstSize + 4 + 3 + 2 + 16;
    const struct {
        size_t offset;
        std::vector<uint8_t> value;
    } cases[] = {
        {profilesStart, le32(0x7FFFFFFF)}, {profilesStart, le32(-1)},  {profilesStart, le32(3)},
        {firstSize, le32(0x7FFFFFFF)},     {firstSize, le32(-26)},     {firstSize, le32(4)},
        {stateCount, {200}},               {stateCount + 1, le32(-1)},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> damaged = bytes;
        std::copy(c.value.begin(), c.value.end(), damaged.begin() + long(c.offset));
        writeBytes(path, damaged);
        TestStore store(path);
        EXPECT_FALSE(store.file.load()) << c.offset;
        EXPECT_TRUE(store.hasDefaults()) << c.offset;
    }
    // A record cut short by the end of the file is refused too.
    writeBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(firstSize + 10)));
    TestStore store(path);
    EXPECT_FALSE(store.file.load());
}

TEST_F(FilledStore, AnActiveIndexNamingNoProfileRestoresNothing) {
    for (int32_t active : {-1, 2, 99, -7}) {
        std::vector<uint8_t> damaged = bytes;
        const std::vector<uint8_t> value = le32(active);
        std::copy(value.begin(), value.end(), damaged.end() - 8);
        writeBytes(path, damaged);
        TestStore store(path);
        ProgressLog progress;
        store.profiles.setGameProgress(&progress);
        EXPECT_TRUE(store.file.load());
        EXPECT_EQ(store.profiles.getActiveIndex(), -1) << active;
        EXPECT_EQ(store.profiles.activeProfile(), nullptr);
        EXPECT_TRUE(progress.log.empty());
    }
}

void expectUsable(TestStore& store) {
    for (int i = 0; i < store.profiles.count(); ++i) ASSERT_NE(store.profiles.getProfile(i), nullptr);
    const int active = store.profiles.getActiveIndex();
    EXPECT_TRUE(active == -1 || (active >= 0 && active < store.profiles.count()));
}

TEST_F(FilledStore, CutAtEveryLengthOrDamagedAtEveryOffsetLoadsWithoutHarm) {
    for (size_t length = 0; length <= bytes.size(); ++length) {
        writeBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(length)));
        TestStore store(path);
        if (!store.file.load()) {
            EXPECT_TRUE(store.hasDefaults()) << length;
        }
        expectUsable(store);
    }
    Mutator random(61);
    for (size_t offset = 0; offset < bytes.size(); ++offset) {
        for (int round = 0; round < 8; ++round) {
            std::vector<uint8_t> damaged = bytes;
            if (round < 6)
                damaged[offset] = uint8_t(random.next());
            else
                random.plantHugeValueAt(damaged, offset);
            writeBytes(path, damaged);
            TestStore store(path);
            if (!store.file.load()) {
                EXPECT_TRUE(store.hasDefaults()) << offset;
            }
            expectUsable(store);
        }
    }
}

}  // namespace
