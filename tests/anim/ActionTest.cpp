#include "engine/anim/Action.h"

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/GameClock.h"
#include "tests/support/TestApp.h"

namespace {

struct Recorder : ActionListener {
    std::vector<int> finished;
    std::function<void(int)> onFinish;
    void actionFinished(int id) override {
        finished.push_back(id);
        if (onFinish) onFinish(id);
    }
};

// Counts its deletions, to check who owns what.
struct Tracked final : Action {
    explicit Tracked(int* deaths) : deaths(deaths) {}
    ~Tracked() override { ++*deaths; }
    using Action::update;
    void update() override { ++updates; }
    Action* clone() const override { return new Tracked(deaths); }
    int* deaths;
    int updates = 0;
};

}  // namespace

TEST(Action, EmptyCompositesFinishInsideStart) {
    std::unique_ptr<CompositeAction> empties[] = {std::make_unique<ActionSequence>(),
                                                  std::make_unique<ParalelAction>()};
    for (auto& composite : empties) {
        Recorder r;
        composite->start(&r, 42);
        EXPECT_FALSE(composite->isRunning());
        EXPECT_EQ(r.finished, std::vector<int>{42});
        composite->update(10);
        EXPECT_EQ(r.finished.size(), 1u) << "a finished composite must not report again";
    }
}

TEST(Action, SequenceWritesSetterAfterDelayAndFinishesLater) {
    int value = 0;
    ActionSequence seq;
    seq.then(new ActionDelay(Duration(100)))->then(new Setter<int>(&value, 7));
    Recorder r;
    seq.start(&r, 3);

    seq.update(60);
    seq.update(40);  // the delay runs out here ...
    EXPECT_EQ(value, 0);
    seq.update(10);  // ... is noticed here, and the setter starts
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(seq.isRunning());
    seq.update(10);
    EXPECT_TRUE(r.finished.empty());
    seq.update(10);
    EXPECT_FALSE(seq.isRunning());
    EXPECT_EQ(r.finished, std::vector<int>{3});
}

TEST(Action, ByteIncrementatorStepsToExactEnd) {
    unsigned char alpha = 0;
    RelIncrementator<unsigned char> fade(Duration(500), &alpha, 255);
    Recorder r;
    fade.start(&r, 1);
    const unsigned char expected[] = {102, 204, 255};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(r.finished.empty()) << "finished early, before step " << i;
        fade.update(200);
        EXPECT_EQ(alpha, expected[i]) << "step " << i;
    }
    EXPECT_FALSE(fade.isRunning());
    EXPECT_EQ(r.finished, std::vector<int>{1});
}

TEST(Action, InterpolatorsFollowTheGameClock) {
    TestApp app;
    int alpha = 255;
    RelIncrementator<int> fadeOut(Duration(1000), &alpha, -255);
    alpha = 200;  // the change is relative to the value at start, not at construction
    fadeOut.start(nullptr, -1);
    app.advance(250);
    fadeOut.update();
    EXPECT_EQ(alpha, 136);  // 200 - 63.75, truncated toward zero
    app.advance(750);
    fadeOut.update();
    EXPECT_EQ(alpha, -55);
    EXPECT_FALSE(fadeOut.isRunning());

    unsigned char shade = 250;
    RelDecrementator<unsigned char> darken(Duration(100), &shade, 200);
    darken.start(nullptr, -1);
    app.advance(30);
    darken.update();
    EXPECT_EQ(shade, 190);
    app.advance(100);  // overshoot: the exact end replaces the interpolated value
    darken.update();
    EXPECT_EQ(shade, 50);
    EXPECT_FALSE(darken.isRunning());

    float x = 1.5f;
    RelIncrementator<float> move(Duration(200), &x, 10.0f);
    move.start(nullptr, -1);
    app.advance(50);
    move.update();
    EXPECT_FLOAT_EQ(x, 4.0f);

    // Paused game time stops the interpolation.
    app.getClock()->pause();
    app.advance(500);
    move.update();
    EXPECT_FLOAT_EQ(x, 4.0f);
    EXPECT_TRUE(move.isRunning());
}

TEST(Action, DurationFedWithStepsIgnoresTheClockAfterRestart) {
    TestApp app;
    int v = 0;
    RelIncrementator<int> inc(Duration(100), &v, 100);
    inc.start(nullptr, -1);
    inc.update(50);
    EXPECT_EQ(v, 50);
    inc.start(nullptr, -1);  // restarts from the current value, 50
    app.advance(1000);
    inc.update();
    EXPECT_EQ(v, 50) << "a duration fed steps once must not fall back to the clock";
    inc.update(100);
    EXPECT_EQ(v, 150);
}

TEST(Action, ZeroOrNegativeLengthEndsOnFirstUpdate) {
    for (int length : {0, -5}) {
        TestApp app;
        int up = 10;
        unsigned char down = 10;
        RelIncrementator<int> inc(Duration(length), &up, 7);
        RelDecrementator<unsigned char> dec(Duration(length), &down, 4);
        ActionDelay delay{Duration(length)};
        inc.start(nullptr, -1);
        dec.start(nullptr, -1);
        delay.start(nullptr, -1);
        inc.update();  // clock-driven, no time passed
        dec.update(0);
        delay.update();
        EXPECT_EQ(up, 17) << "length " << length;
        EXPECT_EQ(down, 6) << "length " << length;
        EXPECT_FALSE(inc.isRunning());
        EXPECT_FALSE(dec.isRunning());
        EXPECT_FALSE(delay.isRunning());
    }
}

TEST(Action, NoApplicationMeansTimeStandsStill) {
    ASSERT_EQ(GameApp::instance(), nullptr);
    ActionDelay wait{Duration(100)};
    wait.start(nullptr, -1);
    wait.update();
    EXPECT_TRUE(wait.isRunning());
    wait.update(100);
    EXPECT_FALSE(wait.isRunning());
}

TEST(Action, LoopCountsCompletions) {
    struct Case {
        int count;
        int expectedFinishUpdate;  // 0: never within the run
    };
    for (const Case& c : {Case{3, 3}, Case{0, 1}, Case{1, 1}, Case{-1, 0}}) {
        TestApp app;
        LoopAction loop(new ActionDelay(Duration(100)), c.count);
        Recorder r;
        loop.start(&r, 9);
        int finishedAt = 0;
        for (int frame = 1; frame <= 10 && !finishedAt; ++frame) {
            app.advance(100);
            loop.update(5);  // the step is not passed on: the delay runs on the clock
            if (!r.finished.empty()) finishedAt = frame;
        }
        EXPECT_EQ(finishedAt, c.expectedFinishUpdate) << "count " << c.count;
        EXPECT_EQ(r.finished.size(), c.expectedFinishUpdate ? 1u : 0u);
        if (c.count == -1) {
            EXPECT_TRUE(loop.isRunning());
        }
    }
}

TEST(Action, LoopAroundInstantActionNeitherRecursesNorHangs) {
    LoopAction endless(new ActionSequence(), -1);
    endless.start(nullptr, -1);
    for (int i = 0; i < 5; ++i) endless.update();
    EXPECT_TRUE(endless.isRunning());

    LoopAction thrice(new ActionSequence(), 3);
    Recorder r;
    thrice.start(&r, 2);
    for (int i = 0; i < 5 && r.finished.empty(); ++i) thrice.update();
    EXPECT_EQ(r.finished, std::vector<int>{2});
    EXPECT_EQ(thrice.getLoopsDone(), 3);
}

TEST(Action, StopCancelsSilentlyAndStopsChildren) {
    int deaths = 0;
    auto seq = std::make_unique<ActionSequence>();
    seq->add(new ActionDelay(Duration(100)));
    seq->add(new ParalelAction());
    static_cast<ParalelAction*>(seq->child(1))->parallelWith(new ActionDelay(Duration(100)));
    seq->child(1)->start(nullptr, -1);  // a later child left running by hand
    Recorder r;
    seq->start(&r, 1);
    seq->update(10);
    seq->stop();
    EXPECT_FALSE(seq->isRunning());
    EXPECT_FALSE(seq->child(0)->isRunning());
    EXPECT_FALSE(seq->child(1)->isRunning());
    EXPECT_FALSE(static_cast<CompositeAction*>(seq->child(1))->child(0)->isRunning());
    seq->update(1000);
    EXPECT_TRUE(r.finished.empty());

    LoopAction loop(new Tracked(&deaths), -1);
    loop.start(&r, 2);
    loop.stop();
    EXPECT_FALSE(loop.isRunning());
    EXPECT_TRUE(r.finished.empty());
}

TEST(Action, ClonesAreIndependent) {
    int target = 0;
    ActionSequence source;
    source.then(new ActionDelay(Duration(100)))->then(new RelIncrementator<int>(Duration(100), &target, 50));
    source.start(nullptr, -1);
    source.update(30);
    std::unique_ptr<Action> copy(source.clone());
    ASSERT_NE(dynamic_cast<ActionSequence*>(copy.get()), nullptr);
    for (int i = 0; i < 6; ++i) copy->update(70);
    EXPECT_FALSE(copy->isRunning());
    EXPECT_EQ(target, 50);
    EXPECT_TRUE(source.isRunning());
    EXPECT_TRUE(source.child(0)->isRunning()) << "the clone advanced the source's delay";
    EXPECT_FALSE(source.child(1)->isRunning());

    // A cloned loop's inner action reports to the clone, not to the source.
    LoopAction loop(new ActionDelay(Duration(10)), 5);
    loop.start(nullptr, -1);
    std::unique_ptr<Action> loopCopy(loop.clone());
    TestApp app;
    loopCopy->start(nullptr, -1);
    app.advance(10);
    loopCopy->update();
    EXPECT_EQ(static_cast<LoopAction*>(loopCopy.get())->getLoopsDone(), 1);
    EXPECT_EQ(loop.getLoopsDone(), 0);

    int value = 0;
    Setter<int> setter(&value, 12);
    std::unique_ptr<Action> setterCopy(setter.clone());
    auto* asSetter = dynamic_cast<Setter<int>*>(setterCopy.get());
    ASSERT_NE(asSetter, nullptr);
    EXPECT_EQ(asSetter->getTarget(), &value);
    EXPECT_EQ(asSetter->getValue(), 12);
    asSetter->start(nullptr, -1);
    EXPECT_EQ(value, 12);
    EXPECT_FALSE(setter.isRunning());
}

TEST(Action, ListenerMayRestartFromInsideFinish) {
    int v = 0;
    RelIncrementator<int> inc(Duration(100), &v, 10);
    Recorder r;
    r.onFinish = [&](int) {
        if (r.finished.size() < 2) inc.start(&r, 5);
    };
    inc.start(&r, 5);
    inc.update(100);
    EXPECT_TRUE(inc.isRunning()) << "restarted by its listener";
    EXPECT_EQ(v, 10);
    inc.update(100);
    EXPECT_EQ(v, 20);  // the second run starts from the value the first left
    EXPECT_EQ(r.finished, (std::vector<int>{5, 5}));
    EXPECT_FALSE(inc.isRunning());

    ActionSequence seq;
    seq.add(new ActionDelay(Duration(10)));
    Recorder sr;
    sr.onFinish = [&](int) {
        if (sr.finished.size() < 2) seq.start(&sr, 6);
    };
    seq.start(&sr, 6);
    for (int i = 0; i < 6; ++i) seq.update(10);
    EXPECT_EQ(sr.finished, (std::vector<int>{6, 6}));
}

TEST(Action, CompositionBuildsFlatOwnedLists) {
    int deaths = 0;
    {
        Action* a = new Tracked(&deaths);
        Action* chain = a->then(new Tracked(&deaths))->then(new Tracked(&deaths));
        std::unique_ptr<Action> owner(chain);
        auto* seq = dynamic_cast<ActionSequence*>(chain);
        ASSERT_NE(seq, nullptr);
        EXPECT_EQ(seq->size(), 3u);
        EXPECT_EQ(seq->child(0), a);

        Action* par = (new Tracked(&deaths))->parallelWith(new Tracked(&deaths));
        EXPECT_EQ(static_cast<ParalelAction*>(par)->parallelWith(new Tracked(&deaths)), par);
        seq->add(par);
        // Each of these would crash or be deleted twice.
        seq->add(nullptr);
        seq->add(seq);
        seq->add(a);
        EXPECT_EQ(seq->size(), 4u);
    }
    EXPECT_EQ(deaths, 6);
}

TEST(Action, ParallelRunsChildrenSideBySide) {
    TestApp app;
    int a = 0, b = 0;
    ParalelAction par;
    par.add(new RelIncrementator<int>(Duration(100), &a, 100));
    par.add(new RelIncrementator<int>(Duration(200), &b, 100));
    Recorder r;
    par.start(&r, 4);
    par.update(100);  // steps go to the children
    EXPECT_EQ(a, 100);
    EXPECT_EQ(b, 50);
    app.advance(1000);
    par.update();  // the children were fed steps, so the clock does not move them
    EXPECT_EQ(b, 50);
    par.update(100);
    EXPECT_EQ(b, 100);
    EXPECT_TRUE(r.finished.empty()) << "finishes only on an update that finds no child running";
    par.update(0);
    EXPECT_EQ(r.finished, std::vector<int>{4});
}

TEST(Action, ContainerUpdatesAndOwnsItsActions) {
    int deaths = 0;
    Tracked* first;
    {
        ActionContainer container;
        first = new Tracked(&deaths);
        container.push_back(first);
        container.push_back(nullptr);
        container.push_back(new Tracked(&deaths));
        container.update(16);
        container.update(16);
        EXPECT_EQ(first->updates, 2);
    }
    EXPECT_EQ(deaths, 2);
}
