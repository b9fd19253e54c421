// The story's puzzles over a content tree whose pictures and message
// animations are cut short, and with variant numbers no table knows: they
// open, take clicks and go away without crashing.
#include <gtest/gtest.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/app/MouseEvent.h"
#include "engine/gui/ScreenBase.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/minigames/chainpieces/MgChainPieces.h"
#include "game/minigames/frame/PuzzleExits.h"
#include "game/minigames/memory/MgMemory.h"
#include "game/minigames/pathfinding/MgPathFinding2.h"
#include "game/minigames/pathfinding/MgPathfinding.h"
#include "game/minigames/potion/MgPotionMixing.h"
#include "tests/minigames/frame/PuzzleStage.h"
#include "tests/support/TempDir.h"

namespace {

// Copies every file below `from` to `to`, each cut to half its length.
void copyHalves(const std::string& from, const std::string& to) {
    // Recurses into subdirectories and skips . and .., entries that cannot be stat'ed, and a
    // source that cannot be opened. Each file keeps bytes.size() / 2 bytes; e.g. a file of 1001
    // bytes keeps 500.
    mkdir(to.c_str(), 0700);
    DIR* dir = opendir(from.c_str());
    if (!dir) return;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string source = from + "/" + name, target = to + "/" + name;
        struct stat info;
        if (stat(source.c_str(), &info) != 0) continue;
        if (S_ISDIR(info.st_mode)) {
            copyHalves(source, target);
            continue;
        }
        std::ifstream in(source, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(target, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    closedir(dir);
}

// One GL window is shared by the whole suite. Each test builds a content tree of halved minigame
// images, message animations and path config, and runs the app from inside that tree.
class DamagedPuzzleFiles : public testing::Test {
protected:
    static void SetUpTestSuite() { window = new GLTestWindow(1024, 768); }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
    }
    DamagedPuzzleFiles() {
        const char* env = std::getenv("CV_CONTENT");
        // CV_CONTENT names the real content when set and not empty; otherwise ../content is used.
        const std::string real = env && *env ? env : "../content";
        mkdir(tree.at("content").c_str(), 0700);
        mkdir(tree.at("content/images").c_str(), 0700);
        mkdir(tree.at("content/animations").c_str(), 0700);
        copyHalves(real + "/images/minigames", tree.at("content/images/minigames"));
        copyHalves(real + "/animations/MessageDialog", tree.at("content/animations/MessageDialog"));
        mkdir(tree.at("content/config").c_str(), 0700);
        mkdir(tree.at("content/config/minigames").c_str(), 0700);
        copyHalves(real + "/config/minigames/path", tree.at("content/config/minigames/path"));
        // The old working directory is saved first. entered is true only if both the save and the
        // change of directory worked, and the test asserts it.
        entered = getcwd(previous, sizeof previous) && chdir(tree.path().c_str()) == 0;
        app = std::make_unique<TestApp>();
        registerCatalogue(CatalogueName::Global, *app->getResourceManager());
        // Puzzle exits go to the recorder for this test; the destructor puts back null before the
        // app is destroyed.
        PuzzleExits::replace(&exits);
    }
    ~DamagedPuzzleFiles() override {
        while (app->topState()) app->popState();
        app->endFrame();
        PuzzleExits::replace(nullptr);
        app.reset();
        // Returning to the saved directory is required, since every later test depends on it;
        // failing to return ends the run.
        if (entered && chdir(previous) != 0) std::abort();
    }

    // Advances in 30 ms slices, so a time that is not a multiple of 30 rounds up; e.g. step(100)
    // runs four slices, 120 ms.
    void step(int ms) {
        for (; ms > 0; ms -= 30) {
            app->advance(30);
            if (GameState* s = app->topState()) s->update(30);
            app->endFrame();
        }
    }
    // Sends a move, a press with the left button, then a release with no buttons, each to whatever
    // state is on top at that moment.
    void click(int x, int y) {
        app->mouse = Point(x, y);
        for (int type : {int(MouseEvent::Moved), int(MouseEvent::Pressed), int(MouseEvent::Released)}) {
            MouseEvent e;
            e.type = type;
            e.x = x;
            e.y = y;
            e.buttons = type == MouseEvent::Pressed ? uint32_t(MouseEvent::Left) : 0u;
            if (GameState* s = app->topState()) s->handleEvent(e);
        }
    }
    // Opens the puzzle, clicks over the whole screen for a while, then clears the stack.
    void playBlindly(GameState* puzzle) {
        app->launchState(puzzle);
        step(1500);
        // Nine rows of ten points, 90 clicks in all, each followed by 60 ms of frames.
        for (int y = 10; y < 768; y += 90)
            for (int x = 10; x < 1024; x += 110) {
                click(x, y);
                step(60);
            }
        step(3000);
        // After all the clicks some state must still be shown.
        EXPECT_NE(app->topState(), nullptr) << "something is still shown";
        while (app->topState()) app->popState();
        app->endFrame();
    }

    inline static GLTestWindow* window = nullptr;
    TempDir tree{"cv-damaged-puzzles"};
    char previous[PATH_MAX] = {};
    bool entered = false;
    std::unique_ptr<TestApp> app;
    RecordingExits exits;
};

TEST_F(DamagedPuzzleFiles, PuzzlesWithCutPicturesOrUnknownVariantsNeverCrash) {
    ASSERT_TRUE(window->isOpen());
    ASSERT_TRUE(entered);
    // The list covers a negative number, small numbers and 1 << 30, so both known and unknown
    // variants are tried.
    for (int variant : {-1, 0, 1, 2, 3, 1 << 30}) {
        SCOPED_TRACE(variant);
        playBlindly(new MgMemory(variant, false, false));
        playBlindly(new MgPotionMixing(variant, false, false));
        playBlindly(new MgChainPieces(variant, false, false));
        // The route puzzles' town map is cut short too: no board, but the frame still works.
        playBlindly(new MgPathfinding(variant, false, false));
        playBlindly(new MgPathFinding2(variant, false, false));
    }
}

}  // namespace
