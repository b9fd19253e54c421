// The standard controls driven through a screen's widget manager, as event
// scripts with the listener's log.
#include <gtest/gtest.h>

#include <memory>

#include "engine/gui/ActiveFadingImageWidget.h"
#include "engine/gui/CheckBoxWidget.h"
#include "engine/gui/CountdownButton.h"
#include "engine/gui/MenuButton.h"
#include "engine/gui/SimpleImageButton.h"
#include "engine/gui/SimpleTextButton.h"
#include "engine/gui/SimpleTextListWidget.h"
#include "engine/gui/SliderWidget.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/WidgetManager.h"
#include "tests/gui/WidgetDoubles.h"

namespace {

constexpr uint32_t held = MouseEvent::Left;

class Controls : public WidgetStage {
protected:
    template <class W>
    W* add(W* w, int x, int y) {
        Rect r = w->getRect();
        w->setRect(Rect(x, y, r.z, r.w, r.h));
        screen->addWidget(w);
        return w;
    }
    void click(int x, int y) {
        send(MouseEvent::Moved, x, y);
        send(MouseEvent::Pressed, x, y, held);
        send(MouseEvent::Released, x, y, held);
    }
    WidgetManager& wm() { return *screen->getWidgetManager(); }

    PixelTexture normal{"normal", 40, 40};
    PixelTexture over{"over", 40, 40};
    PixelTexture down{"down", 40, 40};
};

// One script, every kind of button: a click needs a press on the button. The
// image and menu buttons also need the release over it (leaving in between
// cancels the click, coming back restores it); the text buttons and the active
// fading image click wherever they are let go.
TEST_F(Controls, ClickNeedsAPressOnTheButtonAndForSomeTheReleaseOverIt) {
    CallLog fontLog;
    GridFont font(fontLog, 8, 16);
    using Make = std::function<Widget*()>;
    struct Kind {
        const char* name;
        Make make;
        bool clicksWhereverReleased;
    };
    const std::vector<Kind> kinds = {
        {"StaticImageButton", [&] { return new StaticImageButton(&over, &down, &events, &normal, 7); }, false},
        {"SimpleTextButton",
         [&] {
             auto* b = new SimpleTextButton("Go", &events, &font, 7);
             b->setRect(Rect(0, 0, 40, 40));
             return b;
         },
         true},
        {"SimpleImageButton", [&] { return new SimpleImageButton("Go", &events, &font, 7, &normal, &over, &down); },
         true},
        {"MenuButton", [&] { return new MenuButton("Go", &events, 7, &font, nullptr, &normal); }, false},
        {"ActiveFadingImageWidget",
         [&] { return new ActiveFadingImageWidget(&normal, &over, 0, 0, 200, &events, 7); }, true},
    };
    struct Script {
        const char* name;
        std::vector<MouseEvent> events;
        int clicks;
        // Clicks for the kinds that click wherever they are let go.
        int clicksWhereverReleased;
    };
    const std::vector<Script> scripts = {
        {"press and release over it",
         {mouse(MouseEvent::Moved, 110, 110), mouse(MouseEvent::Pressed, 110, 110, held),
          mouse(MouseEvent::Released, 112, 112, held)},
         1, 1},
        {"drag off and release elsewhere",
         {mouse(MouseEvent::Moved, 110, 110), mouse(MouseEvent::Pressed, 110, 110, held),
          mouse(MouseEvent::Moved, 300, 300, held), mouse(MouseEvent::Released, 300, 300, held)},
         0, 1},
        {"drag off, come back, release",
         {mouse(MouseEvent::Moved, 110, 110), mouse(MouseEvent::Pressed, 110, 110, held),
          mouse(MouseEvent::Moved, 300, 300, held), mouse(MouseEvent::Moved, 120, 120, held),
          mouse(MouseEvent::Released, 120, 120, held)},
         1, 1},
        {"press elsewhere, drag on, release over it",
         {mouse(MouseEvent::Moved, 300, 300), mouse(MouseEvent::Pressed, 300, 300, held),
          mouse(MouseEvent::Moved, 120, 120, held), mouse(MouseEvent::Released, 120, 120, held)},
         0, 0},
    };
    for (const Kind& kind : kinds) {
        for (const Script& script : scripts) {
            SCOPED_TRACE(std::string(kind.name) + ": " + script.name);
            Widget* w = kind.make();
            w->setRect(Rect(100, 100, 0, 40, 40));
            app.mouse = Point(1000, 750);
            screen->addWidget(w);
            log.clear();
            for (MouseEvent e : script.events) {
                app.mouse = Point(e.x, e.y);
                screen->handleEvent(e);
            }
            EXPECT_EQ(int(only(log, "7 clicked").size()),
                      kind.clicksWhereverReleased ? script.clicksWhereverReleased : script.clicks);
            const bool pressedOnIt = script.events[1].x == 110;
            EXPECT_EQ(int(only(log, "7 pressed").size()), pressedOnIt ? 1 : 0);
            screen->removeWidget(w);
            screen->update(0);  // input resumes after the pass that follows a removal
        }
    }
}

TEST_F(Controls, ImageButtonShowsTheTextureOfItsState) {
    auto* b = add(new StaticImageButton(&over, &down, &events, &normal, 7), 100, 100);
    SoundsHeard sounds(log);
    struct Step {
        int type, x, y;
        uint32_t buttons;
        Texture* shown;
    };
    const Step steps[] = {
        {MouseEvent::Moved, 110, 110, 0, &over},         {MouseEvent::Pressed, 110, 110, held, &down},
        {MouseEvent::Moved, 300, 300, held, &normal},    {MouseEvent::Moved, 120, 120, held, &down},
        {MouseEvent::Released, 120, 120, held, &over},   {MouseEvent::Moved, 500, 500, 0, &normal},
    };
    for (const Step& s : steps) {
        send(s.type, s.x, s.y, s.buttons);
        EXPECT_EQ(b->getCurrentTexture(), s.shown) << "after event " << s.type << " at " << s.x;
    }
    EXPECT_EQ(log, (CallLog{"sound BUTTON_OVER", "7 entered", "sound BUTTON_PRESS", "7 pressed", "7 left",
                            "sound BUTTON_OVER", "7 entered", "7 clicked", "7 left"}));

    log.clear();
    b->setSilent(true);
    click(110, 110);
    EXPECT_EQ(only(log, "sound"), CallLog{});

    // Moved while managed, then the list re-sorted by a newcomer: it must
    // stay above the screen's full-window listener.
    b->setPosition(600, 100);
    screen->addWidget(new ProbeWidget(screenLog, "later", Rect(900, 700, 10, 10)));
    EXPECT_EQ(wm().widgetAt(610, 110), b);
}

// Only opaque pixels of a round button react, unless it asks for its rectangle.
TEST_F(Controls, TransparentCornersOfARoundButton) {
    std::unique_ptr<PixelTexture> disc(PixelTexture::round("disc", 40));
    auto* b = add(new StaticImageButton(disc.get(), disc.get(), &events, disc.get(), 7), 100, 100);
    struct Probe {
        int x, y;
        bool byPixel, byRectangle;
    };
    const Probe probes[] = {
        {101, 101, false, true},  // top-left corner
        {138, 138, false, true},  // bottom-right corner
        {120, 120, true, true},   // centre
        {120, 100, true, true},   // top of the disc
        {140, 120, false, false}, // right edge is outside
        {99, 120, false, false},
    };
    for (bool rectangular : {false, true}) {
        b->setRectangularHit(rectangular);
        for (const Probe& p : probes) {
            const bool want = rectangular ? p.byRectangle : p.byPixel;
            EXPECT_EQ(b->contains(p.x, p.y), want) << p.x << "," << p.y << " rectangular " << rectangular;
            EXPECT_EQ(wm().widgetAt(p.x, p.y) == b, want) << p.x << "," << p.y;
        }
    }
    b->setRectangularHit(false);
    log.clear();
    send(MouseEvent::Pressed, 101, 101, held);
    EXPECT_EQ(log, CallLog{}) << "a press on a transparent corner goes to what lies below";
    b->setVisible(false);
    EXPECT_FALSE(b->contains(120, 120));
}

TEST_F(Controls, DisabledHoveredButtonTurnsNormalTintedAndDeaf) {
    auto* b = add(new StaticImageButton(&over, &down, &events, &normal, 7), 100, 100);
    b->setDisabledTint(Color(128, 128, 128, 200));
    send(MouseEvent::Moved, 110, 110);
    send(MouseEvent::Pressed, 110, 110, held);
    // Disabled as any widget, the way a screen disables a row of them.
    static_cast<Widget*>(b)->setEnabled(false);
    EXPECT_FALSE(b->isHovered());
    EXPECT_FALSE(b->isPressed());
    EXPECT_EQ(b->getCurrentTexture(), &normal);

    CallLog drawn;
    TintGraphics g(drawn);
    b->draw(g, *screen);
    EXPECT_EQ(drawn, CallLog{"image normal at 0,0 128,128,128,200"});

    log.clear();
    send(MouseEvent::Released, 110, 110, held);
    // The hover it had when it was disabled ends with the press, so that the
    // enter below is not a second one in a row.
    EXPECT_EQ(log, CallLog{"7 left"});
    log.clear();
    send(MouseEvent::Moved, 115, 115);
    send(MouseEvent::Pressed, 115, 115, held);
    send(MouseEvent::Released, 115, 115, held);
    EXPECT_EQ(log, CallLog{}) << "a disabled button hears nothing";

    b->setEnabled(true);  // the pointer still rests on it
    EXPECT_EQ(log, CallLog{"7 entered"});
    EXPECT_TRUE(b->isHovered());
    drawn.clear();
    b->draw(g, *screen);
    EXPECT_EQ(drawn, CallLog{"image over at 0,0 255,255,255,255"});
}

// The glow restarts itself every second from inside its own finishing
// callback; freeing the running action there would be a use after free.
TEST_F(Controls, PulseSwellsAndFadesForAsLongAsTheButtonLives) {
    auto* b = add(new StaticImageButton(&over, &down, &events, &normal, 7, true), 100, 100);
    CallLog drawn;
    TintGraphics g(drawn);
    int highest = 0, lowest = 255;
    for (int frame = 0; frame < 400; ++frame) {  // 4 s in 10 ms frames
        screen->update(10);
        const int a = b->getPulseAlpha();
        ASSERT_GE(a, 0);
        ASSERT_LE(a, 255);
        if (frame >= 200) {
            highest = std::max(highest, a);
            lowest = std::min(lowest, a);
        }
    }
    EXPECT_GE(highest, 240) << "still swelling after three cycles";
    EXPECT_LE(lowest, 15);

    while (b->getPulseAlpha() < 100) screen->update(10);
    b->draw(g, *screen);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0], "image normal at 0,0 255,255,255,255");
    EXPECT_EQ(drawn[1].rfind("image over at 0,0 255,255,255,", 0), 0u) << drawn[1];

    drawn.clear();
    send(MouseEvent::Moved, 110, 110);
    b->draw(g, *screen);
    EXPECT_EQ(drawn, CallLog{"image over at 0,0 255,255,255,255"}) << "no glow over the hovered picture";
}

TEST_F(Controls, CountdownButtonCountsDisabledThenTakesItsLabelAndClicks) {
    CallLog fontLog;
    GridFont font(fontLog, 8, 16);
    auto* b = add(new CountdownButton(&over, &down, &events, &normal, 1000, &font, 41, 41000, "Skip"), 100, 100);
    struct Check {
        int at;  // ms since start
        const char* shown;
        bool enabled;
    };
    const Check checks[] = {{0, "41", false}, {999, "41", false}, {1000, "40", false},
                            {40999, "1", false}, {41000, "", true}, {42000, "", true}};
    int now = 0;
    for (const Check& c : checks) {
        while (now < c.at) {
            const int step = std::min(100, c.at - now);
            screen->update(step);
            now += step;
        }
        // The sequence notices a finished step one update late.
        if (c.enabled) screen->update(0);
        EXPECT_EQ(b->isEnabled(), c.enabled) << "at " << c.at;
        if (!c.enabled) {
            EXPECT_EQ(b->getCountText(), c.shown) << "at " << c.at;
        }
    }
    EXPECT_EQ(b->getLabel(), "Skip");
    log.clear();
    click(110, 110);
    EXPECT_EQ(only(log, "1000 clicked"), CallLog{"1000 clicked"});
}

// Dragged beyond either end the value stops at 0 or 1, and the knob follows
// the pointer outside the slider's rectangle.
TEST_F(Controls, SliderDraggedPastItsEnds) {
    PixelTexture rail("rail", 10, 6), knob("knob", 20, 20);
    auto* horizontal = add(new SliderWidget(&events, 1, &rail, &knob, 200, false), 100, 100);
    auto* vertical = add(new SliderWidget(&events, 2, &rail, &knob, 100, true), 500, 100);
    EXPECT_EQ(horizontal->getRect().w, 220);
    EXPECT_EQ(vertical->getRect().h, 120);
    struct Drag {
        SliderWidget* slider;
        Point press, to;
        float value;
    };
    // The knob's centre follows the pointer: 10 px of grab offset.
    const Drag drags[] = {
        {horizontal, {110, 110}, {210, 110}, 0.5f},     {horizontal, {110, 110}, {1020, 110}, 1.0f},
        {horizontal, {300, 110}, {5, 700}, 0.0f},       {horizontal, {300, 110}, {0, 110}, 0.0f},
        {vertical, {510, 110}, {510, 185}, 0.75f},      {vertical, {510, 150}, {900, 760}, 1.0f},
        {vertical, {510, 150}, {510, 0}, 0.0f},
    };
    for (const Drag& d : drags) {
        events.values.clear();
        send(MouseEvent::Moved, d.press.x, d.press.y);
        send(MouseEvent::Pressed, d.press.x, d.press.y, held);
        send(MouseEvent::Moved, (d.press.x + d.to.x) / 2, (d.press.y + d.to.y) / 2, held);
        send(MouseEvent::Moved, d.to.x, d.to.y, held);
        send(MouseEvent::Released, d.to.x, d.to.y, held);
        EXPECT_FLOAT_EQ(d.slider->getValue(), d.value) << "to " << d.to.x << "," << d.to.y;
        ASSERT_GE(events.values.size(), 3u) << "press and every motion report";
        for (float v : events.values) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 1.0f);
        }
        EXPECT_FALSE(d.slider->isDragging());
    }
    send(MouseEvent::Moved, 700, 700);
    const size_t reports = events.values.size();
    send(MouseEvent::Moved, 150, 110);
    EXPECT_EQ(events.values.size(), reports) << "motion without a drag changes nothing";

    // Let go outside the window: the release never arrives, and the next
    // motion without a button must not move the knob.
    send(MouseEvent::Pressed, 210, 110, held);
    send(MouseEvent::Moved, 2000, 110, held);
    send(MouseEvent::Moved, 150, 110);
    send(MouseEvent::Moved, 250, 110);
    EXPECT_FLOAT_EQ(horizontal->getValue(), 0.5f);
    EXPECT_FALSE(horizontal->isDragging());

    auto* stuck = add(new SliderWidget(&events, 3, &rail, &knob, 0, false), 100, 300);
    send(MouseEvent::Pressed, 115, 305, held);
    EXPECT_EQ(stuck->getValue(), 0.0f) << "no travel, no division by zero";
    horizontal->setValue(7.0f);
    EXPECT_EQ(horizontal->getValue(), 1.0f);
}

TEST_F(Controls, CheckBoxFlipsOnEachPressWithItsSound) {
    PixelTexture off("off", 20, 20), on("on", 20, 20);
    auto* box = add(new CheckBoxWidget(&events, 4, &off, &on), 100, 100);
    SoundsHeard sounds(log);
    click(105, 105);
    click(105, 105);
    box->setChecked(true);
    EXPECT_EQ(log, (CallLog{"sound CHECKBOX_CHECK", "4 checked", "sound CHECKBOX_UNCHECK", "4 unchecked"}));
}

TEST_F(Controls, TextListSelectsTheRowPressed) {
    CallLog fontLog;
    GridFont font(fontLog, 8, 20);
    auto* list = add(new SimpleTextListWidget(&events, &font, 9), 100, 100);
    list->setRect(Rect(100, 100, list->getRect().z, 200, 60));  // three rows
    for (const char* name : {"Ada", "Bram", "Cato", "Dirk"}) list->addItem(name);
    struct Press {
        int y, firstVisible;
        const char* heard;  // null: nothing
    };
    const Press presses[] = {
        {100, 0, "9 selected 0"}, {119, 0, "9 selected 0"}, {120, 0, "9 selected 1"},
        {155, 0, "9 selected 2"}, {155, 1, "9 selected 3"}, {135, 3, "9 selected 2"},
    };
    for (const Press& p : presses) {
        list->setFirstVisible(p.firstVisible);
        log.clear();
        send(MouseEvent::Pressed, 150, p.y, held);
        EXPECT_EQ(log, p.heard ? CallLog{p.heard} : CallLog{}) << "y " << p.y << " from row " << p.firstVisible;
    }
    EXPECT_EQ(list->getFirstVisible(), 1) << "scrolling stops at the last full page";

    CallLog noLog;
    GridFont broken(noLog, 8, 0);
    auto* empty = add(new SimpleTextListWidget(&events, &broken, 10), 400, 100);
    empty->setRect(Rect(400, 100, empty->getRect().z, 100, 100));
    empty->addItem("x");
    log.clear();
    send(MouseEvent::Pressed, 410, 110, held);
    EXPECT_EQ(log, CallLog{}) << "a font without line height selects nothing";
}

// Removing rows keeps the selection on the row it was on; the removed
// selected row hands it to the row taking its place.
TEST_F(Controls, TextListRemovalKeepsTheSelectionOnItsRow) {
    CallLog fontLog;
    GridFont font(fontLog, 8, 20);
    struct Case {
        int selected, removed;
        int after;          // selection afterwards
        const char* heard;  // null: nothing
    };
    const Case cases[] = {
        {2, 0, 1, "9 selected 1"},    // rows above move it up
        {0, 2, 0, "9 selected 0"},    // removing the last row leaves row 0 alone
        {1, 2, 1, "9 selected 1"},
        {2, 2, 1, "9 selected 1"},    // the selected last row: the one above
        {1, 1, 1, "9 selected 1"},    // the selected middle row: the next one slides in
        {-1, 2, -1, "9 selected -1"},
        {1, 3, 1, nullptr},           // no such row: nothing changes
        {1, -1, 1, nullptr},
    };
    for (const Case& c : cases) {
        SimpleTextListWidget list(&events, &font, 9);
        for (const char* name : {"Ada", "Bram", "Cato"}) list.addItem(name);
        list.select(c.selected);
        log.clear();
        list.removeItem(c.removed);
        EXPECT_EQ(list.getSelected(), c.after) << "selected " << c.selected << ", removed " << c.removed;
        EXPECT_EQ(log, c.heard ? CallLog{c.heard} : CallLog{}) << "selected " << c.selected;
    }
}

TEST_F(Controls, MenuButtonHighlightRunsBothWaysWithoutJumps) {
    CallLog fontLog;
    GridFont normalFont(fontLog, 8, 16), overFont(fontLog, 9, 16);
    auto* b = add(new MenuButton("Play", &events, 0, &normalFont, &overFont, &normal), 100, 100);
    SoundsHeard sounds(log);
    send(MouseEvent::Moved, 110, 110);
    EXPECT_EQ(log, (CallLog{"sound BUTTON_OVER", "0 entered"}));
    int last = b->getHighlight();
    for (int i = 0; i < 10; ++i) {
        screen->update(10);
        EXPECT_GT(b->getHighlight(), last);
        last = b->getHighlight();
    }
    send(MouseEvent::Moved, 500, 500);  // leave half-way
    screen->update(10);
    EXPECT_LT(b->getHighlight(), last);
    EXPECT_GT(b->getHighlight(), last - 40) << "fading out starts where fading in was";
    for (int i = 0; i < 30; ++i) screen->update(10);
    EXPECT_EQ(b->getHighlight(), 0);

    b->setActive(false);
    log.clear();
    click(110, 110);
    EXPECT_EQ(log, CallLog{}) << "an inactive entry is deaf";
    b->setActive(true);  // under the resting pointer: lit again at once
    EXPECT_TRUE(b->isHovered());

    b->setSilent(true);
    log.clear();
    click(112, 112);
    EXPECT_EQ(log, (CallLog{"0 pressed", "0 clicked"}));

}

}  // namespace
