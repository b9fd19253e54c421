// contentcheck on the animation files and the game flow of damaged copies of
// the generated tree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tools/contentcheck/ContentCheck.h"

namespace fs = std::filesystem;

namespace {

// CV_CONTENT, when set and non-empty, names the generated tree; otherwise the tree is taken
// relative to the working directory.
std::string generatedContent() {
    const char* env = std::getenv("CV_CONTENT");
    return env && *env ? env : "../content";
}

// An unreadable file gives an empty string.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void replaceFirst(const std::string& path, const std::string& what, const std::string& with) {
    std::string text = readText(path);
    const size_t at = text.find(what);
    // The fixture must contain the text being replaced, or the damage would not happen at all.
    ASSERT_NE(at, std::string::npos) << what << " in " << path;
    text.replace(at, what.size(), with);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Six kinds of damage go into one copy, and each is expected as exactly one line of the report.
TEST(AnimationCheck, EachDamagedAnimationOrStepIsNamedOnItsOwnLine) {
    TempDir dir;
    std::error_code error;
    fs::copy(generatedContent(), dir.at("content"), fs::copy_options::recursive, error);
    ASSERT_FALSE(error);
    const std::string content = dir.at("content/");
    fs::remove(content + "images/scenegui/HintAnim/Spark.png");
    fs::remove(content + "dialogs/MessageDialogClose.xml");
    // Truncated XML, so the parse fails.
    std::ofstream(content + "images/menus/dialog/CustomDialogClose.xml", std::ios::trunc) << "<Scene><Screen";
    // Removes the first Alpha attribute from the file.
    replaceFirst(content + "images/menus/profiles/CustomDialogStart.xml", " Alpha=\"0\"", "");
    replaceFirst(content + "animations/MessageDialog/MessageDialogStart.xml", "Width=\"1024\"", "Width=\"0\"");
    // Renames a step type to one the check does not know.
    replaceFirst(content + "config/GameFlow.xml", "type=\"MgMemory\"", "type=\"MgMemoryGame\"");

    // The check is given the temp dir, so reported paths start with content/.
    std::vector<std::string> problems = ContentCheck(dir.path()).run();
    // Sorted so the comparison does not depend on the order the check visits files; the expected
    // list is already in sorted order.
    std::sort(problems.begin(), problems.end());
    const std::vector<std::string> expected = {
        "animation keyframe without Alpha: content/images/menus/profiles/CustomDialogStart.xml",
        "animation without a stage size: content/animations/MessageDialog/MessageDialogStart.xml",
        "cannot parse animation: content/images/menus/dialog/CustomDialogClose.xml",
        "missing animation image: content/images/scenegui/HintAnim/Spark.png",
        "missing animation: content/dialogs/MessageDialogClose.xml",
        "unknown step type: MgMemoryGame (content/config/GameFlow.xml)",
    };
    EXPECT_EQ(problems, expected);
}

}  // namespace
