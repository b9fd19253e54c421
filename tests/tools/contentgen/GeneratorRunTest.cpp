// Runs the built generator itself: its output must not depend on the run, and a
// run must swap its tree in whole.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "tests/tools/contentgen/GeneratedTree.h"

namespace {

int runContentgen(const std::string& out) {
    const std::string command = "\"" + contentgenPath() + "\" \"" + out + "\" > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

}  // namespace

TEST(ContentGenerator, TwoRunsWriteTheSameFilesByteForByte) {
    ASSERT_EQ(::access(contentgenPath().c_str(), X_OK), 0) << "no generator at " << contentgenPath();
    ScratchDir first, second;
    // Both runs at once: the machine has two cores and music synthesis is slow.
    int secondResult = -1;
    std::thread other([&] { secondResult = runContentgen(second.path() + "/content"); });
    const int firstResult = runContentgen(first.path() + "/content");
    other.join();
    ASSERT_EQ(firstResult, 0);
    ASSERT_EQ(secondResult, 0);

    const std::vector<std::string> a = listFilesRecursively(first.path() + "/content");
    const std::vector<std::string> b = listFilesRecursively(second.path() + "/content");
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(a, b);
    for (const std::string& file : a) {
        bool okA = false, okB = false;
        const std::string bytesA = readWholeFile(first.path() + "/content/" + file, &okA);
        const std::string bytesB = readWholeFile(second.path() + "/content/" + file, &okB);
        ASSERT_TRUE(okA && okB) << file;
        EXPECT_TRUE(bytesA == bytesB) << file << " differs between runs";
    }
}

TEST(ContentGenerator, ARunReplacesTheWholeTreeAndAFailedRunSaysSo) {
    ScratchDir dir;
    const std::string out = dir.path() + "/content";
    ASSERT_EQ(runContentgen(out), 0);
    { std::ofstream(out + "/left_over.txt") << "from an older generator"; }
    ASSERT_EQ(runContentgen(out), 0);
    EXPECT_FALSE(exists(out + "/left_over.txt")) << "files of the previous tree survive a new run";
    EXPECT_TRUE(exists(out + "/config/config.xml"));
    EXPECT_FALSE(exists(out + ".partial"));
    EXPECT_FALSE(exists(out + ".previous"));

    // A target that cannot be created (its parent is a file) must fail loudly.
    { std::ofstream(dir.path() + "/plain_file") << "x"; }
    EXPECT_NE(runContentgen(dir.path() + "/plain_file/content"), 0);
    EXPECT_NE(runContentgen(""), 0);
}
