#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/save/PosixStoreFiles.h"
#include "tests/save/StoreTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

// The real file system, with chosen operations failing as permissions, a
// read-only folder or a full disk make them fail for a player; tests run as
// root, whom permissions do not stop.
class FailingFiles final : public StoreFiles {
public:
    int readAll(const std::string& path, size_t limit, std::vector<uint8_t>& bytes) override {
        return readError ? readError : real.readAll(path, limit, bytes);
    }
    bool isWriteProtected(const std::string& path) override { return real.isWriteProtected(path); }
    int replace(const std::string& path, const std::vector<uint8_t>& bytes) override {
        ++replaces;
        return replaceError ? replaceError : real.replace(path, bytes);
    }
    int keepAs(const std::string& path, const std::string& keptName) override {
        return keepError ? keepError : real.keepAs(path, keptName);
    }
    bool exists(const std::string& path) override { return real.exists(path); }

    PosixStoreFiles real;
    int readError = 0, replaceError = 0, keepError = 0;
    int replaces = 0;
};

struct SeamStore {
    SeamStore(const std::string& path, FailingFiles& files) : file(path, "OMSG_CV001", files) {
        declareStoreEntries(file, profiles);
    }
    PlayerProfiles profiles;
    FileSaveGame file;
};

class StoreAccess : public ::testing::Test {
protected:
    void SetUp() override {
        TestStore store(path);
        store.profiles.addProfile("Ann");
        store.file.save();
        original = readBytes(path);
    }
    mode_t modeOf(const std::string& p) {
        struct stat info;
        return ::stat(p.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
    }

    TempDir dir{"cv-access"};
    std::string path = dir.at("progress.sav");
    Bytes original;
};

// A store that is there but cannot be read is never replaced by the defaults:
// play goes on with them in memory and the player is told once.
TEST_F(StoreAccess, AStoreThatCannotBeReadIsLeftByteForByte) {
    for (int error : {EACCES, EIO, EPERM}) {
        FailingFiles files;
        files.readError = error;
        SeamStore store(path, files);
        EXPECT_FALSE(store.file.load()) << error;
        EXPECT_EQ(store.file.getCondition(), FileSaveGame::Condition::Unreadable);
        EXPECT_EQ(store.profiles.count(), 0);
        store.profiles.addProfile("Bob");
        store.file.save();
        EXPECT_EQ(files.replaces, 0) << error;
        EXPECT_EQ(readBytes(path), original) << error;
        EXPECT_EQ(store.file.takeNewProblem(), FileSaveGame::Problem::CannotRead);
        EXPECT_EQ(store.file.takeNewProblem(), FileSaveGame::Problem::None);
    }
}

// The same without the seam: a link that leads nowhere readable, and (for a
// user whom permissions stop) a file of mode 000.
TEST_F(StoreAccess, ALinkLoopOrAFileWithoutPermissionsIsLeftAsItIs) {
    const std::string loop = dir.at("loop.sav");
    ASSERT_EQ(::symlink("loop.sav", loop.c_str()), 0);
    TestStore looped(loop);
    EXPECT_FALSE(looped.file.load());
    looped.file.save();
    char target[64] = {};
    EXPECT_EQ(::readlink(loop.c_str(), target, sizeof target - 1), 8) << "the link was replaced";

    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    TestStore locked(path);
    const bool readable = locked.file.load();
    locked.file.save();
    EXPECT_EQ(modeOf(path), 0u);
    ::chmod(path.c_str(), 0600);
    EXPECT_EQ(readBytes(path), original) << "a store of mode 000 is never written over";
    if (geteuid() == 0) {
        // Root reads it: the profiles come, and the missing write bits still keep it as it is.
        EXPECT_TRUE(readable);
        EXPECT_EQ(locked.profiles.count(), 1);
    } else {
        EXPECT_FALSE(readable);
        EXPECT_EQ(locked.file.takeNewProblem(), FileSaveGame::Problem::CannotRead);
    }
}

// A save keeps the mode the player gave the store; a store the player made
// read-only is not written over, and the player is told.
TEST_F(StoreAccess, TheModeIsKeptAndAReadOnlyStoreIsNotWrittenOver) {
    for (mode_t mode : {0600, 0640, 0664, 0444, 0400}) {
        writeBytes(path, original);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        TestStore store(path);
        ASSERT_TRUE(store.file.load());
        store.profiles.addProfile("Bob");
        store.file.save();
        EXPECT_EQ(modeOf(path), mode) << std::oct << mode;
        const bool readOnly = (mode & 0222) == 0;
        EXPECT_EQ(readBytes(path) == original, readOnly) << std::oct << mode;
        EXPECT_EQ(store.file.takeNewProblem(),
                  readOnly ? FileSaveGame::Problem::CannotWrite : FileSaveGame::Problem::None)
            << std::oct << mode;
        ::chmod(path.c_str(), 0644);
    }
}

// A folder that takes no new files, a full disk, or a damaged store that
// cannot be kept beside itself: the store on disk stays, and the player is
// told once, however often the game saves.
TEST_F(StoreAccess, AFailedSaveIsToldOnceAndLeavesTheStoreAsItWas) {
    const struct {
        int replaceError, keepError;
        bool damaged;
    } cases[] = {{EACCES, 0, false}, {EROFS, 0, false}, {ENOSPC, 0, false}, {0, EACCES, true}};
    for (const auto& c : cases) {
        const Bytes stored = c.damaged ? Bytes(original.begin(), original.end() - 2) : original;
        writeBytes(path, stored);
        FailingFiles files;
        files.replaceError = c.replaceError;
        files.keepError = c.keepError;
        SeamStore store(path, files);
        testing::internal::CaptureStderr();
        store.file.load();
        for (int i = 0; i < 3; ++i) store.file.save();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(readBytes(path), stored);
        EXPECT_FALSE(store.file.keepsProgress());
        EXPECT_EQ(store.file.takeNewProblem(), FileSaveGame::Problem::CannotWrite) << c.replaceError;
        EXPECT_EQ(store.file.takeNewProblem(), FileSaveGame::Problem::None);
        EXPECT_NE(log.find("progress will not be kept"), std::string::npos) << log;
        EXPECT_EQ(log.find("progress will not be kept"), log.rfind("progress will not be kept")) << "logged once";
        if (c.damaged) {
            EXPECT_EQ(files.replaces, 0) << "a damaged store that cannot be kept is not written over";
        }
    }
}

}  // namespace
