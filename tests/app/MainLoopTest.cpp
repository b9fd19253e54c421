#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/app/GameClock.h"
#include "engine/render/GLTexture.h"
#include "engine/render/ResourceManager.h"
#include "tests/app/AppTestSupport.h"

namespace {

class MainLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<ProbeApp>();
        ASSERT_TRUE(app->open()) << SDL_GetError();
    }

    ProbeState* launch(const char* tag) {
        auto* state = new ProbeState(tag, log);
        app->launchState(state);
        return state;
    }

    std::unique_ptr<ProbeApp> app;
    std::vector<std::string> log;
};

// A window-close event ends the event pass: what follows it waits for the next
// frame, so a game that refuses to quit still sees those events.
TEST_F(MainLoopTest, QuitLeavesLaterEventsQueuedForTheNextFrame) {
    for (bool quitOnRequest : {false, true}) {  // the game stays, then leaves
        SCOPED_TRACE(quitOnRequest);
        ProbeState* state = launch("s");
        app->quitOnRequest = quitOnRequest;
        app->quitRequests = 0;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        pushEvent(quit);
        pushKey(SDLK_a, true, KMOD_NONE, 'a');
        pushKey(SDLK_a, false);
        pushKey(SDLK_b, true, KMOD_NONE, 'b');

        EXPECT_EQ(app->runFrame(), !quitOnRequest);
        EXPECT_EQ(app->quitRequests, 1);
        EXPECT_TRUE(state->keys.empty());
        EXPECT_EQ(queuedEvents(), 3);
        if (quitOnRequest) break;  // the loop has ended

        app->quitOnRequest = false;
        EXPECT_TRUE(app->runFrame());
        ASSERT_EQ(state->keys.size(), 3u);
        EXPECT_EQ(state->keys[0].character, uint8_t('a'));
        EXPECT_EQ(state->keys[1].type, KeyEvent::Released);
        EXPECT_EQ(state->keys[2].key, uint32_t(SDLK_b));
        // The request was answered; it must not be asked again.
        EXPECT_EQ(app->quitRequests, 1);
        app->popState();
    }
}

TEST_F(MainLoopTest, AltF4AsksToQuitAndQuitNowEndsWithoutAsking) {
    launch("s");
    app->quitOnRequest = true;
    pushKey(SDLK_F4, true, KMOD_LALT);
    EXPECT_FALSE(app->runFrame());
    EXPECT_EQ(app->quitRequests, 1);

    app->quitOnRequest = false;
    app->quitAtEndOfFrame();
    EXPECT_FALSE(app->runFrame());
    EXPECT_EQ(app->quitRequests, 1);
}

TEST_F(MainLoopTest, StepIsGameTimeCappedAtThirtyMilliseconds) {
    ProbeState* state = launch("s");
    const struct {
        uint32_t advance;
        int step;
    } frames[] = {{2000, 30}, {7, 7}, {31, 30}, {0, 0}, {30, 30}};
    for (const auto& f : frames) {
        app->ticks.advance(f.advance);
        app->runFrame();
        ASSERT_FALSE(state->steps.empty());
        EXPECT_EQ(state->steps.back(), f.step) << "after " << f.advance << " ms";
    }
}

// A suspended state under the top one is drawn (first) but gets no time and no input.
TEST_F(MainLoopTest, SuspendedStateIsDrawnButNeitherUpdatedNorGivenInput) {
    ProbeState* below = launch("below");
    ProbeState* top = launch("top");
    ASSERT_FALSE(below->isActive());
    log.clear();
    pushKey(SDLK_x, true);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    pushEvent(click);
    app->ticks.advance(16);
    app->runFrame();

    EXPECT_EQ(log, (std::vector<std::string>{"top:key", "top:mouse", "top:update", "below:draw", "top:draw"}));
    EXPECT_TRUE(below->keys.empty());
    EXPECT_TRUE(below->steps.empty());
    EXPECT_EQ(top->steps, std::vector<int>{16});
}

// Every active state hears every key, the topmost first. Alt+Return, Alt+F4 and F8
// do their own work and hand on an empty event; their releases are ordinary.
TEST_F(MainLoopTest, KeysReachEveryActiveStateTopFirst) {
    ProbeState* below = launch("below");
    ProbeState* top = launch("top");
    below->setActive(true);

    const struct {
        SDLKey key;
        bool down;
        SDLMod mod;
        Uint16 unicode;
        KeyEvent expected;
    } cases[] = {
        {SDLK_a, true, KMOD_LSHIFT, 'A', {SDLK_a, KMOD_LSHIFT, KeyEvent::Pressed, 'A', 'A'}},
        {SDLK_a, false, KMOD_NONE, 0, {SDLK_a, 0, KeyEvent::Released, 0, 0}},
        // A character outside Latin-1 has no 8-bit form.
        {SDLK_WORLD_1, true, KMOD_NONE, 0x263A, {SDLK_WORLD_1, 0, KeyEvent::Pressed, 0x263A, 0}},
        // Latin-1 letters keep their code rather than turning negative.
        {SDLK_WORLD_73, true, KMOD_NONE, 0xE9, {SDLK_WORLD_73, 0, KeyEvent::Pressed, 0xE9, 0xE9}},
        {SDLK_WORLD_86, true, KMOD_LSHIFT, 0xD6, {SDLK_WORLD_86, KMOD_LSHIFT, KeyEvent::Pressed, 0xD6, 0xD6}},
        {SDLK_WORLD_86, true, KMOD_NONE, 0xF6, {SDLK_WORLD_86, 0, KeyEvent::Pressed, 0xF6, 0xF6}},
        {SDLK_F4, true, KMOD_RALT, 0, {}},
        {SDLK_F4, false, KMOD_RALT, 0, {SDLK_F4, KMOD_RALT, KeyEvent::Released, 0, 0}},
        {SDLK_F8, false, KMOD_NONE, 0, {SDLK_F8, 0, KeyEvent::Released, 0, 0}},
    };
    for (const auto& c : cases) pushKey(c.key, c.down, c.mod, c.unicode);
    log.clear();
    app->runFrame();

    ASSERT_EQ(top->keys.size(), std::size(cases));
    ASSERT_EQ(below->keys.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        for (const KeyEvent& got : {top->keys[i], below->keys[i]}) {
            EXPECT_EQ(got.key, cases[i].expected.key);
            EXPECT_EQ(got.modifiers, cases[i].expected.modifiers);
            EXPECT_EQ(got.type, cases[i].expected.type);
            EXPECT_EQ(got.unicode, cases[i].expected.unicode);
            EXPECT_EQ(int(got.character), int(cases[i].expected.character));
        }
        EXPECT_EQ(log[2 * i], "top:key");
        EXPECT_EQ(log[2 * i + 1], "below:key");
    }
}

TEST_F(MainLoopTest, MouseEventsCarryButtonsAndWheelCarriesNothing) {
    ProbeState* state = launch("s");
    auto button = [](Uint8 type, Uint8 which, Uint16 x, Uint16 y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    };
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 300;
    motion.motion.y = 200;
    motion.motion.xrel = -4;
    motion.motion.yrel = 6;
    motion.motion.state = SDL_BUTTON(SDL_BUTTON_LEFT) | SDL_BUTTON(SDL_BUTTON_MIDDLE);

    const struct {
        SDL_Event event;
        MouseEvent expected;
    } cases[] = {
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP, 100, 200), {0, 0, 0, 0, 0, MouseEvent::WheelUp, 0}},
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELDOWN, 100, 200), {0, 0, 0, 0, 0, MouseEvent::WheelDown, 0}},
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), {0, 0, 10, 20, 0, MouseEvent::Pressed, 1}},
        {button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 11, 21), {0, 0, 11, 21, 0, MouseEvent::Released, 2}},
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 12, 22), {0, 0, 12, 22, 0, MouseEvent::Pressed, 4}},
        {motion, {-4, 6, 300, 200, 0, MouseEvent::Moved, MouseEvent::Left | MouseEvent::Middle}},
    };
    // Neither the release half of a wheel notch nor sideways scrolling and thumb
    // buttons (6 and up) reach the game: pushed between the cases, they must vanish.
    const SDL_Event ignored[] = {
        button(SDL_MOUSEBUTTONUP, SDL_BUTTON_WHEELUP, 100, 200), button(SDL_MOUSEBUTTONUP, SDL_BUTTON_WHEELDOWN, 1, 2),
        button(SDL_MOUSEBUTTONDOWN, 6, 10, 20),  button(SDL_MOUSEBUTTONUP, 6, 10, 20),
        button(SDL_MOUSEBUTTONDOWN, 9, 10, 20),  button(SDL_MOUSEBUTTONUP, 255, 10, 20),
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        pushEvent(cases[i].event);
        if (i < std::size(ignored)) pushEvent(ignored[i]);
    }
    app->runFrame();

    ASSERT_EQ(state->mice.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const MouseEvent& got = state->mice[i];
        const MouseEvent& want = cases[i].expected;
        EXPECT_EQ(got.type, want.type);
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_EQ(got.dx, want.dx);
        EXPECT_EQ(got.dy, want.dy);
        EXPECT_EQ(got.buttons, want.buttons);
        EXPECT_EQ(got.button, 0);
    }
    EXPECT_EQ(app->getMousePosition(), Point(300, 200));

    // With the mouse switched off nothing arrives, not even the position.
    app->setMouseEnabled(false);
    motion.motion.x = 5;
    pushEvent(motion);
    pushEvent(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1));
    app->runFrame();
    EXPECT_EQ(state->mice.size(), std::size(cases));
    EXPECT_EQ(app->getMousePosition(), Point(300, 200));
}

TEST_F(MainLoopTest, LosingFocusWindowedPausesTheClockAndRegainingResumesIt) {
    ProbeState* state = launch("s");
    // Only input focus matters; mouse focus comes and goes as the pointer moves.
    pushFocus(false, SDL_APPMOUSEFOCUS);
    app->runFrame();
    EXPECT_FALSE(app->getClock()->isPaused());
    EXPECT_EQ(app->focusLost, 0);

    pushFocus(false);
    app->runFrame();
    EXPECT_TRUE(app->getClock()->isPaused());
    EXPECT_EQ(app->focusLost, 1);
    EXPECT_EQ(app->suspended, 0);
    EXPECT_FALSE(app->isFullScreenSuspended());

    app->ticks.advance(500);
    app->runFrame();
    EXPECT_EQ(state->steps.back(), 0);

    pushFocus(true);
    app->ticks.advance(12);
    app->runFrame();
    EXPECT_FALSE(app->getClock()->isPaused());
    EXPECT_EQ(app->focusGained, 1);
    EXPECT_EQ(app->restored, 0);
    app->ticks.advance(9);
    app->runFrame();
    EXPECT_EQ(state->steps.back(), 9);
}

// Alt+Return switches mode; the new context needs every GL object rebuilt: the
// application's resources, the cursor, then each state bottom to top, released
// before any is restored. The states hear an all-zero key event.
// Full screen and back; the GL objects are rebuilt only when the display replaced
// the context, since rebuilding costs a decoding of every picture.
TEST_F(MainLoopTest, AltReturnTogglesFullScreenAndRebuildsGLObjectsOnlyForANewContext) {
    ProbeState* below = launch("below");
    ProbeState* top = launch("top");
    app->setCursorImage(new ProbeTexture(log));
    const std::vector<std::string> rebuilt = {"cursor:release", "below:release", "top:release",
                                              "cursor:restore", "below:restore", "top:restore"};
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "context replaced" : "context kept");
        app->replaceContext = replaced;
        const std::vector<std::string> expected = replaced ? rebuilt : std::vector<std::string>{};
        const int changesBefore = app->videoModeChanges;
        const int suspendedBefore = app->suspended;
        const int restoredBefore = app->restored;
        top->keys.clear();
        log.clear();

        pushKey(SDLK_RETURN, true, KMOD_LALT);
        app->runFrame();
        ASSERT_EQ(top->keys.size(), 1u);
        EXPECT_EQ(top->keys[0].key, 0u);
        EXPECT_EQ(top->keys[0].modifiers, 0u);
        EXPECT_EQ(top->keys[0].type, 0);
        EXPECT_TRUE(below->keys.empty());
        if (!app->isFullScreen()) {
            ASSERT_TRUE(app->hasWindow()) << "a refused mode must leave the window as it was";
            GTEST_SKIP() << "display has no full-screen mode";
        }
        EXPECT_EQ(app->lastModeChangeRebuiltGL(), replaced);
        const auto releases = [&] {
            std::vector<std::string> seen;
            for (const std::string& entry : log)
                if (entry.find(":release") != std::string::npos || entry.find(":restore") != std::string::npos)
                    seen.push_back(entry);
            log.clear();
            return seen;
        };
        EXPECT_EQ(releases(), expected);
        EXPECT_EQ(app->videoModeChanges, changesBefore + 1);

        // Losing focus in full screen drops to a window; regaining it goes back.
        pushFocus(false);
        app->runFrame();
        EXPECT_FALSE(app->isFullScreen());
        EXPECT_TRUE(app->isFullScreenSuspended());
        EXPECT_TRUE(app->getClock()->isPaused());
        EXPECT_EQ(app->suspended, suspendedBefore + 1);
        pushFocus(true);
        app->runFrame();
        EXPECT_TRUE(app->isFullScreen());
        EXPECT_FALSE(app->isFullScreenSuspended());
        EXPECT_FALSE(app->getClock()->isPaused());
        EXPECT_EQ(app->restored, restoredBefore + 1);

        log.clear();
        pushKey(SDLK_RETURN, true, KMOD_RALT);
        app->runFrame();
        EXPECT_FALSE(app->isFullScreen());
        EXPECT_TRUE(app->hasWindow());
        EXPECT_EQ(releases(), expected);
    }
}

// A refused full-screen mode must not leave the game without a window: the
// previous mode comes back, the flag stays, and everything still draws.
TEST_F(MainLoopTest, RefusedFullScreenFallsBackToTheWindow) {
    ProbeState* painter = launch("paint");
    painter->fill = true;
    painter->fillColor = Color(40, 90, 160);
    app->refuseFullScreen = true;
    log.clear();

    pushKey(SDLK_RETURN, true, KMOD_LALT);
    app->runFrame();
    EXPECT_FALSE(app->isFullScreen());
    ASSERT_TRUE(app->hasWindow());
    EXPECT_EQ(app->videoModeChanges, 0) << "the mode did not change";
    // GL objects are rebuilt when setting the old mode again made a new context.
    EXPECT_EQ(std::find(log.begin(), log.end(), "paint:restore") != log.end(), app->lastModeChangeRebuiltGL());
    EXPECT_EQ(app->pixel(512, 384), Color(40, 90, 160));

    app->refuseFullScreen = false;
    pushKey(SDLK_RETURN, true, KMOD_LALT);
    app->runFrame();
    EXPECT_TRUE(app->isFullScreen()) << "the flag stayed windowed, so the next switch goes to full screen";
    EXPECT_EQ(app->videoModeChanges, 1);
}

// Textures no resource manager holds (the cursor) and those of a pooled manager
// live in the GL context that a mode switch replaces; both must still draw the
// right picture afterwards, not a stale texture name.
TEST_F(MainLoopTest, AltReturnKeepsTexturesOutsideTheScreensDrawing) {
    const char* data = std::getenv("CV_TEST_DATA");
    ASSERT_NE(data, nullptr);
    const std::string frame = std::string(data) + "/images/frame_100x60.png";
    int pool = -1;
    ResourceManager* pooled = app->createResourceManager(pool);
    pooled->addTexture("FRAME", new GLTexture(frame));
    ProbeState* painter = launch("paint");
    painter->fill = true;
    painter->fillColor = Color(230, 220, 190);
    painter->image = pooled->getTexture("FRAME");
    painter->imageAt = Point(600, 400);
    app->setCursorImage(new GLTexture(frame));
    app->warpPointer(Point(200, 100));
    SDL_PumpEvents();

    for (bool replaced : {false, true}) {
        app->replaceContext = replaced;
        for (bool full : {true, false}) {
            SCOPED_TRACE(std::string(full ? "full screen" : "window") + (replaced ? ", context replaced" : ""));
            pushKey(SDLK_RETURN, true, KMOD_LALT);
            app->runFrame();
            if (app->isFullScreen() != full) GTEST_SKIP() << "display has no full-screen mode";
            app->warpPointer(Point(200, 100));
            SDL_PumpEvents();
            app->runFrame();
            // A scaled picture blends the one-pixel green edge with its neighbours.
            const bool exact = app->getPlacement().isIdentity();
            const auto red = [&](const Color& c) { return exact ? c == Color(255, 0, 0) : c.r > 200 && c.g < 60; };
            const auto green = [&](const Color& c) { return exact ? c == Color(0, 255, 0) : c.g > 150 && c.r < 110; };
            EXPECT_TRUE(red(app->pixelAt(Point(250, 130)))) << "cursor";
            EXPECT_TRUE(green(app->pixelAt(Point(299, 130)))) << "cursor";
            EXPECT_TRUE(red(app->pixelAt(Point(650, 430)))) << "pooled texture";
            EXPECT_TRUE(green(app->pixelAt(Point(699, 430)))) << "pooled texture";
            EXPECT_EQ(app->pixelAt(Point(100, 700)), Color(230, 220, 190));
        }
    }
}

// The game may change the step before the states see it (after the cap).
TEST_F(MainLoopTest, BeforeUpdateDecidesTheStepStatesGet) {
    ProbeState* state = launch("s");
    app->changeStep = [](int& dt) { dt *= 2; };
    const struct {
        uint32_t advance;
        int step;
    } frames[] = {{7, 14}, {100, 60}, {0, 0}};
    for (const auto& f : frames) {
        app->ticks.advance(f.advance);
        app->runFrame();
        EXPECT_EQ(state->steps.back(), f.step) << "after " << f.advance << " ms";
    }
}

// A state launched from an update is updated in that same pass, with the same step.
TEST_F(MainLoopTest, StatePushedDuringTheUpdatePassIsUpdatedInIt) {
    ProbeState* first = launch("first");
    ProbeState* second = nullptr;
    first->whenUpdated = [&] {
        if (second) return;
        second = new ProbeState("second", log);
        app->launchState(second);
    };
    log.clear();
    app->ticks.advance(12);
    app->runFrame();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"first:update", "second:update", "first:draw", "second:draw"}));
    EXPECT_EQ(second->steps, std::vector<int>{12});
}

}  // namespace
