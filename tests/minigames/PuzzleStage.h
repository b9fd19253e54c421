/*
 * A gtest fixture that runs puzzle screens inside a real GL window against a test application, and
 * records which exit each puzzle takes. Each fixture moves the working directory to the parent of
 * the content folder, builds a TestApp with the global catalogue and English labels, and installs
 * a RecordingExits through PuzzleExits::replace. Tests then drive only the top state. step and
 * stepUntil advance the app clock and update that state frame by frame. send and click deliver
 * mouse events to it, and dismissMessage gets past a message screen. The window is shared by the
 * whole suite, while the app, the exits and the directory change are set up and undone per test.
 */
#pragma once

#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/GameState.h"
#include "engine/app/MouseEvent.h"
#include "engine/gui/MessageDialogSimple.h"
#include "engine/gui/ScreenBase.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/render/LabelManager.h"
#include "engine/render/ResourceManager.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/minigames/MiniGameMessageScreen.h"
#include "game/minigames/PuzzleExits.h"
#include "tests/support/GLTestWindow.h"
#include "tests/support/TestApp.h"

// A screen standing for wherever a puzzle hands back to; it only has a name.
class DestinationScreen final : public ScreenBase {
public:
    explicit DestinationScreen(const std::string& name) : ScreenBase(name) {}

protected:
    void loadResources() override {}
    void createWidgets() override {}
};

// Counts where puzzles went, by the name of the destination made.
class RecordingExits final : public PuzzleExits {
public:
    // Each exit appends its name to log and returns a new DestinationScreen of the same name, so a
    // test can compare log against expected names.
    std::unique_ptr<GameState> nextStoryScreen() override { return made("story"); }
    std::unique_ptr<GameState> mainMenu() override { return made("main menu"); }
    std::unique_ptr<GameState> replayMenu() override { return made("replay menu"); }

    // Entries are in call order and are never cleared here; a test that plays two puzzles clears
    // the log itself between them.
    std::vector<std::string> log;

private:
    std::unique_ptr<GameState> made(const std::string& name) {
        log.push_back(name);
        return std::make_unique<DestinationScreen>(name);
    }
};

// A real GL window, an application with the generated content's global
// catalogue and labels, and a clock that moves only with step().
class PuzzleStage : public testing::Test {
protected:
    // gtest runs this before any fixture of the suite is constructed, so every test finds the
    // window already created; it is deleted once, after the last test.
    static void SetUpTestSuite() { window = new GLTestWindow(1024, 768); }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
    }
    PuzzleStage() {
        // The previous directory is saved first; if getcwd fails, && skips the chdir, entered
        // stays false and the destructor does not try to return. The later relative paths such as
        // "content/config/Labels_EN.xml" resolve only after the chdir succeeds.
        entered = getcwd(previous, sizeof previous) && chdir(contentParent().c_str()) == 0;
        app = new TestApp;
        registerCatalogue(CatalogueName::Global, *app->getResourceManager());
        app->getLabelManager()->load("content/config/Labels_EN.xml");
        // Parks the pointer inside the 1024 by 768 window, near its bottom-right corner.
        app->mouse = Point(1020, 760);
        // Installed before any puzzle is launched, so every exit a test provokes lands in
        // exits.log.
        PuzzleExits::replace(&exits);
    }
    ~PuzzleStage() override {
        // Undoes the constructor in reverse order: the exits are unhooked, the app is deleted,
        // then the saved directory is restored. A failed return aborts the run rather than leaving
        // later tests in the wrong directory.
        PuzzleExits::replace(nullptr);
        delete app;
        if (entered && chdir(previous) != 0) std::abort();
    }
    void SetUp() override {
        // The checks live here because a constructor cannot use ASSERT_*; a failure stops the test
        // before its body runs.
        ASSERT_TRUE(window->isOpen());
        ASSERT_TRUE(entered);
    }

    // Takes CV_CONTENT, or "../content" when it is unset or empty, and drops the last path
    // element. "../content" gives "..", "/data/content" gives "/data", and a value with no slash
    // gives ".".
    static std::string contentParent() {
        const char* env = std::getenv("CV_CONTENT");
        std::string content = env && *env ? env : "../content";
        const size_t slash = content.find_last_of('/');
        return slash == std::string::npos ? "." : content.substr(0, slash);
    }

    GameState* top() const { return app->topState(); }
    // Pops until the stack is empty, then ends the frame as step does after each update.
    void clearStack() {
        while (top()) app->popState();
        app->endFrame();
    }
    // Returns an empty string when the stack is empty or the top state is not a ScreenBase.
    std::string topName() const {
        auto* screen = dynamic_cast<ScreenBase*>(top());
        return screen ? screen->getName() : "";
    }
    // Game time passes for the top screen only, as for the active one in the game.
    void step(int ms, int frameMs = 30) {
        for (; ms > 0; ms -= frameMs) {
            const int dt = ms < frameMs ? ms : frameMs;
            app->advance(uint32_t(dt));
            if (GameState* s = top()) s->update(dt);
            app->endFrame();
        }
    }
    template <typename Done>
    bool stepUntil(Done done, int maxMs) {
        for (int t = 0; t < maxMs; t += 30) {
            if (done()) return true;
            step(30);
        }
        return done();
    }
    void send(int type, int x, int y, uint32_t buttons = 0, int dx = 0, int dy = 0) {
        // The app's pointer is set to match the event before the top state handles it; with an
        // empty stack, only the pointer moves.
        app->mouse = Point(x, y);
        MouseEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.dx = dx;
        e.dy = dy;
        e.buttons = buttons;
        if (GameState* s = top()) s->handleEvent(e);
    }
    void click(int x, int y) {
        // Move, press and release all arrive at one point with no game time between them.
        send(MouseEvent::Moved, x, y);
        send(MouseEvent::Pressed, x, y, MouseEvent::Left);
        send(MouseEvent::Released, x, y, MouseEvent::Left);
    }
    // Integer halving, so an odd width or height rounds the point towards the top-left.
    void clickCentre(const Rect& r) { click(r.x + r.w / 2, r.y + r.h / 2); }

    // Null whenever the top state is not a message screen, including when the stack is empty.
    MiniGameMessageScreen* message() const { return dynamic_cast<MiniGameMessageScreen*>(top()); }
    // Waits for the message over the puzzle, presses its OK and waits until it has gone.
    bool dismissMessage() {
        // Waits until the dialog's content is shown, since a click on a dialog still appearing may
        // not reach its buttons. Returns false if the dialog never shows within 3000 ms, has no
        // buttons, or is still on top 3000 ms after the click.
        if (!stepUntil([&] { return message() && message()->getDialog() && message()->getDialog()->isContentShown(); },
                       3000))
            return false;
        const auto& buttons = message()->getDialog()->getButtons();
        if (buttons.empty()) return false;
        clickCentre(buttons.front()->getRect());
        return stepUntil([&] { return message() == nullptr; }, 3000);
    }

    inline static GLTestWindow* window = nullptr;
    // Filled by getcwd in the constructor and used only by the destructor to return.
    char previous[PATH_MAX] = {};
    bool entered = false;
    TestApp* app = nullptr;
    RecordingExits exits;
};
