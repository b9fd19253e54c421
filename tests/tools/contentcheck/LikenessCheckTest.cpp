// The likeness part of contentcheck on a small hand-written tree: the shipped
// description and those the flow names are read by the game's reader, and
// their pictures and labels are followed.
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "game/minigames/dressthedoll/ShippedLikenesses.h"
#include "tests/support/TempDir.h"
#include "tools/contentcheck/LikenessCheck.h"

namespace {

// Moves the process into a folder for the life of the object and moves it back afterwards.
// `entered` is true only if the current folder was recorded and the change succeeded. The
// destructor aborts if it cannot go back, so no later test runs in the wrong folder.
class InFolder {
public:
    explicit InFolder(const std::string& path) { entered = getcwd(previous, sizeof previous) && chdir(path.c_str()) == 0; }
    ~InFolder() {
        if (entered && chdir(previous) != 0) std::abort();
    }
    // The test checks this before writing anything, because every path it writes is relative to
    // the tree.
    bool entered = false;

private:
    // Holds the folder to return to; PATH_MAX bytes is the largest path getcwd is asked to fill.
    char previous[PATH_MAX] = {};
};

// Creates each parent folder before writing, with mode 0700. For "content/config/Labels.xml" it
// makes "content" and then "content/config". mkdir failures are ignored, so folders that already
// exist are fine. The file is then written in binary and truncated.
void write(const std::string& path, const std::string& text) {
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0700);
    std::ofstream(path, std::ios::binary) << text;
}

TEST(LikenessCheck, FollowsEveryDescriptionToItsPicturesAndLabels) {
    TempDir tree("cv-likenesscheck");
    InFolder inside(tree.path());
    ASSERT_TRUE(inside.entered);
    write("content/config/Labels.xml",
          "<Strings><Label TUT=\"t\"/><Label WIT=\"w\"/><Label HAT=\"h\"/><Label CAP=\"c\"/></Strings>");
    // The shipped likeness: one label it names is missing.
    write(ShippedLikenesses::files().front(),
          "<DressTheDolls tutorialLabel='TUT' witnessLabel='WIT'><Background path='content/bg.jpg'/>"
          "<Category id='hat' label='HAT'><Item id='cap' label='CAP' path='content/cap.jpg'/>"
          "<Item id='bowler' label='BOWLER' path='content/bowler.jpg'/></Category>"
          "<Winning><Condition category='hat' item='cap'/></Winning></DressTheDolls>");
    // Every other shipped likeness is sound: its one picture is followed.
    const std::vector<std::string>& shippedFiles = ShippedLikenesses::files();
    // Starts at 1 because the first shipped file was written above. Each file gets its own
    // picture, other<i>.jpg, so the report shows that each one was followed separately.
    for (size_t i = 1; i < shippedFiles.size(); ++i)
        write(shippedFiles[i], "<DressTheDolls tutorialLabel='TUT' witnessLabel='WIT'><Category id='hat' label='HAT'>"
                               "<Item id='cap' label='CAP' path='content/other" + std::to_string(i) + ".jpg'/>"
                               "</Category><Winning><Condition category='hat' item='cap'/></Winning></DressTheDolls>");
    // This file is not shipped and has no labels to check. Its condition asks for item tophat,
    // which the category lacks, so the reader refuses the whole description.
    write("content/config/minigames/dolldressing/9_9.xml",
          "<DressTheDolls><Category id='hat'><Item id='cap' path='content/cap.jpg'/></Category>"
          "<Winning><Condition category='hat' item='tophat'/></Winning></DressTheDolls>");
    // The four screens cover four cases: one names 9_9.xml, one names the first shipped file
    // again, one names no description, and one is not a doll screen. The expected list shows the
    // repeat added only once, the nameless step as "", and MgMemory skipped.
    write("content/config/GameFlow.xml",
          "<GameFlow><Screen type='MgDressTheDoll' gameDescXml='content/config/minigames/dolldressing/9_9.xml'/>"
          "<Screen type='MgDressTheDoll' gameDescXml='" + ShippedLikenesses::files().front() + "'/>"
          "<Screen type='MgDressTheDoll'/><Screen type='MgMemory' gameDescXml='content/nothing.xml'/></GameFlow>");

    std::vector<std::string> report;
    LikenessCheck::Hooks hooks;
    // Formats each problem as "what: path (detail)" and leaves out the parentheses when there is
    // no detail.
    hooks.problem = [&](const std::string& what, const std::string& path, const std::string& detail) {
        report.push_back(what + ": " + path + (detail.empty() ? "" : " (" + detail + ")"));
    };
    // Records each picture instead of decoding it, so none of the .jpg files has to exist.
    hooks.checkImage = [&](const std::string& path, const std::string& what) { report.push_back(what + " " + path); };
    hooks.counted = [] {};
    LikenessCheck check(hooks);
    check.run("content/config/GameFlow.xml", "content/config/Labels.xml");

    const std::string shipped = shippedFiles.front();
    std::vector<std::string> descriptions = shippedFiles;
    descriptions.push_back("content/config/minigames/dolldressing/9_9.xml");
    descriptions.push_back("");
    EXPECT_EQ(check.descriptions(), descriptions);
    // For the first shipped file, its pictures are reported in document order before its labels.
    // Of the labels it names, TUT, WIT, HAT and CAP exist and only BOWLER does not.
    std::vector<std::string> expected = {
        "likeness picture content/bg.jpg",
        "likeness picture content/cap.jpg",
        "likeness picture content/bowler.jpg",
        "unknown label: BOWLER (" + shipped + ")",
    };
    for (size_t i = 1; i < shippedFiles.size(); ++i)
        expected.push_back("likeness picture content/other" + std::to_string(i) + ".jpg");
    expected.push_back(
        "likeness description refused: content/config/minigames/dolldressing/9_9.xml (a condition asks for hat tophat, "
        "which is not there)");
    // A step without gameDescXml reaches the reader as an empty path, which is shown as "(none)".
    expected.push_back("likeness description refused: (none) (missing or not XML)");
    EXPECT_EQ(report, expected);
}

}  // namespace
