/*
 * Runs the game's start-up path, openSettingsStore under APPDATA, against store files that are
 * damaged in several ways. The file may be cut short, have one byte flipped, or be an empty file,
 * a folder or a read-only copy. The fixture writes a clean store with two profiles and records
 * each profile's encoded record, so sizeFieldOf and recordEndOf can tell which bytes frame which
 * record. Each test checks that profiles the damage did not touch come back. It also checks that
 * the first save after a damaged start keeps the damaged bytes under a .damaged name beside the
 * store.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "engine/app/Config.h"
#include "engine/app/SettingsStore.h"
#include "tests/save/StoreTestSupport.h"
#include "tests/support/Mutator.h"
#include "tests/support/TempDir.h"

namespace {

// The game's start-up on a save folder of its own: APPDATA/Saves/progress.sav.
class StoreStart : public ::testing::Test {
protected:
    void SetUp() override {
        // Config is copied so TearDown can restore it; the folder and file names set here make the
        // store path APPDATA/Saves/progress.sav.
        saved = Config::instance();
        Config::instance().saveFolder = "Saves";
        Config::instance().saveFileName = "progress.sav";
        setenv("APPDATA", dir.path().c_str(), 1);
        ::mkdir(folder.c_str(), 0755);
        TestStore store(path);
        store.sound() = 10;
        store.music() = 20;
        store.fullScreen() = 0;
        store.profiles.addProfile("Ann")->stepStates = {{1, 2, 3}};
        store.profiles.addProfile("Bob")->hintCount = 3;
        store.profiles.selectProfile(1);
        store.file.save();
        // original and records must come from the same save, so that offsets worked out from
        // records line up with original.
        original = readBytes(path);
        for (int i = 0; i < store.profiles.count(); ++i) records.push_back(store.profiles.getProfile(i)->encode());
    }
    void TearDown() override {
        unsetenv("APPDATA");
        // Both steps undo SetUp, so later tests see neither this APPDATA nor these Config values.
        Config::instance() = saved;
    }

    struct Started {
        PlayerProfiles profiles;
        std::unique_ptr<FileSaveGame> store;
        int sound() { return findEntry<int>(*store, "SOUND_VOLUME")->value; }
    };
    std::unique_ptr<Started> start() {
        auto s = std::make_unique<Started>();
        // Each call opens a fresh store, so a second start() reads whatever the previous save
        // wrote.
        s->store = openSettingsStore("OMSG_CV001", s->profiles);
        return s;
    }
    // Where profile `i`'s size field starts and its record ends in `original`.
    size_t sizeFieldOf(size_t i) const {
        // The first size field starts at byte 24, after the header and the 4-byte profile count at
        // 20. Each earlier record adds its 4-byte size and its own bytes, so i = 1 gives 24 + 4 +
        // records[0].size().
        size_t at = 24;
        for (size_t j = 0; j < i; ++j) at += 4 + records[j].size();
        return at;
    }
    size_t recordEndOf(size_t i) const { return sizeFieldOf(i) + 4 + records[i].size(); }
    bool hasRecord(const PlayerProfiles& profiles, const Bytes& record) const {
        for (int i = 0; i < profiles.count(); ++i)
            if (profiles.getProfile(i)->encode() == record) return true;
        return false;
    }
    void removeKeptCopies() {
        for (int n = 1; n <= 3; ++n) std::remove(keptCopy(n).c_str());
    }
    // Copy 1 is path.damaged; later copies are path.damaged.2 and path.damaged.3.
    std::string keptCopy(int n) const { return path + ".damaged" + (n > 1 ? "." + std::to_string(n) : ""); }
    bool exists(const std::string& p) const { return ::access(p.c_str(), F_OK) == 0; }

    // Thousands of starts, each syncing its files: memory-backed when there is such storage.
    std::unique_ptr<TempDir> dirOwned = TempDir::inMemory("cv-damage");
    // dirOwned is declared first and so is built first; dir, folder and path all depend on it, so
    // this member order must stay.
    TempDir& dir = *dirOwned;
    std::string folder = dir.at("Saves");
    std::string path = folder + "/progress.sav";
    Config saved;
    Bytes original;
    std::vector<Bytes> records;
};

// Every profile whose record lies wholly before the cut is there; the first
// save keeps the cut file beside the store, and the new store holds them all.
TEST_F(StoreStart, CutAtEveryLengthKeepsEveryWholeProfileAndTheOriginalBytes) {
    // Each damaged start writes its log line; the test reads none of them.
    testing::internal::CaptureStderr();
    for (size_t length = 0; length <= original.size(); ++length) {
        // Lengths run from 0 to the full file; neither end counts as damage, so no kept copy is
        // expected at either.
        const Bytes cut(original.begin(), original.begin() + long(length));
        writeBytes(path, cut);
        removeKeptCopies();
        auto started = start();
        for (size_t i = 0; i < records.size(); ++i)
            if (recordEndOf(i) <= length) {
                EXPECT_TRUE(hasRecord(started->profiles, records[i])) << length << " lost " << i;
            }
        const int loaded = started->profiles.count();
        started->store->save();
        if (length == 0 || length == original.size()) {
            EXPECT_FALSE(exists(keptCopy(1))) << length << ": nothing to keep";
        } else {
            EXPECT_EQ(readBytes(keptCopy(1)), cut) << length;
        }
        // A second start reads the newly written store and must find the same number of profiles.
        EXPECT_EQ(start()->profiles.count(), loaded) << length << ": the new store holds what was read";
    }
    testing::internal::GetCapturedStderr();
}

TEST_F(StoreStart, AFlippedByteLosesNoProfileItDidNotTouchAndKeepsTheOriginal) {
    Mutator random(Mutator::seed(24));
    int damagedStarts = 0;
    testing::internal::CaptureStderr();
    for (int round = 0; round < Mutator::iterations(1000); ++round) {
        const size_t at = random.below(uint32_t(original.size()));
        Bytes flipped = original;
        // XOR with a value from 1 to 255 always changes the byte, so every round is real damage.
        flipped[at] ^= uint8_t(1 + random.below(255));
        writeBytes(path, flipped);
        removeKeptCopies();
        auto started = start();
        // The header, the count and a record's own bytes or an earlier record's
        // size decide whether a record can be found; nothing else may lose it.
        const bool framing = at < 14 || (at >= 20 && at < 24);
        for (size_t i = 0; i < records.size(); ++i) {
            bool touched = framing || (at >= sizeFieldOf(i) && at < recordEndOf(i));
            // A flip in any earlier record's size field also counts as touching record i, since it
            // decides where record i is looked for.
            for (size_t j = 0; j < i; ++j) touched = touched || (at >= sizeFieldOf(j) && at < sizeFieldOf(j) + 4);
            if (!touched) {
                EXPECT_TRUE(hasRecord(started->profiles, records[i])) << "offset " << at << " lost " << i;
            }
        }
        // No two loaded profiles may share a name, however the bytes were damaged.
        for (int i = 0; i < started->profiles.count(); ++i)
            for (int j = 0; j < i; ++j)
                EXPECT_NE(started->profiles.getProfile(i)->name, started->profiles.getProfile(j)->name) << at;
        // A clean load keeps no copy, so only damaged starts are saved and checked.
        if (started->store->getCondition() == FileSaveGame::Condition::Clean) continue;
        ++damagedStarts;
        started->store->save();
        EXPECT_EQ(readBytes(keptCopy(1)), flipped) << "offset " << at;
    }
    testing::internal::GetCapturedStderr();
    // More than 100 rounds must reach the damaged path for the copy check to carry weight.
    EXPECT_GT(damagedStarts, 100);
}

// The other ways a store can be wrong: the game starts with what it can, and
// writes over nothing it could not read or may not write.
TEST_F(StoreStart, EmptyFolderInPlaceReadOnlyAndMissingFolderStartWithoutLoss) {
    enum Case { ZeroLength, FolderInPlace, ReadOnlyFile, FolderCannotBeMade };
    const struct {
        Case kind;
        int profiles;
        FileSaveGame::Problem problem;
    } cases[] = {
        {ZeroLength, 0, FileSaveGame::Problem::None},
        {FolderInPlace, 0, FileSaveGame::Problem::CannotWrite},
        {ReadOnlyFile, 2, FileSaveGame::Problem::CannotWrite},
        {FolderCannotBeMade, 0, FileSaveGame::Problem::CannotWrite},
    };
    // Each case gets its own root and APPDATA, so the fixture's store is not involved.
    for (const auto& c : cases) {
        TempDir root("cv-damage-case");
        setenv("APPDATA", root.path().c_str(), 1);
        const std::string here = root.at("Saves/progress.sav");
        ::mkdir(root.at("Saves").c_str(), 0755);
        if (c.kind == ZeroLength) writeBytes(here, {});
        if (c.kind == FolderInPlace) ::mkdir(here.c_str(), 0755);
        if (c.kind == ReadOnlyFile) {
            writeBytes(here, original);
            ::chmod(here.c_str(), 0444);
        }
        if (c.kind == FolderCannotBeMade) {
            writeBytes(root.at("file"), text("x"));
            // APPDATA now names a regular file, so the Saves folder cannot be made beneath it.
            setenv("APPDATA", root.at("file").c_str(), 1);
        }
        auto started = start();
        EXPECT_EQ(started->profiles.count(), c.profiles) << c.kind;
        started->profiles.addProfile("New");
        started->store->save();
        // There are two saves, yet the problem must be reported only once.
        started->store->save();
        EXPECT_EQ(started->store->takeNewProblem(), c.problem) << c.kind;
        EXPECT_EQ(started->store->takeNewProblem(), FileSaveGame::Problem::None) << c.kind << ": told once";
        // Progress is kept exactly when no problem was reported.
        EXPECT_EQ(started->store->keepsProgress(), c.problem == FileSaveGame::Problem::None) << c.kind;
        struct stat info;
        if (c.kind == FolderInPlace) {
            EXPECT_TRUE(::stat(here.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
        }
        if (c.kind == ReadOnlyFile) {
            EXPECT_EQ(readBytes(here), original) << "a read-only store is not written over";
            ASSERT_EQ(::stat(here.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, 0444u);
        }
        if (c.kind == ZeroLength) {
            // After the empty file is written anew, only the profile New added above is expected.
            EXPECT_EQ(start()->profiles.count(), 1) << "the empty store is written anew";
        }
        ::chmod(here.c_str(), 0644);
    }
}

TEST_F(StoreStart, ASecondDamagedStartNeverWritesOverTheFirstCopy) {
    const Bytes first(original.begin(), original.end() - 3), second(original.begin(), original.end() - 5);
    // Copies are cleared once, before the loop, so the second damaged start finds copy 1 already
    // there.
    removeKeptCopies();
    for (const Bytes* damaged : {&first, &second}) {
        writeBytes(path, *damaged);
        testing::internal::CaptureStderr();
        start()->store->save();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("progress.sav is damaged"), std::string::npos) << log;
        // The first damaged file goes to copy 1 and the second to copy 2, so the first copy is
        // never written over.
        EXPECT_NE(log.find("kept as " + keptCopy(damaged == &first ? 1 : 2)), std::string::npos) << log;
    }
    EXPECT_EQ(readBytes(keptCopy(1)), first);
    EXPECT_EQ(readBytes(keptCopy(2)), second);
}

}  // namespace
