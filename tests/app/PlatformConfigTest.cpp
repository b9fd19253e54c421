/*
 * Tests where the game looks for player data and content, and how Config reads its settings file
 * and picks cursors. The Platform tests set environment variables through ScopedEnv and change the
 * working directory, then change it back before checking results, so a failed expectation never
 * leaves later tests in a temporary folder. The Config tests write XML into a per-test temporary
 * folder through ConfigTest::write, load it, and check which fields change and which keep their
 * earlier values. The cursor tests need CV_TEST_DATA to name the folder of test images and an
 * opened ProbeApp.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/app/Config.h"
#include "engine/app/Platform.h"
#include "tests/app/AppTestSupport.h"

namespace {

// True only when stat succeeds and the entry is a directory, so a missing path and a plain file
// both give false.
bool isDir(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Each row's expected value shows the fallback order: APPDATA if set and non-blank, else
// XDG_DATA_HOME, else HOME followed by /.local/share.
TEST(Platform, UserDataRootPrefersAppDataThenXdgThenHome) {
    const struct {
        const char* appData;
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/a/Roaming", "/x/share", "/h", "/a/Roaming"},
        {nullptr, "/x/share", "/h", "/x/share"},
        {nullptr, nullptr, "/h", "/h/.local/share"},
        // A blank variable must not send player data to the file-system root.
        {"", "", "/h", "/h/.local/share"},
    };
    for (const auto& c : cases) {
        // The three ScopedEnv objects live for one loop pass only, so each row starts from its own
        // values.
        ScopedEnv a("APPDATA", c.appData), x("XDG_DATA_HOME", c.xdg), h("HOME", c.home);
        EXPECT_EQ(Platform::userDataRoot(), c.expected);
    }
}

// The store path is the data root, the save folder and the file name, joined
// by '/' whatever separators the root itself uses.
TEST(Platform, StorePathJoinsTheDataRootTheSaveFolderAndTheFile) {
    ScopedEnv a("APPDATA", "C:\\Users\\A\\AppData\\Roaming");
    Config config;
    config.saveFolder = "G";
    config.saveFileName = "progress.sav";
    EXPECT_EQ(config.storeFolder(), "C:\\Users\\A\\AppData\\Roaming/G");
    EXPECT_EQ(config.storePath(), "C:\\Users\\A\\AppData\\Roaming/G/progress.sav");
}

TEST(Platform, MakeDirectoriesCreatesEveryLevelAndToleratesExistingOnes) {
    const std::string root = makeTempDir();
    ASSERT_FALSE(root.empty());
    // The trailing '/' is accepted, and every missing level (G, then ScreenShots) is created.
    Platform::makeDirectories(root + "/G/ScreenShots/");
    EXPECT_TRUE(isDir(root + "/G/ScreenShots"));
    Platform::makeDirectories(root + "/G/Deeper/Still");
    EXPECT_TRUE(isDir(root + "/G/Deeper/Still"));
    // A file in the way is not replaced, and nothing crashes.
    std::ofstream(root + "/file") << "x";
    // This path runs through a regular file; the call must return without replacing it, and isDir
    // staying false shows the file is still there.
    Platform::makeDirectories(root + "/file/sub");
    EXPECT_FALSE(isDir(root + "/file"));
}

TEST(Platform, ContentIsFoundInTheWorkingDirectoryWhenNotBesideTheProgram) {
    const std::string root = makeTempDir();
    ASSERT_FALSE(root.empty());
    // getcwd fails on paths longer than the buffer, and the assertion then stops the test before
    // any chdir.
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(root.c_str()), 0);
    // A content folder beside the executable is preferred, so the empty-result check can only run
    // when there is none.
    const bool besideProgram = isDir(Platform::executableDir() + "/content");
    if (!besideProgram) {
        EXPECT_EQ(Platform::findContentRoot(), "");
    }
    Platform::makeDirectories(root + "/content");
    const std::string found = Platform::findContentRoot();
    // The previous directory is restored before the expectation below, so a failure cannot strand
    // later tests in the temporary folder.
    ASSERT_EQ(chdir(previous), 0);
    EXPECT_EQ(found, besideProgram ? Platform::executableDir() : root);
}

// An installed game keeps its content under share/ beside bin/, reached by a path
// relative to the program; it wins over a content/ in the working directory.
TEST(Platform, AnInstalledCopyFindsItsOwnContentBeforeTheWorkingDirectorys) {
    const std::string root = makeTempDir();
    const std::string exeDir = Platform::executableDir();
    ASSERT_FALSE(root.empty());
    if (isDir(exeDir + "/content")) GTEST_SKIP() << "content beside the test program comes first";
    Platform::makeDirectories(root + "/share/game/content");
    Platform::makeDirectories(root + "/elsewhere/content");
    // From the program's folder up to "/", then down to the temporary prefix.
    std::string installed;
    // Adds one "../" for each '/' in exeDir. For example, "/opt/t/bin" has three slashes and gives
    // "../../../", which reaches "/"; then root without its leading '/' (say "tmp/x") and
    // "/share/game" are appended.
    for (char c : exeDir) installed += c == '/' ? "../" : "";
    installed += root.substr(1) + "/share/game";

    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir((root + "/elsewhere").c_str()), 0);
    const std::string found = Platform::findContentRoot(installed);
    const std::string withoutInstall = Platform::findContentRoot();
    // A relative install path that does not exist falls back to the working directory, the same
    // result as passing none.
    const std::string missingInstall = Platform::findContentRoot(installed + "-gone");
    ASSERT_EQ(chdir(previous), 0);
    // The result is exeDir and the relative path joined as they are, with no normalising of the
    // "../" steps.
    EXPECT_EQ(found, exeDir + "/" + installed);
    EXPECT_EQ(withoutInstall, root + "/elsewhere");
    EXPECT_EQ(missingInstall, root + "/elsewhere");
}

class ConfigTest : public ::testing::Test {
protected:
    std::string write(const std::string& xml) {
        const std::string path = dir + "/config.xml";
        std::ofstream(path) << xml;
        return path;
    }
    // Each test object gets a new folder from makeTempDir, and write overwrites config.xml in it
    // on every call.
    std::string dir = makeTempDir();
};

TEST_F(ConfigTest, ReadsEveryFieldInFileOrder) {
    Config config;
    config.load(write(R"(<Config>
  <Application>
    <ScreenResolution width="1024" height="768" bitDepth="32"/>
    <WindowCaption name="Corvane and Vosk"/>
  </Application>
  <Savegame folder="G" filename="progress.sav"/>
  <Language active="EN" labels="content/labels/EN.xml"/>
  <LogoScreens>
    <Screen type="ANIMATION" folder="content/logo/" filename="studio.xml"/>
    <Screen type="IMAGE" folder="content/logo/" filename="engine.xml"/>
  </LogoScreens>
  <MouseCursors folder="content/cursors/">
    <Cursor id="5" imageFile="quill.png"/>
    <Cursor id="7" imageFile="lens.png"/>
  </MouseCursors>
</Config>)"));
    EXPECT_EQ(config.width, 1024);
    EXPECT_EQ(config.height, 768);
    EXPECT_EQ(config.bitDepth, 32);
    EXPECT_EQ(config.windowCaption, "Corvane and Vosk");
    EXPECT_EQ(config.saveFolder, "G");
    EXPECT_EQ(config.saveFileName, "progress.sav");
    EXPECT_EQ(config.language, "EN");
    EXPECT_EQ(config.labelsFile, "content/labels/EN.xml");
    ASSERT_EQ(config.logoScreens.size(), 2u);
    EXPECT_EQ(config.logoScreens[0].type, "ANIMATION");
    EXPECT_EQ(config.logoScreens[1].fileName, "engine.xml");
    EXPECT_EQ(config.cursorFolder, "content/cursors/");
    ASSERT_EQ(config.cursors.size(), 2u);
    EXPECT_EQ(config.cursors[0].id, 5);
    EXPECT_EQ(config.cursors[1].imageFile, "lens.png");
    // Loading leaves currentCursor at -1, meaning no cursor has been chosen.
    EXPECT_EQ(config.currentCursor, -1);
}

TEST_F(ConfigTest, AbsentPartsLeaveFieldsAndBadNumbersReadAsZero) {
    Config config;
    config.saveFolder = "kept";
    // "wide" is not a number and reads as 0. The bitDepth attribute is missing, so it also reads
    // as 0, even though 32 is kept when the whole ScreenResolution element is absent.
    config.load(write(R"(<Config><Application><ScreenResolution width="wide" height="600"/></Application>
<Language/></Config>)"));
    EXPECT_EQ(config.width, 0);
    EXPECT_EQ(config.height, 600);
    EXPECT_EQ(config.bitDepth, 0);
    EXPECT_EQ(config.saveFolder, "kept");
    // An empty Language element still clears the language to "".
    EXPECT_EQ(config.language, "");
    EXPECT_TRUE(config.logoScreens.empty());
    EXPECT_TRUE(config.cursors.empty());
}

// Every application in a process reads the same file into the one Config.
TEST_F(ConfigTest, ReadingAgainReplacesTheLogosAndCursorsInsteadOfAddingThem) {
    Config config;
    const std::string both = write(R"(<Config><LogoScreens><Screen type="IMAGE" folder="l/" filename="a.xml"/></LogoScreens>
<MouseCursors folder="c/"><Cursor id="0" imageFile="p.png"/><Cursor id="1" imageFile="h.png"/></MouseCursors></Config>)");
    config.load(both);
    // Loading the same file twice gives one logo and two cursors, not two and four.
    config.load(both);
    EXPECT_EQ(config.logoScreens.size(), 1u);
    EXPECT_EQ(config.cursors.size(), 2u);

    config.load(write(R"(<Config><LogoScreens/><Savegame folder="S"/></Config>)"));
    EXPECT_TRUE(config.logoScreens.empty()) << "an empty list in the file is a list";
    EXPECT_EQ(config.cursors.size(), 2u) << "a file without cursors keeps them";
}

TEST_F(ConfigTest, WithoutAScreenResolutionTheWindowIsTheGamesOwnSize) {
    Config config;
    config.load(write(R"(<Config><Application><WindowCaption name="C"/></Application></Config>)"));
    EXPECT_EQ(config.windowCaption, "C");
    // With no ScreenResolution element, the earlier values 1024, 768 and 32 stay unchanged.
    EXPECT_EQ(config.width, 1024);
    EXPECT_EQ(config.height, 768);
    EXPECT_EQ(config.bitDepth, 32);
}

TEST_F(ConfigTest, UnreadableFilesChangeNothing) {
    // The cases are an empty file, a truncated file, bytes that are not XML, and a valid document
    // with the wrong root element.
    const std::string bad[] = {"", "<Config><Application>", "\x01\x02garbage", "<Other><Savegame folder=\"x\"/></Other>"};
    for (const std::string& text : bad) {
        Config config;
        config.saveFolder = "kept";
        config.currentCursor = 3;
        config.load(write(text));
        EXPECT_EQ(config.saveFolder, "kept");
        EXPECT_EQ(config.currentCursor, 3);
        // Default fields such as width must also survive a failed load.
        EXPECT_EQ(config.width, 1024);
    }
    Config config;
    config.load(dir + "/missing.xml");
    EXPECT_EQ(config.height, 768);
}

// Cursors are chosen by position, not id. A cursor that cannot be loaded must
// not replace the pointer the player has.
TEST_F(ConfigTest, SetCursorTakesTheNthCursorAndRefusesWhatCannotBeShown) {
    const char* data = std::getenv("CV_TEST_DATA");
    ASSERT_NE(data, nullptr);
    Config config;
    config.cursorFolder = std::string(data) + "/images/";
    config.cursors = {{5, "frame_100x60.png"}, {7, "no_such_cursor.png"}};
    // setCursor is checked first while no GameApp exists, and it must fail.
    ASSERT_EQ(GameApp::instance(), nullptr);
    EXPECT_FALSE(config.setCursor(0));

    ProbeApp app;
    ASSERT_TRUE(app.open());
    // With two cursors, -1 and 2 are out of range, and index 1 names an image that does not exist.
    // None of them may change currentCursor or the app's cursor image.
    for (int index : {-1, 2, 1}) EXPECT_FALSE(config.setCursor(index)) << index;
    EXPECT_EQ(config.currentCursor, -1);
    EXPECT_EQ(app.getCursorImage(), nullptr);

    ASSERT_TRUE(config.setCursor(0));
    EXPECT_EQ(config.currentCursor, 0);
    ASSERT_NE(app.getCursorImage(), nullptr);
    EXPECT_EQ(app.getCursorImage()->getWidth(), 100);
    // The failed switch to index 1 keeps both the index and the 100-pixel-wide image from cursor
    // 0.
    EXPECT_FALSE(config.setCursor(1));
    EXPECT_EQ(config.currentCursor, 0);
    EXPECT_EQ(app.getCursorImage()->getWidth(), 100);
}

// The software cursor hides the system pointer, and the system pointer comes
// back when the player switches or when no cursor image can be shown.
TEST_F(ConfigTest, HardwareCursorSwitchesBetweenTheSystemPointerAndTheSoftwareCursor) {
    const char* data = std::getenv("CV_TEST_DATA");
    ASSERT_NE(data, nullptr);
    Config& config = Config::instance();
    // Config::instance is shared by the whole process, so a copy is taken here and restored at the
    // end.
    const Config saved = config;
    ProbeApp app;
    ASSERT_TRUE(app.open());
    SDL_Cursor* system = SDL_GetCursor();
    ASSERT_NE(system, nullptr);

    config.cursorFolder = std::string(data) + "/images/";
    const struct {
        const char* image;
        bool hardware;
        bool software;
    } steps[] = {
        {"frame_100x60.png", false, true},
        {"frame_100x60.png", true, false},
        {"frame_100x60.png", false, true},
        {"no_such_cursor.png", true, false},
        {"no_such_cursor.png", false, false},
    };
    // The steps go software, hardware, software again. Then, with an image that cannot be loaded,
    // both settings give no software image and the original system pointer.
    for (const auto& step : steps) {
        config.cursors = {{1, step.image}};
        app.setHardwareCursor(step.hardware);
        EXPECT_EQ(app.getCursorImage() != nullptr, step.software) << step.image << step.hardware;
        EXPECT_EQ(SDL_GetCursor() == system, !step.software) << step.image << step.hardware;
    }
    // Restoring the copy keeps the cursor folder and list set here out of later tests.
    config = saved;
}

}  // namespace
