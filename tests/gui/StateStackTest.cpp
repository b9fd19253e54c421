#include <gtest/gtest.h>

#include "engine/gui/Transition.h"
#include "engine/gui/WidgetManager.h"
#include "engine/render/ResourceManager.h"
#include "tests/gui/GuiDoubles.h"
#include "tests/support/TestApp.h"

namespace {

// Logs the state operations the application calls, and its own deletion.
class StackProbe final : public ProbeScreen {
public:
    StackProbe(CallLog& out, const std::string& screenName) : ProbeScreen(out, screenName), log(out) {}
    void launch(GameApp& app) override {
        log.push_back(name + " launch");
        ProbeScreen::launch(app);
    }
    void enter(GameApp& app) override {
        log.push_back(name + " enter");
        ProbeScreen::enter(app);
    }
    void exit(GameApp& app) override {
        log.push_back(name + " exit");
        ProbeScreen::exit(app);
    }
    void suspend(GameApp& app) override {
        log.push_back(name + " suspend");
        ProbeScreen::suspend(app);
    }
    void activate(GameApp& app) override {
        log.push_back(name + " activate");
        ProbeScreen::activate(app);
    }

private:
    CallLog& log;
};

CallLog stackEvents(const CallLog& log) {
    CallLog out;
    for (const auto& line : log) {
        for (const char* what : {" launch", " enter", " exit", " suspend", " activate", " deleted", " loadResources"})
            if (line.size() > std::string(what).size() && line.rfind(what) == line.size() - std::string(what).size())
                out.push_back(line);
    }
    return out;
}

// replaceState takes the top off and exits it, then launches the new state, which
// suspends the one below as any push does; the old top is deleted only at the end
// of the frame. On an empty stack the new state is launched all the same: it was
// handed over to be shown, and left off the stack nothing would ever delete it.
TEST(StateStack, ReplaceExitsTheTopThenLaunchesTheNewStateAndDeletesTheOldLater) {
    CallLog log;
    {
        TestApp empty;
        auto* first = new StackProbe(log, "first");
        empty.replaceState(first);
        EXPECT_EQ(empty.getStates(), std::vector<GameState*>{first});
        EXPECT_EQ(stackEvents(log), (CallLog{"first launch", "first loadResources", "first enter"}));
        empty.replaceState(nullptr);
        EXPECT_EQ(empty.getStates(), std::vector<GameState*>{first});
    }
    EXPECT_EQ(only(log, "first deleted").size(), 1u) << "shutdown deletes what replaceState launched";
    log.clear();
    TestApp app;
    auto* below = new StackProbe(log, "below");
    auto* top = new StackProbe(log, "top");
    app.launchState(below);
    app.launchState(top);
    log.clear();
    auto* next = new StackProbe(log, "next");
    app.replaceState(next);
    EXPECT_EQ(stackEvents(log), (CallLog{"top exit", "next launch", "next loadResources", "below suspend",
                                         "next enter"}));
    EXPECT_EQ(app.getStates(), (std::vector<GameState*>{below, next}));
    EXPECT_FALSE(top->isActive());
    EXPECT_FALSE(below->isActive());
    EXPECT_EQ(app.getRetiredStates(), std::vector<GameState*>{top});

    log.clear();
    app.endFrame();
    EXPECT_EQ(stackEvents(log), CallLog{"top deleted"});
    EXPECT_TRUE(app.getRetiredStates().empty());

}

// A popped state that is pushed again in the same frame stays alive.
TEST(StateStack, StatePoppedAndPushedAgainBeforeTheFrameEndsIsNotDeleted) {
    CallLog log;
    TestApp app;
    auto* screen = new StackProbe(log, "s");
    app.launchState(screen);
    app.popState();
    app.pushState(screen);
    app.endFrame();
    EXPECT_EQ(only(log, "s deleted"), CallLog{});
    EXPECT_EQ(app.topState(), screen);
}

// removeState takes one state out wherever it lies: from the top it is a pop
// (the new top is activated); from beneath another, those around it keep their
// activity, as the one above still covers the one below. Either way it is
// exited at once and deleted at the end of the frame; a state not on the stack
// changes nothing.
TEST(StateStack, RemoveTakesOneStateOutWhereverItLies) {
    struct Case {
        const char* what;
        int removed;  // index into bottom, middle, top; -1 for a stranger
        std::vector<std::string> left;
        CallLog events;
    };
    const Case cases[] = {
        {"the top", 2, {"bottom", "middle"}, {"top exit", "middle activate"}},
        {"the middle", 1, {"bottom", "top"}, {"middle exit"}},
        {"the bottom", 0, {"middle", "top"}, {"bottom exit"}},
        {"not on the stack", -1, {"bottom", "middle", "top"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CallLog log;
        TestApp app;
        std::vector<StackProbe*> probes;
        for (const char* name : {"bottom", "middle", "top"}) {
            probes.push_back(new StackProbe(log, name));
            app.launchState(probes.back());
        }
        StackProbe stranger(log, "stranger");
        log.clear();
        app.removeState(c.removed < 0 ? static_cast<GameState*>(&stranger) : probes[size_t(c.removed)]);
        EXPECT_EQ(stackEvents(log), c.events);
        std::vector<std::string> left;
        for (GameState* s : app.getStates()) left.push_back(static_cast<StackProbe*>(s)->getName());
        EXPECT_EQ(left, c.left);
        EXPECT_TRUE(app.topState()->isActive());
        // Still beneath another state, the bottom one stays suspended.
        if (c.removed != 0) EXPECT_FALSE(probes[0]->isActive());
        // The removed state is gone once the frame ends: its name is taken first.
        const CallLog deleted = c.removed < 0 ? CallLog{} : CallLog{probes[size_t(c.removed)]->getName() + " deleted"};
        log.clear();
        app.endFrame();
        EXPECT_EQ(stackEvents(log), deleted);
    }
}

// close(result, true) switches input off for the whole fade-out: a click in that
// time reaches no widget, and the screen still leaves with its result.
TEST(StateStack, ClicksDuringTheFadeOutOfAClosingScreenAreDropped) {
    for (bool disableInput : {true, false}) {
        SCOPED_TRACE(disableInput);
        CallLog log;
        TestApp app;
        auto* screen = new ProbeScreen(log, "s");
        screen->setLeaveTransition(new FadeOutTransition);
        app.launchState(screen);
        auto* button = new ProbeWidget(log, "button", Rect(10, 10, 50, 50));
        screen->addWidget(button);

        screen->close(5, disableInput);
        log.clear();
        app.advance(200);
        screen->update(16);
        MouseEvent press = mouse(MouseEvent::Pressed, 20, 20, MouseEvent::Left);
        MouseEvent release = mouse(MouseEvent::Released, 20, 20);
        screen->handleEvent(press);
        screen->handleEvent(release);
        EXPECT_EQ(only(log, "button pressed").size(), disableInput ? 0u : 1u);
        EXPECT_EQ(only(log, "button released").size(), disableInput ? 0u : 1u);

        app.advance(400);
        for (int frame = 0; frame < 4; ++frame) screen->update(16);
        EXPECT_EQ(only(log, "s left"), CallLog{"s left 5"});
    }
}

// Pool indices only grow: a released slot is never handed out again (its owner
// may still hold the number), and releasing deletes the manager with what it holds.
TEST(ResourceManagerPool, IndicesAreNeverReusedAndReleasedManagersAreGone) {
    struct CountedTexture final : FakeTexture {
        explicit CountedTexture(int* deaths) : FakeTexture(1, 1), deaths(deaths) {}
        ~CountedTexture() override { ++*deaths; }
        int* deaths;
    };
    TestApp app;
    int deaths = 0;
    int first = -1, second = -1, third = -1;
    ResourceManager* a = app.createResourceManager(first);
    app.createResourceManager(second);
    a->addTexture("T", new CountedTexture(&deaths));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    app.releaseResourceManager(first);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(app.getPooledResourceManager(first), nullptr);
    app.releaseResourceManager(first);  // twice, and out of range: harmless
    app.releaseResourceManager(-1);
    app.releaseResourceManager(99);
    EXPECT_EQ(deaths, 1);

    ResourceManager* c = app.createResourceManager(third);
    EXPECT_EQ(third, 2);
    EXPECT_EQ(app.getPooledResourceManager(third), c);
    EXPECT_NE(app.getPooledResourceManager(second), nullptr);
}

}  // namespace
