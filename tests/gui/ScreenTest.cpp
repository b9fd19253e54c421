/*
 * Tests of a screen's phases: entering and leaving with empty, missing and fading transitions, a
 * screen popping itself from onLeft, and how a stack of states is drawn and updated. TestApp
 * launches and pops states and drives the game clock that fades read. ProbeScreen's log and
 * counters show when onEntered and onLeft run, and RecordingGraphics captures the fade layer as a
 * fill.
 */
#include <gtest/gtest.h>

#include "engine/app/GameClock.h"
#include "engine/gui/Transition.h"
#include "engine/gui/WidgetManager.h"
#include "tests/gui/GuiDoubles.h"
#include "tests/support/TestApp.h"

namespace {

// Records each id passed to transitionFinished, in order.
struct FinishRecorder final : TransitionListener {
    void transitionFinished(int id) override { ids.push_back(id); }
    std::vector<int> ids;
};

TEST(ScreenPhases, EmptyTransitionsEnterAtOnceAndLeaveOnTheNextUpdate) {
    CallLog log;
    TestApp app;
    auto* screen = new ProbeScreen(log, "s");
    app.launchState(screen);
    EXPECT_EQ(screen->getPhase(), ScreenBase::Idle);
    EXPECT_EQ(screen->entered, 1);
    EXPECT_TRUE(screen->getWidgetManager()->isInputEnabled());

    // Input stops at once, but onLeft waits for the next update and then runs only once with the
    // result 7.
    screen->close(7, true);
    EXPECT_EQ(screen->leftCount, 0) << "onLeft must not run inside close";
    EXPECT_FALSE(screen->getWidgetManager()->isInputEnabled());
    screen->update(10);
    EXPECT_EQ(screen->leftCount, 1);
    EXPECT_EQ(only(log, "s left"), CallLog{"s left 7"});
    screen->update(10);
    EXPECT_EQ(screen->leftCount, 1);
}

TEST(ScreenPhases, MissingTransitionsAreSkippedAtTheNextUpdate) {
    CallLog log;
    TestApp app;
    auto* screen = new ProbeScreen(log, "s");
    // Without transitions launching does not enter; the first update does.
    screen->setEnterTransition(nullptr);
    screen->setLeaveTransition(nullptr);
    app.launchState(screen);
    EXPECT_EQ(screen->entered, 0);
    screen->update(10);
    EXPECT_EQ(screen->entered, 1);
    screen->close(3);
    screen->update(10);
    EXPECT_EQ(only(log, "s left"), CallLog{"s left 3"});
}

TEST(ScreenPhases, ScreenMayPopItselfWhenItHasLeft) {
    CallLog log;
    TestApp app;
    auto* below = new ProbeScreen(log, "below");
    auto* top = new ProbeScreen(log, "top");
    // The hook pops the top state from inside onLeft, while that screen is still handling its
    // update.
    top->left = [&app](ProbeScreen&, int) { app.popState(); };
    app.launchState(below);
    app.launchState(top);
    EXPECT_FALSE(below->isActive());
    EXPECT_TRUE(top->isActive());

    // Every state is drawn, bottom first; only active ones are updated.
    CallLog drawLog;
    RecordingGraphics g(drawLog);
    log.clear();
    // Every state is drawn bottom first, but only the active top one is updated, as the expected
    // log shows.
    for (GameState* s : app.getStates()) s->draw(g);
    for (GameState* s : app.getStates())
        if (s->isActive()) s->update(10);
    EXPECT_EQ(log, (CallLog{"below background", "top background", "top onUpdate"}));

    top->close(1);
    top->update(10);
    ASSERT_EQ(app.getStates().size(), 1u);
    EXPECT_EQ(app.topState(), below);
    EXPECT_TRUE(below->isActive());
}

TEST(Fades, AlphaFollowsTheGameClockAndStandsStillWhilePaused) {
    struct Case {
        bool fadeIn;
        int at100, at250, paused, end;
    };
    // The fade lasts 500 ms of game time: fading in from 255, 100 ms gives 255 * 400 / 500 = 204
    // and 250 ms gives 127.5, truncated to 127; fading out gives 51 and 127.
    const Case cases[] = {{true, 204, 127, 127, 0}, {false, 51, 127, 127, 255}};
    for (const Case& c : cases) {
        TestApp app;
        std::unique_ptr<FadeInTransition> fade(c.fadeIn ? new FadeInTransition : new FadeOutTransition);
        FinishRecorder recorder;
        fade->start(&recorder, 42);
        EXPECT_EQ(fade->getAlpha(), c.fadeIn ? 255 : 0);

        app.advance(100);
        // The 16 ms argument does not move the fade; only time advanced on the app's clock does.
        fade->update(16);
        EXPECT_EQ(fade->getAlpha(), c.at100);
        app.advance(150);
        fade->update(16);
        EXPECT_EQ(fade->getAlpha(), c.at250);

        app.getClock()->pause();
        app.advance(1000);
        fade->update(16);
        EXPECT_EQ(fade->getAlpha(), c.paused) << "the fade must not move while the game is paused";
        app.getClock()->resume();

        app.advance(250);
        fade->update(16);
        EXPECT_EQ(fade->getAlpha(), c.end);
        EXPECT_TRUE(recorder.ids.empty());
        // The end is reached on one update, but the listener hears id 42 only on the following
        // one.
        fade->update(16);
        EXPECT_EQ(recorder.ids, std::vector<int>{42});
        EXPECT_FALSE(fade->isRunning());

        CallLog drawLog;
        RecordingGraphics g(drawLog);
        // The layer covers the full 1024x768 screen in black at the final alpha.
        fade->drawOver(g);
        EXPECT_EQ(drawLog, CallLog{"fill 0,0,1024,768 rgba 0,0,0," + std::to_string(c.end)});
    }
}

TEST(Fades, ScreenIsEnteredOnlyAfterItsFadeAndDrawsTheLayerOverItsContent) {
    CallLog log;
    TestApp app;
    auto* screen = new ProbeScreen(log, "s");
    screen->setEnterTransition(new FadeInTransition);
    app.launchState(screen);
    EXPECT_EQ(screen->getPhase(), ScreenBase::Entering);

    CallLog drawLog;
    RecordingGraphics g(drawLog);
    // While entering, the fade layer is drawn over the content at full opacity.
    screen->draw(g);
    EXPECT_EQ(only(drawLog, "fill"), CallLog{"fill 0,0,1024,768 rgba 0,0,0,255"});

    app.advance(500);
    screen->update(16);
    EXPECT_EQ(screen->entered, 0);
    // As with the bare fade, onEntered runs one update after the fade's end, and the idle screen
    // then draws no layer.
    screen->update(16);
    EXPECT_EQ(screen->entered, 1);
    EXPECT_EQ(screen->getPhase(), ScreenBase::Idle);
    drawLog.clear();
    screen->draw(g);
    EXPECT_TRUE(only(drawLog, "fill").empty());
}

}  // namespace
