/*
 * Drives a WidgetManager through a ProbeScreen with hand-made mouse and key events and compares
 * the lines each ProbeWidget logs. The fixture launches the screen with the pointer parked away
 * from everything; tests then add widgets, send events, and check who is hit, hovered, focused or
 * dragged. Unlike WidgetStage, send here leaves app.mouse alone, so tests that need hover
 * recomputed at a resting pointer set app.mouse themselves. Many tests end by removing their
 * widgets and calling update, because removals hold back input until the next update.
 */
#include <gtest/gtest.h>

#include "engine/gui/WidgetManager.h"
#include "tests/gui/GuiDoubles.h"
#include "tests/support/TestApp.h"

namespace {

class WidgetDispatch : public testing::Test {
protected:
    // The screen's first widget after launch is its background, which takes whatever no other
    // widget does; the log is cleared so tests see only their own events.
    WidgetDispatch() {
        app.mouse = Point(1000, 750);  // resting away from every widget below
        screen = new ProbeScreen(log, "s");
        app.launchState(screen);
        background = screen->getWidgets().front();
        log.clear();
    }

    ProbeWidget* add(const std::string& name, Rect r) {
        auto* w = new ProbeWidget(log, name, r);
        screen->addWidget(w);
        return w;
    }
    void send(MouseEvent e) { screen->handleEvent(e); }
    WidgetManager& wm() { return *screen->getWidgetManager(); }

    CallLog log;  // outlives the app, whose states' widgets log as they die
    TestApp app;
    ProbeScreen* screen = nullptr;
    Widget* background = nullptr;
};

// b, added after a at the same default depth, gets a higher z and wins the hit. c is given depth
// 30 explicitly and d, added next, is placed at 31, one above it. A point on x=100 misses a and b,
// whose width of 100 from 0 ends just before it.
TEST_F(WidgetDispatch, DepthDecidesWhoIsHitAndTheDrawingOrder) {
    ProbeWidget* a = add("a", Rect(0, 0, 100, 100));
    ProbeWidget* b = add("b", Rect(0, 0, 100, 100));  // same z 0: lands above a
    ProbeWidget* c = add("c", Rect(200, 0, 30, 100, 100));
    ProbeWidget* d = add("d", Rect(200, 0, 100, 100));
    EXPECT_GT(b->getRect().z, a->getRect().z);
    EXPECT_EQ(d->getRect().z, 31);
    EXPECT_EQ(wm().widgetAt(50, 50), b);
    EXPECT_EQ(wm().widgetAt(250, 50), d);
    EXPECT_EQ(wm().widgetAt(100, 50), background) << "right edge is outside";

    // a now beats b where they overlap but does not reach d's area, so the hit there is unchanged;
    // in the drawing a comes after d, so its new depth lies above 31.
    wm().bringToFront(a);
    EXPECT_EQ(wm().widgetAt(50, 50), a);
    EXPECT_EQ(wm().widgetAt(250, 50), d);

    CallLog drawLog;
    RecordingGraphics g(drawLog);
    screen->draw(g);
    EXPECT_EQ(only(log, ""), (CallLog{"s background", "b draw", "c draw", "d draw", "a draw"}));
    (void)c;
}

// Once the held pointer leaves the widget it hears leave but, being dragged, still gets each move
// and the release, even far outside.
TEST_F(WidgetDispatch, PressDragOutsideAndReleaseElsewhere) {
    add("btn", Rect(100, 100, 50, 50));
    send(mouse(MouseEvent::Moved, 110, 110));
    send(mouse(MouseEvent::Pressed, 110, 110, MouseEvent::Left));
    send(mouse(MouseEvent::Moved, 300, 300, MouseEvent::Left));
    send(mouse(MouseEvent::Moved, 310, 310, MouseEvent::Left));
    EXPECT_NE(wm().getDragged(), nullptr);
    send(mouse(MouseEvent::Released, 310, 310));
    EXPECT_EQ(log, (CallLog{"btn enter", "btn moved 110,110", "btn pressed", "btn focus", "btn leave",
                            "btn moved 300,300", "btn moved 310,310", "btn released"}));
    // After the release the hover is recomputed at the last position, which lies on the
    // background.
    EXPECT_EQ(wm().getPointed(), background);
    EXPECT_EQ(wm().getDragged(), nullptr);
}

// Moving back over the dragged widget enters it again and ends the drag state, though the button
// is still held.
TEST_F(WidgetDispatch, DragComingBackOverItsWidgetHoversItAgain) {
    add("btn", Rect(100, 100, 50, 50));
    send(mouse(MouseEvent::Pressed, 110, 110, MouseEvent::Left));
    send(mouse(MouseEvent::Moved, 300, 300, MouseEvent::Left));
    log.clear();
    send(mouse(MouseEvent::Moved, 120, 120, MouseEvent::Left));
    EXPECT_EQ(log, (CallLog{"btn enter", "btn moved 120,120"}));
    EXPECT_EQ(wm().getDragged(), nullptr);
}

// Adding a widget away from the pointer logs nothing; adding one under it ends a's drag with a
// release before b is entered.
TEST_F(WidgetDispatch, WidgetAddedUnderRestingPointerIsHoveredAtOnce) {
    ProbeWidget* a = add("a", Rect(100, 100, 50, 50));
    send(mouse(MouseEvent::Pressed, 110, 110, MouseEvent::Left));
    send(mouse(MouseEvent::Moved, 300, 300, MouseEvent::Left));  // a is being dragged
    log.clear();

    add("far", Rect(600, 600, 10, 10));
    EXPECT_TRUE(log.empty());

    // send does not move app.mouse, so the resting position is set here for the add to see.
    app.mouse = Point(300, 300);
    ProbeWidget* b = add("b", Rect(290, 290, 20, 20));
    EXPECT_EQ(log, (CallLog{"a released", "b enter"})) << "a heard its leave when the drag left it";
    EXPECT_EQ(wm().getPointed(), b);
    EXPECT_EQ(wm().getDragged(), nullptr);
    (void)a;
}

// A disabled widget is skipped by the hit test and the press goes to the next one down; once both
// are disabled the background takes it and low loses focus.
TEST_F(WidgetDispatch, DisabledWidgetLetsThePressThrough) {
    ProbeWidget* low = add("low", Rect(0, 0, 100, 100));
    ProbeWidget* high = add("high", Rect(0, 0, 100, 100));
    high->setEnabled(false);
    send(mouse(MouseEvent::Pressed, 10, 10, MouseEvent::Left));
    low->setEnabled(false);
    send(mouse(MouseEvent::Pressed, 20, 20, MouseEvent::Left));
    EXPECT_EQ(only(log, ""), (CallLog{"low pressed", "low focus", "s background pressed", "low unfocus"}));
}

// With no focused widget the key goes nowhere; each press moves focus, the old widget unfocusing
// before the new one focuses.
TEST_F(WidgetDispatch, KeysGoOnlyToTheWidgetLastPressed) {
    add("a", Rect(0, 0, 50, 50));
    add("b", Rect(100, 0, 50, 50));
    KeyEvent key;
    key.key = 13;
    screen->handleKeyEvent(key);
    EXPECT_TRUE(log.empty());
    send(mouse(MouseEvent::Pressed, 10, 10, MouseEvent::Left));
    screen->handleKeyEvent(key);
    send(mouse(MouseEvent::Pressed, 110, 10, MouseEvent::Left));
    screen->handleKeyEvent(key);
    EXPECT_EQ(only(log, ""),
              (CallLog{"a pressed", "a focus", "a key 13", "b pressed", "a unfocus", "b focus", "b key 13"}));
}

// victim is pressed but never focused, so other keeps focus throughout and no focus lines are
// expected.
TEST_F(WidgetDispatch, SafeRemovalInsideOwnPressIsDeferredAndLeavesNoStalePointer) {
    ProbeWidget* victim = add("victim", Rect(0, 0, 50, 50));
    add("other", Rect(100, 0, 50, 50));
    send(mouse(MouseEvent::Pressed, 110, 10, MouseEvent::Left));  // other has the focus
    victim->onPress = [this, victim] { screen->safeRemoveWidget(victim); };
    log.clear();

    send(mouse(MouseEvent::Pressed, 10, 10, MouseEvent::Left));
    // The press that removed it must not leave it hovered or focused: both
    // would point at freed memory after the next update.
    EXPECT_EQ(wm().getPointed(), nullptr);
    EXPECT_NE(wm().getFocused(), victim);
    EXPECT_NE(wm().widgetAt(10, 10), victim);

    send(mouse(MouseEvent::Pressed, 110, 10, MouseEvent::Left));  // dropped until the next update
    CallLog drawLog;
    RecordingGraphics g(drawLog);
    // The draw already skips the victim, which is deleted during update after the other widgets'
    // updates and before the screen's onUpdate.
    screen->draw(g);
    screen->update(10);
    EXPECT_EQ(only(log, ""), (CallLog{"victim pressed", "s background", "other draw", "other update",
                                      "victim deleted", "s onUpdate"}));
    EXPECT_EQ(screen->getWidgets().size(), 2u);

    log.clear();
    // The move onto the empty spot logs nothing; the press reaches other with no focus line, as
    // other still holds focus.
    send(mouse(MouseEvent::Moved, 10, 10));
    send(mouse(MouseEvent::Pressed, 110, 10, MouseEvent::Left));
    EXPECT_EQ(log, (CallLog{"other pressed"}));
}

// A removal requested from a widget's update leaves no hold on input: the press right after that
// update reaches button.
TEST_F(WidgetDispatch, ARemovalDuringTheUpdateDropsNoInputOfTheNextFrame) {
    // Screens retire effect widgets from their update all the time (a fade that
    // ended, a finished animation); the player's click that follows must land.
    ProbeWidget* button = add("button", Rect(0, 0, 50, 50));
    ProbeWidget* effect = add("effect", Rect(200, 0, 50, 50));
    effect->onUpdate = [this, effect] { screen->safeRemoveWidget(effect); };
    screen->update(10);
    log.clear();

    send(mouse(MouseEvent::Pressed, 10, 10, MouseEvent::Left));
    EXPECT_EQ(log, (CallLog{"button pressed", "button focus"}));
    (void)button;
}

// Each case requests a safe removal and then removes the widget again by another path; two updates
// give any second deletion the chance to show.
TEST_F(WidgetDispatch, EveryRemovalPathDeletesAWidgetExactlyOnce) {
    struct Case {
        const char* what;
        std::function<void(ProbeScreen&, ProbeWidget*)> remove;
    };
    const Case cases[] = {
        {"safe twice", [](ProbeScreen& s, ProbeWidget* w) { s.safeRemoveWidget(w); s.safeRemoveWidget(w); }},
        {"safe then remove", [](ProbeScreen& s, ProbeWidget* w) { s.safeRemoveWidget(w); s.removeWidget(w); }},
        {"safe then remove all", [](ProbeScreen& s, ProbeWidget* w) { s.safeRemoveWidget(w); s.removeAllWidgets(); }},
    };
    for (const Case& c : cases) {
        log.clear();
        ProbeWidget* w = add("w", Rect(0, 0, 10, 10));
        c.remove(*screen, w);
        screen->update(10);
        screen->update(10);
        EXPECT_EQ(only(log, "w deleted").size(), 1u) << c.what;
    }
}

// An immediate removeWidget clears both the drag and the focus the press had given a.
TEST_F(WidgetDispatch, RemovingTheDraggedWidgetForgetsTheDrag) {
    ProbeWidget* a = add("a", Rect(0, 0, 50, 50));
    send(mouse(MouseEvent::Pressed, 10, 10, MouseEvent::Left));
    send(mouse(MouseEvent::Moved, 300, 300, MouseEvent::Left));
    ASSERT_EQ(wm().getDragged(), a);
    screen->removeWidget(a);
    EXPECT_EQ(wm().getDragged(), nullptr);
    EXPECT_EQ(wm().getFocused(), nullptr);
}

// Released over another widget, with or without a drag in between: that widget
// is hovered (enter) before the pressed one hears the release, so a button that
// clicks only while hovered takes the very next click.
TEST_F(WidgetDispatch, ReleaseOverAnotherWidgetHoversItBeforeTheReleaseIsHeard) {
    const struct {
        const char* what;
        bool drag;
        CallLog expected;
    } cases[] = {
        {"dragged across", true, {"a leave", "a moved 210,10", "b enter", "a released"}},
        {"no motion between", false, {"a leave", "b enter", "a released"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProbeWidget* a = add("a", Rect(0, 0, 50, 50));
        ProbeWidget* b = add("b", Rect(200, 0, 50, 50));
        send(mouse(MouseEvent::Moved, 10, 10));
        send(mouse(MouseEvent::Pressed, 10, 10, MouseEvent::Left));
        log.clear();
        if (c.drag) send(mouse(MouseEvent::Moved, 210, 10, MouseEvent::Left));
        send(mouse(MouseEvent::Released, 210, 10));
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(wm().getPointed(), b);
        EXPECT_EQ(wm().getDragged(), nullptr);

        log.clear();
        send(mouse(MouseEvent::Pressed, 210, 10, MouseEvent::Left));
        send(mouse(MouseEvent::Released, 210, 10));
        // a held focus from its press, so b's press unfocuses a before b focuses.
        EXPECT_EQ(log, (CallLog{"b pressed", "a unfocus", "b focus", "b released"}));
        screen->removeWidget(a);
        screen->removeWidget(b);
        screen->update(10);  // input resumes after the removals
    }
}

// The pointer rests while widgets come and go under it: whatever can be hit
// there ends up hovered, so a button that clicks only while hovered takes the
// next press without the pointer having to move.
TEST_F(WidgetDispatch, RestingPointerHoversWhatAppearsOrIsUncoveredUnderIt) {
    // The button starts hidden and disabled under the resting pointer, so nothing is hovered yet.
    app.mouse = Point(110, 110);
    ProbeWidget* button = add("button", Rect(100, 100, 50, 50));
    button->setEnabled(false);
    button->setVisible(false);
    log.clear();

    button->setVisible(true);
    EXPECT_TRUE(log.empty()) << "still disabled";
    button->setEnabled(true);
    // A stage widget added above it takes the hover, then is made inert.
    ProbeWidget* cover = add("cover", Rect(0, 0, 400, 400));
    cover->setEnabled(false);
    // Each change in what can be hit under the pointer moves the hover: enabling button enters it,
    // the cover added on top takes it, and disabling the cover hands it back.
    EXPECT_EQ(log, (CallLog{"button enter", "button leave", "cover enter", "cover leave", "button enter"}));
    EXPECT_EQ(wm().getPointed(), button);

    log.clear();
    send(mouse(MouseEvent::Pressed, 110, 110, MouseEvent::Left));
    button->setEnabled(false);  // held: the press keeps its widget
    button->setEnabled(true);
    send(mouse(MouseEvent::Released, 110, 110));
    EXPECT_EQ(log, (CallLog{"button pressed", "button focus", "button released"}));

    // Disabled while hovered: it hears the leave, and the widget it uncovers is
    // hovered in its place.
    ProbeWidget* low = add("low", Rect(100, 100, 20, 20));
    // button is brought above low, which stays hidden under it until button is disabled.
    wm().bringToFront(button);
    log.clear();
    button->setEnabled(false);
    EXPECT_EQ(log, (CallLog{"button leave", "low enter"}));
    EXPECT_EQ(wm().getPointed(), low);
}

// Every way the hover can move must keep each widget's enter and leave strictly
// in turn: a second enter replays a button's hover sound and its listener's
// "entered" without a matching "left".
TEST_F(WidgetDispatch, EveryWidgetHearsEnterAndLeaveStrictlyInTurn) {
    // Each script moves the hover a different way; afterwards the log is scanned per widget and
    // each enter or leave must differ from the one before, starting from an implied leave, so a
    // widget's first such event must be an enter.
    const struct {
        const char* what;
        std::function<void(ProbeWidget*, ProbeWidget*)> script;
    } cases[] = {
        {"brought to front while hovered", [this](ProbeWidget* a, ProbeWidget*) {
             send(mouse(MouseEvent::Moved, 110, 110));
             wm().bringToFront(a);
             wm().bringToFront(a);
         }},
        {"hover refreshed while hovered", [this](ProbeWidget* a, ProbeWidget*) {
             send(mouse(MouseEvent::Moved, 110, 110));
             // Asking for a hover refresh or reporting a change on the already hovered widget must
             // not enter it a second time.
             wm().refreshHoverFor(a);
             wm().hittabilityChanged(a);
         }},
        {"pointed forgotten by a removal in the update", [this](ProbeWidget*, ProbeWidget* b) {
             send(mouse(MouseEvent::Moved, 110, 110));
             // b removes itself during update; the move that follows must not enter a again.
             b->onUpdate = [this, b] { screen->safeRemoveWidget(b); };
             screen->update(10);
             send(mouse(MouseEvent::Moved, 115, 115));
         }},
        {"disabled and enabled again under a resting pointer", [this](ProbeWidget* a, ProbeWidget*) {
             send(mouse(MouseEvent::Moved, 110, 110));
             a->setEnabled(false);
             a->setEnabled(true);
         }},
        {"disabled while held, released elsewhere", [this](ProbeWidget* a, ProbeWidget*) {
             send(mouse(MouseEvent::Moved, 110, 110));
             send(mouse(MouseEvent::Pressed, 110, 110, MouseEvent::Left));
             a->setEnabled(false);
             // Disabled while pressed, released far away, then enabled and moved back onto a.
             send(mouse(MouseEvent::Released, 600, 600));
             a->setEnabled(true);
             send(mouse(MouseEvent::Moved, 110, 110));
         }},
        {"dragged out, round and back", [this](ProbeWidget*, ProbeWidget*) {
             send(mouse(MouseEvent::Moved, 110, 110));
             send(mouse(MouseEvent::Pressed, 110, 110, MouseEvent::Left));
             // Out, back over a at 120, out again, far off at 2000, and back at 130 before the
             // release.
             for (int x : {300, 310, 120, 300, 2000, 130}) send(mouse(MouseEvent::Moved, x, 110, MouseEvent::Left));
             send(mouse(MouseEvent::Released, 130, 110));
             send(mouse(MouseEvent::Moved, 2000, 110));
         }},
        {"pressed elsewhere without motion", [this](ProbeWidget*, ProbeWidget*) {
             send(mouse(MouseEvent::Moved, 110, 110));
             // The pointer leaves a by a press alone, with no move first, then moves back to a.
             send(mouse(MouseEvent::Pressed, 500, 500, MouseEvent::Left));
             send(mouse(MouseEvent::Moved, 510, 500));
             send(mouse(MouseEvent::Moved, 110, 110));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with the pointer away so adding a and b hovers nothing, then parks it
        // over a before the script runs.
        app.mouse = Point(1000, 750);
        ProbeWidget* a = add("a", Rect(100, 100, 50, 50));
        ProbeWidget* b = add("b", Rect(0, 0, 20, 20));
        log.clear();
        app.mouse = Point(110, 110);
        c.script(a, b);
        for (const char* name : {"a", "b"}) {
            std::string last = "leave";
            for (const std::string& line : log) {
                for (const char* what : {"enter", "leave"}) {
                    if (line != std::string(name) + " " + what) continue;
                    EXPECT_NE(last, what) << name << " heard " << what << " twice in a row";
                    last = what;
                }
            }
        }
        // The widget last entered and the one the manager points at must agree about a.
        EXPECT_EQ(wm().getEntered() == a, wm().getPointed() == a) << "a lit but not pointed, or the reverse";
        screen->removeWidget(a);
        // b may already be gone, removed from its own update in one script.
        if (wm().contains(b)) screen->removeWidget(b);
        screen->update(10);
    }
}

// A screen opened over a hovered button (the scene's Journal) hears every motion
// itself; when it goes, the button below must not stay lit where the pointer
// no longer is, and what the pointer rests on now is hovered.
TEST_F(WidgetDispatch, ScreenBackOnTopHoversWhereThePointerRestsNow) {
    // A cover screen is launched over the pressed journal and popped with the pointer resting at
    // restsAt; only the two buttons' hover lines from the pop are compared.
    const struct {
        const char* what;
        Point restsAt;
        bool pressOpensTheCover;
        CallLog expected;
    } cases[] = {
        {"moved onto nothing", {600, 600}, false, {"journal leave"}},
        {"moved onto another button", {210, 10}, false, {"journal leave", "hint enter"}},
        {"back where it was", {10, 10}, false, {}},
        {"the press opened the cover", {210, 10}, true, {"journal leave", "hint enter"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app.mouse = Point(1000, 750);
        ProbeWidget* journal = add("journal", Rect(0, 0, 50, 50));
        ProbeWidget* hint = add("hint", Rect(200, 0, 50, 50));
        send(mouse(MouseEvent::Moved, 10, 10));
        send(mouse(MouseEvent::Pressed, 10, 10, MouseEvent::Left));
        // In the last case the button stays held while the cover opens, as when the press itself
        // opens a screen.
        if (!c.pressOpensTheCover) send(mouse(MouseEvent::Released, 10, 10));
        auto* cover = new ProbeScreen(log, "cover");
        app.launchState(cover);
        app.mouse = c.restsAt;
        log.clear();
        // Popping brings the screen back on top, which must refresh hover at app.mouse: journal
        // leaves unless the pointer is still on it, and hint is entered if the pointer rests on
        // it.
        app.popState();
        CallLog hovers;
        for (const std::string& line : log)
            if (line == "journal enter" || line == "journal leave" || line == "hint enter" || line == "hint leave")
                hovers.push_back(line);
        EXPECT_EQ(hovers, c.expected);
        // Lets the popped cover be deleted before the next case.
        app.endFrame();
        screen->removeWidget(journal);
        screen->removeWidget(hint);
        screen->update(10);
    }
}

}  // namespace
