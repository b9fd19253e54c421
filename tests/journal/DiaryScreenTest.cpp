// The diary's spreads from its files, without a window: which pages each kind
// shows, the hand-over from the plain diary to Vosk's pages, and files that
// are short or missing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/TextLabelEx.h"
#include "engine/gui/WidgetListeners.h"
#include "game/flow/GameFlow.h"
#include "game/journal/DiaryScreen.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestApp.h"

namespace {

// A content folder of the test's own, made the working folder while it lives.
class DiaryFiles final {
public:
    // Makes content/messages inside the temporary folder and then moves into that folder. Diary
    // files written as "content/messages/…" are then where the screens under test look for them.
    DiaryFiles() {
        ::mkdir(dir.at("content").c_str(), 0755);
        ::mkdir(dir.at("content/messages").c_str(), 0755);
        // If the current folder cannot be read, previous stays empty and the destructor does not
        // try to go back.
        if (!getcwd(previous, sizeof previous)) previous[0] = '\0';
        if (chdir(dir.path().c_str()) != 0) ADD_FAILURE() << "cannot enter " << dir.path();
    }
    ~DiaryFiles() {
        // The destructor body runs before the TempDir member is destroyed, so the working folder
        // is left before that member is torn down.
        if (previous[0] && chdir(previous) != 0) ADD_FAILURE() << "cannot return to " << previous;
    }
    // One entry per text, each its own page.
    void write(const char* file, const std::vector<std::string>& pages) const {
        // For example, {"a","b"} becomes <Journal><Entry value="a"/><Entry value="b"/></Journal>.
        // The pages go into the attribute exactly as given.
        std::string xml = "<Journal>";
        for (const std::string& p : pages) xml += "<Entry value=\"" + p + "\"/>";
        std::ofstream(dir.at(file), std::ios::binary) << xml + "</Journal>";
    }

private:
    TempDir dir{"cv-diary"};
    char previous[PATH_MAX] = {};
};

// A do-nothing state placed under the diary, so closing the diary has something to return to.
class PlainScreen final : public ScreenBase {
public:
    PlainScreen() : ScreenBase("UNDER") {}

protected:
    void loadResources() override {}
    void createWidgets() override {}
};

// Steps in 20 ms frames, so 600 ms is 30 frames. Each frame updates only the active states,
// walking a copy of the state list taken at the start of that frame.
void frames(TestApp& app, int ms) {
    for (int t = 0; t < ms; t += 20) {
        app.advance(20);
        const std::vector<GameState*> states = app.getStates();
        for (GameState* s : states)
            if (s->isActive()) s->update(20);
        app.endFrame();
    }
}

// Null when no state is left, or when the top state is not a diary.
DiaryScreen* topDiary(TestApp& app) { return app.getStates().empty() ? nullptr : dynamic_cast<DiaryScreen*>(app.topState()); }

// Presses OK once the diary is up and lets its fade-out run.
void pressOk(TestApp& app, DiaryScreen* diary) {
    // The wait before the click lets the diary come up. The wait after lets its fade-out finish,
    // so the state list can be checked afterwards.
    frames(app, 600);
    diary->buttonEvent(0, ButtonClicked);
    frames(app, 600);
}

}  // namespace

TEST(DiaryScreen, EachKindShowsItsPagesAndThePlainDiaryHandsOverToVosksOwn) {
    DiaryFiles files;
    files.write("content/messages/Diary.xml", {"station one", "station two", "vosk three", "vosk four", "five"});
    files.write("content/messages/DiarySchematic.xml", {"map", "hours"});
    struct Shown {
        int kind;
        const char* left;
        const char* right;
    };
    // Each kind gets a fresh app. Kinds 0 and 7 both expect the first two Diary.xml entries, kind
    // 1 the third and fourth, and kind 2 the schematic's pages.
    for (const Shown& s : {Shown{0, "station one", "station two"}, Shown{1, "vosk three", "vosk four"},
                           Shown{2, "map", "hours"}, Shown{7, "station one", "station two"}}) {
        TestApp app;
        app.launchState(new PlainScreen());
        auto* diary = new DiaryScreen(s.kind);
        app.launchState(diary);
        ASSERT_NE(diary->getLeftPageLabel(), nullptr);
        EXPECT_EQ(diary->getLeftPageLabel()->getText(), s.left) << "kind " << s.kind;
        EXPECT_EQ(diary->getRightPageLabel()->getText(), s.right) << "kind " << s.kind;
    }

    TestApp app;
    app.launchState(new PlainScreen());
    auto* plain = new DiaryScreen(DiaryScreen::Plain);
    app.launchState(plain);
    pressOk(app, plain);
    DiaryScreen* vosk = topDiary(app);
    ASSERT_NE(vosk, nullptr) << "OK on the plain diary must bring Vosk's pages";
    EXPECT_EQ(vosk->getKind(), DiaryScreen::Vosk);
    EXPECT_EQ(vosk->getLeftPageLabel()->getText(), "vosk three");
    // After OK, the stack holds the plain screen and Vosk's diary, not three states.
    EXPECT_EQ(app.getStates().size(), 2u) << "the plain diary is replaced, not stacked";
    pressOk(app, vosk);
    ASSERT_EQ(app.getStates().size(), 1u);
    EXPECT_EQ(app.topState()->isActive(), true) << "the screen underneath carries on";
}

TEST(DiaryScreen, ShortOrMissingFilesShowBlankPagesAndOkStillCloses) {
    DiaryFiles files;
    files.write("content/messages/DiarySchematic.xml", {"only page"});
    struct Case {
        const char* what;
        int kind;
        const char* left;
    };
    // No Diary.xml at all; the schematic has a single page.
    for (const Case& c : {Case{"single page", DiaryScreen::Schematic, "only page"},
                          Case{"missing file", DiaryScreen::Vosk, ""}}) {
        TestApp app;
        app.launchState(new PlainScreen());
        auto* diary = new DiaryScreen(c.kind);
        app.launchState(diary);
        EXPECT_EQ(diary->getLeftPageLabel()->getText(), c.left) << c.what;
        EXPECT_EQ(diary->getRightPageLabel()->getText(), "") << c.what;
        pressOk(app, diary);
        EXPECT_EQ(app.getStates().size(), 1u) << c.what << ": OK must still close the diary";
    }
}

TEST(DiaryScreen, AsTheStorysOwnStepItMovesTheStoryOnInsteadOfLeavingAnEmptyWindow) {
    DiaryFiles files;
    files.write("content/messages/DiarySchematic.xml", {"map"});
    GameFlow& flow = GameFlow::instance();
    int made = 0;
    flow.registerStepType("mainmenu", [&made](const StepAttributes&) {
        ++made;
        return std::unique_ptr<GameState>(new PlainScreen());
    });
    // The diary is launched with nothing under it. The counting factory for "mainmenu" is replaced
    // by an empty StepFactory before startNewGame, and made is read only after that.
    TestApp app;
    auto* diary = new DiaryScreen(DiaryScreen::Schematic);
    app.launchState(diary);
    pressOk(app, diary);
    flow.registerStepType("mainmenu", StepFactory());
    flow.startNewGame();
    EXPECT_EQ(made, 1);
    ASSERT_EQ(app.getStates().size(), 1u) << "something must follow a diary with nothing under it";
    EXPECT_EQ(dynamic_cast<DiaryScreen*>(app.topState()), nullptr);
}
