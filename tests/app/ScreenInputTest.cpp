#include <gtest/gtest.h>

#include <algorithm>

#include "engine/gui/WidgetManager.h"
#include "tests/app/AppTestSupport.h"
#include "tests/gui/GuiDoubles.h"

namespace {

SDL_Event motionTo(Uint16 x, Uint16 y, Uint8 held = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = held;
    return e;
}

SDL_Event buttonAt(bool down, Uint8 which, Uint16 x, Uint16 y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = which;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

void clickAt(Uint8 which, Uint16 x, Uint16 y) {
    pushEvent(buttonAt(true, which, x, y));
    pushEvent(buttonAt(false, which, x, y));
}

size_t indexOf(const CallLog& log, const std::string& line) {
    return size_t(std::find(log.begin(), log.end(), line) - log.begin());
}

// Screens driven by real SDL events through the application's main loop.
class ScreenInput : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<ProbeApp>();
        ASSERT_TRUE(app->open()) << SDL_GetError();
        below = new ProbeScreen(log, "below");
        app->launchState(below);
    }

    ProbeScreen* launch(const std::string& name) {
        auto* screen = new ProbeScreen(log, name);
        app->launchState(screen);
        return screen;
    }
    ClickButton* addButton(ProbeScreen* screen, const std::string& name, Rect r) {
        auto* button = new ClickButton(log, name, r);
        screen->addWidget(button);
        return button;
    }

    CallLog log;  // outlives the app, whose screens log as they are deleted
    std::unique_ptr<ProbeApp> app;
    ProbeScreen* below = nullptr;
};

// A screen may pop itself from a button click, its update or a key handler and
// carry on to the end of that callback: it leaves the stack at once, is drawn no
// more, and is deleted only once the frame is drawn. Run under AddressSanitizer.
TEST_F(ScreenInput, ScreenPoppingItselfFromItsOwnCallbacksLivesToTheEndOfTheFrame) {
    const struct {
        const char* how;
        const char* handled;
    } cases[] = {{"click", "button clicked"}, {"update", "top update handled"}, {"key", "top key handled"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ProbeScreen* top = launch("top");
        ClickButton* button = addButton(top, "button", Rect(100, 100, 80, 40));
        const std::string how = c.how;
        auto pop = [this](ProbeScreen&) { app->popState(); };
        if (how == "click") {
            button->onClick = [this] { app->popState(); };
            pushEvent(motionTo(120, 120));
            clickAt(SDL_BUTTON_LEFT, 120, 120);
        } else if (how == "update") {
            top->updated = pop;
        } else {
            top->keyed = pop;
            pushKey(SDLK_ESCAPE, true);
        }
        log.clear();
        app->ticks.advance(10);
        app->runFrame();

        ASSERT_EQ(app->getStates().size(), 1u);
        EXPECT_EQ(app->topState(), below);
        EXPECT_TRUE(below->isActive());
        EXPECT_TRUE(app->getRetiredStates().empty());
        const size_t handled = indexOf(log, c.handled);
        const size_t drawn = indexOf(log, "below background");
        const size_t deleted = indexOf(log, "top deleted");
        ASSERT_LT(deleted, log.size()) << "the popped screen must be deleted by the end of the frame";
        EXPECT_LT(handled, drawn) << testing::PrintToString(log);
        EXPECT_LT(drawn, deleted);
        EXPECT_EQ(only(log, "top background"), CallLog{}) << "a popped screen is not drawn";
    }
}

// Press on one button, drag onto a second and release there: the second is now
// hovered, so a single click on it counts, and the first does not click.
TEST_F(ScreenInput, ReleaseOverAnotherButtonLeavesItReadyForOneClick) {
    ProbeScreen* screen = launch("s");
    ClickButton* first = addButton(screen, "first", Rect(100, 100, 80, 40));
    ClickButton* second = addButton(screen, "second", Rect(300, 100, 80, 40));
    const Uint8 left = SDL_BUTTON(SDL_BUTTON_LEFT);
    pushEvent(motionTo(120, 120));
    pushEvent(buttonAt(true, SDL_BUTTON_LEFT, 120, 120));
    pushEvent(motionTo(200, 120, left));
    pushEvent(motionTo(320, 120, left));
    pushEvent(buttonAt(false, SDL_BUTTON_LEFT, 320, 120));
    app->runFrame();
    EXPECT_EQ(first->clicks, 0);
    EXPECT_FALSE(first->pressed);
    EXPECT_TRUE(second->hovered);
    EXPECT_EQ(screen->getWidgetManager()->getPointed(), second);

    clickAt(SDL_BUTTON_LEFT, 320, 120);
    app->runFrame();
    EXPECT_EQ(second->clicks, 1);
    EXPECT_EQ(first->clicks, 0);
}

// Sideways scrolling and thumb buttons arrive from SDL 1.2 as buttons 6 and up
// with no bit of their own; they must not press, click or move the focus.
TEST_F(ScreenInput, ButtonsSixAndUpChangeNothing) {
    ProbeScreen* screen = launch("s");
    ClickButton* button = addButton(screen, "button", Rect(100, 100, 80, 40));
    pushEvent(motionTo(120, 120));
    clickAt(SDL_BUTTON_LEFT, 20, 20);  // the screen's background takes the focus
    app->runFrame();
    Widget* focused = screen->getWidgetManager()->getFocused();
    log.clear();

    pushEvent(motionTo(120, 120));
    for (Uint8 which : {Uint8(6), Uint8(7), Uint8(8), Uint8(255)}) clickAt(which, 120, 120);
    app->runFrame();
    EXPECT_EQ(only(log, "button"), CallLog{});
    EXPECT_EQ(only(log, "s background pressed"), CallLog{});
    EXPECT_EQ(button->clicks, 0);
    EXPECT_FALSE(button->pressed);
    EXPECT_EQ(screen->getWidgetManager()->getFocused(), focused);
}

}  // namespace
