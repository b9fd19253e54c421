/*
 * Checks the byte layout of the store file and of one profile record. It also checks how loading
 * treats foreign headers, truncation, counts and sizes that do not fit, arbitrary name bytes and
 * active indexes that name no profile. FilledStore saves a known two-profile store and then
 * rewrites chosen offsets or cuts it, so each case starts from the same bytes. Loading fills
 * profiles and settings from whatever fits and leaves the rest at defaults. getCondition reports
 * Damaged whenever something had to be dropped or mended.
 */
#include <gtest/gtest.h>

#include "tests/save/StoreTestSupport.h"
#include "tests/support/Mutator.h"
#include "tests/support/TempDir.h"

namespace {

class StoreFile : public ::testing::Test {
protected:
    TempDir dir{"cv-store"};
    std::string path = dir.at("progress.sav");
};

TEST_F(StoreFile, FreshStoreIsTheDocumentedBytesAndLoadsBack) {
    // A store saved with nothing changed must equal kDefaultStore byte for byte.
    TestStore(path).file.save();
    EXPECT_EQ(readBytes(path), kDefaultStore);
    TestStore again(path);
    EXPECT_TRUE(again.file.load());
    EXPECT_TRUE(again.hasDefaults());
}

TEST_F(StoreFile, ProfileRecordMatchesTheLayoutAndSurvivesARoundTrip) {
    // Ann's record is the name's bytes, then 19 fixed bytes ending with a zero step-state count,
    // then four trailing bytes.
    const Bytes ann = text("Ann") + Bytes{0, 0, 0, 0xFF, 0xFF, 5} + le32(0) + le32(0) + le32(0) + Bytes{0} + le32(-1);
    EXPECT_EQ(PlayerProfile("Ann").encode(), ann);

    PlayerProfile full("Mrs. Vosk");
    full.gameStarted = true;
    full.journalEntry = 7;
    full.progressValue = 123456;
    full.scenePhase = -2;
    full.tutorialFlags = 0x80000003u;
    full.completedSteps = 41;
    full.stepStates = {{1, 2}, {}, {0, 0, 0, 9}};
    full.menuPage = 4;
    const Bytes record = full.encode();
    // The name takes 9 bytes and the fixed part 19. Each step state takes a 4-byte size plus its
    // bytes, giving 6, 4 and 8. With 4 trailing bytes that makes 50 in all.
    ASSERT_EQ(record.size(), 9 + 19 + (4 + 2) + 4 + (4 + 4) + 4u);
    auto back = PlayerProfile::decode(record.data(), record.size());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, full.name);
    EXPECT_EQ(back->stepStates, full.stepStates);
    // Encoding the decoded record again must reproduce it exactly.
    EXPECT_EQ(back->encode(), record);
    EXPECT_EQ(back->menuPage, 1) << "the menu page is not stored";
}

// One signed byte holds the stock: 200 would come back as -56, an empty stock.
// One byte counts the step states: more would be read as the tail of the record.
TEST_F(StoreFile, HintStockAndStepStateCountStayWithinTheirBytes) {
    // Loaded hint stock is clamped to 0..127: 128 and 200 come back as 127, and -3 as 0.
    for (auto [stored, loaded] : {std::pair{5, 5}, {127, 127}, {128, 127}, {200, 127}, {-3, 0}}) {
        PlayerProfile profile("P");
        profile.hintCount = stored;
        const Bytes record = profile.encode();
        EXPECT_EQ(PlayerProfile::decode(record.data(), record.size())->hintCount, loaded) << stored;
    }
    PlayerProfile profile("P");
    profile.completedSteps = 9;
    profile.stepStates.assign(300, Bytes{1, 2});
    const Bytes record = profile.encode();
    auto back = PlayerProfile::decode(record.data(), record.size());
    ASSERT_TRUE(back);
    // At most 255 step states are written, so 300 come back as 255 and the rest of the record
    // still decodes.
    EXPECT_EQ(back->stepStates.size(), 255u);
    EXPECT_EQ(back->completedSteps, 9);
}

TEST_F(StoreFile, AForeignHeaderIsIgnoredAsAWhole) {
    // Any header but the exact OMSG_CV001 makes the load fail with defaults, whether it is a
    // prefix, a longer string, an empty one or a lowercase one.
    for (const char* other : {"OMSG_CV002", "OMSG_CV00", "OMSG_CV0011", "", "omsg_cv001"}) {
        TestStore writer(path, other);
        writer.sound() = 7;
        writer.profiles.addProfile("Ann");
        writer.file.save();
        TestStore reader(path);
        EXPECT_FALSE(reader.file.load()) << other;
        EXPECT_TRUE(reader.hasDefaults()) << other;
    }
}

// Sound 10, music 20, windowed; profiles Ann (one step state) and Bob, Bob active.
class FilledStore : public StoreFile {
protected:
    void SetUp() override {
        TestStore store(path);
        store.sound() = 10;
        store.music() = 20;
        store.fullScreen() = 0;
        store.profiles.addProfile("Ann")->stepStates = {{1, 2, 3}};
        store.profiles.addProfile("Bob");
        store.profiles.selectProfile(1);
        store.file.save();
        bytes = readBytes(path);
    }
    void writeChanged(size_t offset, const Bytes& value) {
        Bytes changed = bytes;
        std::copy(value.begin(), value.end(), changed.begin() + long(offset));
        writeBytes(path, changed);
    }
    void writeCut(size_t length) { writeBytes(path, Bytes(bytes.begin(), bytes.begin() + long(length))); }

    // Offsets into the saved bytes: 20 is the profile count and 24 is Ann's size field. 49 is
    // Ann's step-state count byte, after her 4-byte size, 3-byte name and 18 fixed bytes.
    static constexpr size_t profileCount = 20, annSize = 24, annStateCount = 24 + 4 + 21;
    Bytes bytes;
};

TEST_F(FilledStore, ATruncatedStoreKeepsDefaultsForWhatIsMissing) {
    const struct {
        size_t length;
        int profiles, sound;
    } cases[] = {{profileCount, 0, 100}, {bytes.size() - 4, 2, 100}, {bytes.size(), 2, 10}};
    for (const auto& c : cases) {
        writeCut(c.length);
        TestStore store(path);
        EXPECT_TRUE(store.file.load()) << c.length;
        EXPECT_EQ(store.fullScreen(), 0);
        EXPECT_EQ(store.music(), 20);
        EXPECT_EQ(store.profiles.count(), c.profiles) << c.length;
        EXPECT_EQ(store.sound(), c.sound);
    }
}

// Counts and sizes are checked against what the file holds before anything is
// allocated or decoded. A count that does not fit is passed over and the
// records are read while they can be; a size that does not fit loses the place
// of what follows, which keeps its defaults; step states that do not fit their
// record are dropped and the rest of the profile kept.
TEST_F(FilledStore, CountsAndSizesThatDoNotFitKeepWhatCanBeRead) {
    using Names = std::vector<std::string>;
    const Names both{"Ann", "Bob"};
    // A profile count that is huge, negative or 3 is passed over, and both records are still read.
    // A bad size for Ann loses both profiles. Bad step-state counts or sizes drop only Ann's
    // states. Whenever the place of later bytes is lost, the active index and sound keep their
    // defaults.
    const struct {
        size_t offset;
        Bytes value;
        Names names;
        int active, sound;
    } cases[] = {
        {profileCount, le32(0x7FFFFFFF), both, -1, 100}, {profileCount, le32(-1), both, -1, 100},
        {profileCount, le32(3), both, -1, 100},          {annSize, le32(0x7FFFFFFF), {}, -1, 100},
        {annSize, le32(-26), {}, -1, 100},               {annSize, le32(4), {}, -1, 100},
        {annStateCount, {200}, both, 1, 10},             {annStateCount + 1, le32(-1), both, 1, 10},
    };
    for (const auto& c : cases) {
        writeChanged(c.offset, c.value);
        TestStore store(path);
        EXPECT_TRUE(store.file.load()) << c.offset;
        EXPECT_EQ(store.file.getCondition(), FileSaveGame::Condition::Damaged) << c.offset;
        Names names;
        for (int i = 0; i < store.profiles.count(); ++i) names.push_back(store.profiles.getProfile(i)->name);
        EXPECT_EQ(names, c.names) << c.offset;
        EXPECT_EQ(store.profiles.getActiveIndex(), c.active) << c.offset;
        // Music is 20 in every case, so it is read before any of the bytes changed here.
        EXPECT_EQ(store.music(), 20) << c.offset;
        EXPECT_EQ(store.sound(), c.sound) << c.offset;
        if (c.offset >= annStateCount) {
            // Both step-state cases must leave Ann with no states at all, not a partial list.
            EXPECT_TRUE(store.profiles.getProfile(0)->stepStates.empty()) << c.offset;
        }
    }
    // A cut at 24 + 10 ends inside Ann's record, so no profile is read.
    writeCut(annSize + 10);
    TestStore store(path);
    EXPECT_TRUE(store.file.load());
    EXPECT_EQ(store.profiles.count(), 0) << "a record cut by the end of the file";
}

// A damaged store can put any bytes into a name: they are read through the
// rules of typed names, and every name stays unique.
TEST_F(StoreFile, NamesReadBackFollowTheTypedNameRules) {
    // Control bytes such as 0x01, ESC and the two-byte C1 control are removed, surrounding spaces
    // are trimmed, and a name left empty becomes Detective. A lone 0xE9 is read as UTF-8 é, so the
    // two Ren names collide and the second gets " 2". Names over 16 characters are cut, and a
    // suffix shortens the name so that "Abcdefghijklmn 2" is still 16 long. Names that differ only
    // in case stay distinct.
    const struct {
        std::vector<std::string> stored, loaded;
    } cases[] = {
        {{"Ann\x01", "\x1b[31mBob"}, {"Ann", "[31mBob"}},
        {{"  Cy  ", "\t"}, {"Cy", "Detective"}},
        {{"Ren\xE9", "Ren\xC3\xA9", "a\xC2\x85" "b"}, {"Ren\xC3\xA9", "Ren\xC3\xA9 2", "ab"}},
        {{"Abcdefghijklmnopqrst", "Ann", "Ann", "Ann"}, {"Abcdefghijklmnop", "Ann", "Ann 2", "Ann 3"}},
        {{"Abcdefghijklmnop", "Abcdefghijklmnop"}, {"Abcdefghijklmnop", "Abcdefghijklmn 2"}},
        {{"Ann", "ann"}, {"Ann", "ann"}},
    };
    for (const auto& c : cases) {
        {
            TestStore writer(path);
            for (const std::string& name : c.stored) writer.profiles.addProfile(name);
            writer.file.save();
        }
        TestStore reader(path);
        EXPECT_TRUE(reader.file.load());
        std::vector<std::string> names;
        for (int i = 0; i < reader.profiles.count(); ++i) names.push_back(reader.profiles.getProfile(i)->name);
        EXPECT_EQ(names, c.loaded) << c.stored.front();
        // Any change to a stored name marks the load Damaged; names read back unchanged leave it
        // Clean.
        const bool mended = c.loaded != c.stored;
        EXPECT_EQ(reader.file.getCondition(), mended ? FileSaveGame::Condition::Damaged : FileSaveGame::Condition::Clean);
    }
}

TEST_F(FilledStore, AnActiveIndexNamingNoProfileRestoresNothing) {
    for (int32_t active : {-1, 2, 99, -7}) {
        // The active index lies 8 bytes before the end; -1, 2, 99 and -7 all name neither of the
        // two profiles.
        writeChanged(bytes.size() - 8, le32(active));
        TestStore store(path);
        ProgressLog progress;
        store.profiles.setGameProgress(&progress);
        EXPECT_TRUE(store.file.load());
        EXPECT_EQ(store.profiles.activeProfile(), nullptr) << active;
        EXPECT_EQ(store.profiles.getActiveIndex(), -1);
        // No profile becomes active, so no progress is reset or restored.
        EXPECT_TRUE(progress.log.empty());
    }
}

TEST_F(FilledStore, CutAtEveryLengthOrDamagedAtEveryOffsetLoadsWithoutHarm) {
    auto loadAndCheck = [&](size_t at) {
        TestStore store(path);
        const bool loaded = store.file.load();
        // Either the load succeeds or everything stays at defaults.
        EXPECT_TRUE(loaded || store.hasDefaults()) << at;
        // The active index is either -1 or names a real profile.
        EXPECT_TRUE(store.profiles.getActiveIndex() == -1 || store.profiles.activeProfile()) << at;
    };
    for (size_t length = 0; length <= bytes.size(); ++length) {
        writeCut(length);
        loadAndCheck(length);
    }
    Mutator random(61);
    for (size_t offset = 0; offset < bytes.size(); ++offset) {
        for (int round = 0; round < 8; ++round) {
            Bytes damaged = bytes;
            // Six rounds write a random byte at the offset, and two plant a huge value there.
            if (round < 6)
                damaged[offset] = uint8_t(random.next());
            else
                random.plantHugeValueAt(damaged, offset);
            writeBytes(path, damaged);
            loadAndCheck(offset);
        }
    }
}

}  // namespace
