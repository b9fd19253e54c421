// contentcheck against the generated tree, damaged copies of it and a packed copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tools/contentcheck/ContentCheck.h"

namespace fs = std::filesystem;

namespace {

// CV_CONTENT, when set and non-empty, overrides the default tree relative to the working
// directory.
std::string generatedContent() {
    const char* env = std::getenv("CV_CONTENT");
    return env && *env ? env : "../content";
}

// A private copy of the generated tree as <dir>/content.
bool copyTree(const TempDir& dir) {
    // Any copy error makes this false, so a test asserting it stops before damaging a partial
    // tree.
    std::error_code error;
    fs::copy(generatedContent(), dir.at("content"), fs::copy_options::recursive, error);
    return !error;
}

// One line per problem, for failure messages.
std::string join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(ContentCheck, TheGeneratedTreeSatisfiesEveryReference) {
    const std::string content = generatedContent();
    // The check takes the folder above content, which is why problems name paths starting with
    // content/.
    ContentCheck check(fs::path(content).parent_path().string());
    const std::vector<std::string> problems = check.run();
    EXPECT_TRUE(problems.empty()) << join(problems);
    // An empty report would also pass if the check looked at nothing, so the number of references
    // checked must be large too.
    EXPECT_GT(check.referencesChecked(), 1000u);
}

TEST(ContentCheck, ARemovedFileIsReportedByNameAndNothingElse) {
    TempDir dir;
    ASSERT_TRUE(copyTree(dir));
    // A texture removed from the copied tree must produce exactly one line, with no knock-on
    // reports.
    fs::remove(dir.at("content/images/minigames/4_2_musicbox/Cyl2Strip.jpg"));
    const std::vector<std::string> problems = ContentCheck(dir.path()).run();
    ASSERT_EQ(problems.size(), 1u) << join(problems);
    EXPECT_EQ(problems[0], "missing texture: content/images/minigames/4_2_musicbox/Cyl2Strip.jpg");
}

TEST(ContentCheck, EveryKindOfDamageIsNamedOnItsOwnLine) {
    TempDir dir;
    ASSERT_TRUE(copyTree(dir));
    struct Damage {
        const char* file;  // under content/
        const char* bytes;  // written over it; null removes it
        const char* expected;
    };
    const Damage damages[] = {
        {"fonts/Vosk_0.png", nullptr, "missing font page: content/fonts/Vosk_0.png"},
        {"fonts/Items.fnt", "<font><pages>", "cannot parse font: content/fonts/Items.fnt"},
        {"images/intro/Logo.jpg", "not a picture", "cannot decode texture: content/images/intro/Logo.jpg"},
        {"images/menus/DefBtnO_.JPG", "not a picture", "cannot decode alpha companion: content/images/menus/DefBtnO_.JPG"},
        {"music/CV_Scene_03.ogg", "RIFF....", "cannot parse music: content/music/CV_Scene_03.ogg (no OggS header)"},
        {"sfx/button_hover.wav", nullptr, "missing sound: content/sfx/button_hover.wav"},
        {"sfx/scene_end.wav", nullptr, "missing sound: content/sfx/scene_end.wav"},
        {"config/scene/music.xml", "<SceneMusic", "cannot parse XML: content/config/scene/music.xml"},
        {"images/cursors/hand.png", nullptr, "missing cursor: content/images/cursors/hand.png"},
        {"icon/CVIcon.bmp", nullptr, "missing file: content/icon/CVIcon.bmp"},
    };
    // Each entry either overwrites its file with bytes that cannot be read as that kind of file,
    // or removes the file when bytes is null.
    for (const Damage& d : damages) {
        if (d.bytes) std::ofstream(dir.at(std::string("content/") + d.file), std::ios::binary | std::ios::trunc) << d.bytes;
        else fs::remove(dir.at(std::string("content/") + d.file));
    }
    // A label and a sound name the game asks for, gone from their catalogues.
    const std::string labels = dir.at("content/config/Labels_EN.xml");
    std::ifstream in(labels);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // Twelve characters is the length of MSG_MG_SKIP=, so only the name changes. The report names
    // the old label the game still asks for.
    text.replace(text.find("MSG_MG_SKIP="), 12, "MSG_MG_SKIX=");
    std::ofstream(labels, std::ios::trunc) << text;
    const std::string sfx = dir.at("content/config/sfx.xml");
    std::ifstream sin(sfx);
    std::string sounds((std::istreambuf_iterator<char>(sin)), std::istreambuf_iterator<char>());
    sin.close();
    // Fifteen characters covers the quoted MG_MEMORY_HIT, so the catalogue loses that sound name.
    sounds.replace(sounds.find("\"MG_MEMORY_HIT\""), 15, "\"MG_MEMORY_HIX\"");
    std::ofstream(sfx, std::ios::trunc) << sounds;

    // The check runs once over all the damages together.
    const std::vector<std::string> problems = ContentCheck(dir.path()).run();
    for (const Damage& d : damages)
        EXPECT_NE(std::find(problems.begin(), problems.end(), d.expected), problems.end()) << d.expected << "\n" << join(problems);
    for (const char* line : {"unknown label: MSG_MG_SKIP (content/config/Labels_EN.xml)",
                             "unknown sound: MG_MEMORY_HIT (content/config/sfx.xml)"})
        EXPECT_NE(std::find(problems.begin(), problems.end(), line), problems.end()) << line << "\n" << join(problems);
    // Exactly one line per damage plus the label and the sound, so no damage may be reported twice
    // or cause other reports.
    EXPECT_EQ(problems.size(), std::size(damages) + 2) << join(problems);
}

TEST(ContentCheck, AFontPageOutsideTheTreeIsMissingAsItIsForTheGame) {
    TempDir dir;
    ASSERT_TRUE(copyTree(dir));
    // The page climbs out of the tree to a real picture the game would never reach.
    fs::copy_file(dir.at("content/fonts/Vosk_0.png"), dir.at("outside.png"));
    const std::string fnt = dir.at("content/fonts/Vosk.fnt");
    std::ifstream in(fnt);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // Ten .. steps reach the root from content/fonts, and then the absolute path of the copy leads
    // to a real file. The check must still call the page missing.
    const std::string climb = "../../../../../../../../../.." + dir.at("outside.png");
    // Twelve characters is the quoted Vosk_0.png.
    text.replace(text.find("\"Vosk_0.png\""), 12, "\"" + climb + "\"");
    std::ofstream(fnt, std::ios::trunc) << text;
    const std::vector<std::string> problems = ContentCheck(dir.path()).run();
    ASSERT_EQ(problems.size(), 1u) << join(problems);
    EXPECT_EQ(problems[0], "missing font page: content/fonts/" + climb);
}

// The game passes over a step it cannot show, so that part of the story would
// be lost: each such step is reported, a documented puzzle the game does not
// have yet included.
TEST(ContentCheck, StoryStepsTheGameCannotShowAreRefused) {
    TempDir dir;
    ASSERT_TRUE(copyTree(dir));
    const std::string flow = dir.at("content/config/GameFlow.xml");
    std::ifstream in(flow);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // Eleven characters is the closing tag. Four steps go before it, and the expected report lists
    // them in file order, without sorting.
    text.replace(text.find("</GameFlow>"), 11,
                 "<Screen type=\"MgDoorlock\"/><Screen type=\"Cutscene\"/><Screen fileName=\"x\"/>"
                 "<Screen type=\"MgMemory\" gameType=\"2\"/></GameFlow>");
    std::ofstream(flow, std::ios::trunc) << text;
    // The MgMemory step with gameType 2 is absent from the expected lines, and a step without a
    // type is reported as (none).
    const std::vector<std::string> problems = ContentCheck(dir.path()).run();
    const std::vector<std::string> expected = {
        "unknown step type: MgDoorlock (content/config/GameFlow.xml)",
        "unknown step type: Cutscene (content/config/GameFlow.xml)",
        "unknown step type: (none) (content/config/GameFlow.xml)",
    };
    EXPECT_EQ(problems, expected) << join(problems);
}

TEST(ContentCheck, APackedAndScrambledTreeReadsLikeThePlainOne) {
    TempDir dir;
    ASSERT_TRUE(copyTree(dir));
    // The packer is looked for at tools/contentpack under the folder that holds the generated
    // tree.
    const std::string packer = fs::path(generatedContent()).parent_path().string() + "/tools/contentpack/contentpack";
    ASSERT_TRUE(fs::exists(packer)) << packer;
    // Packs four subtrees with key 0x5A and discards the packer's output; a nonzero exit fails the
    // test.
    const std::string command = "\"" + packer + "\" \"" + dir.at("content") + "\" 0x5A images/menus fonts config sfx > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The packed folder is gone and its zip stands in its place, so the check must read through
    // the archive.
    ASSERT_FALSE(fs::exists(dir.at("content/images/menus")));
    ASSERT_TRUE(fs::exists(dir.at("content/images/menus.zip")));
    const std::vector<std::string> problems = ContentCheck(dir.path()).run();
    EXPECT_TRUE(problems.empty()) << join(problems);

    // A member missing from an archive is missing all the same.
    fs::remove(dir.at("content/fonts.zip"));
    // Removing a whole archive must produce problems; their exact lines are not checked.
    EXPECT_FALSE(ContentCheck(dir.path()).run().empty());
}

}  // namespace
