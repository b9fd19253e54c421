#pragma once

#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/app/GameState.h"
#include "engine/app/MouseEvent.h"
#include "engine/core/Rect.h"
#include "tests/support/GLTestWindow.h"

// Screens tested over the generated content: one real GL window for the suite,
// the test run from the folder that holds content/ (catalogue paths are
// relative to it), and the pointer and game time handed straight to the screen
// on top of the stage's application. The derived stage creates `app`.
template <typename App>
class ContentStage : public testing::Test {
protected:
    static void SetUpTestSuite() { window = new GLTestWindow(1024, 768); }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
    }
    ContentStage() { entered = getcwd(previous, sizeof previous) && chdir(contentParent().c_str()) == 0; }
    ~ContentStage() override {
        if (entered && chdir(previous) != 0) std::abort();
    }
    void SetUp() override {
        ASSERT_TRUE(window->isOpen());
        ASSERT_TRUE(entered);
    }

    static std::string contentParent() {
        const char* env = std::getenv("CV_CONTENT");
        std::string content = env && *env ? env : "../content";
        const size_t slash = content.find_last_of('/');
        return slash == std::string::npos ? "." : content.substr(0, slash);
    }

    // Rests the pointer in a corner where no screen keeps a button.
    void parkPointer() { app->mouse = Point(1020, 760); }

    GameState* top() const { return app->topState(); }

    // Game time passes for the top screen only, as for the active one in the game.
    void step(int ms) {
        for (; ms > 0; ms -= frameMs) {
            const int dt = ms < frameMs ? ms : frameMs;
            if (clockRuns) app->advance(uint32_t(dt));
            if (GameState* s = top()) s->update(dt);
            app->endFrame();
        }
    }
    template <typename Done>
    bool stepUntil(Done done, int maxMs) {
        for (int t = 0; t < maxMs; t += frameMs) {
            if (done()) return true;
            step(frameMs);
        }
        return done();
    }

    void send(int type, int x, int y, uint32_t buttons = 0, int dx = 0, int dy = 0) {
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
        send(MouseEvent::Moved, x, y);
        send(MouseEvent::Pressed, x, y, MouseEvent::Left);
        send(MouseEvent::Released, x, y, MouseEvent::Left);
    }
    void clickCentre(const Rect& r) { click(r.x + r.w / 2, r.y + r.h / 2); }

    // Waits for a message screen of the given kind on top, presses the first
    // button of its dialog once the text shows, and waits until it has gone.
    template <typename MessageScreen>
    bool dismissTopMessage() {
        auto message = [&] { return dynamic_cast<MessageScreen*>(top()); };
        if (!stepUntil([&] { return message() && message()->getDialog() && message()->getDialog()->isContentShown(); },
                       3000))
            return false;
        const auto& buttons = message()->getDialog()->getButtons();
        if (buttons.empty()) return false;
        clickCentre(buttons.front()->getRect());
        return stepUntil([&] { return message() == nullptr; }, 3000);
    }

    inline static GLTestWindow* window = nullptr;
    char previous[PATH_MAX] = {};
    bool entered = false;
    App* app = nullptr;
    int frameMs = 30;
    // Whether step() also moves the application's clock (fades run on it) or
    // only hands the screens their update time.
    bool clockRuns = true;
};
