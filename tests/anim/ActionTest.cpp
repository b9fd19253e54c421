/*
 * Exercises the timed actions through start, update and stop, with Recorder collecting each finish
 * report by id and Tracked counting updates and deletions. An action advances on the millisecond
 * step passed to update, or on the game clock that TestApp provides when update gets no step. The
 * tests fix on which update a finish is reported and how composites own, stop and clone their
 * children. They also cover empty, zero-length, looping and restarted runs.
 */
#include "engine/anim/Action.h"

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestApp.h"

namespace {

// Stores each finished id in order, so a test sees both whether and how often an action reported.
// onFinish runs after the id is stored, which lets a test act, for instance restart the action,
// from inside the report.
struct Recorder : ActionListener {
    std::vector<int> finished;
    std::function<void()> onFinish;
    void actionFinished(int id) override {
        finished.push_back(id);
        if (onFinish) onFinish();
    }
};

// Counts updates and deletions, to check who advances and who owns what.
struct Tracked final : Action {
    explicit Tracked(int* deaths) : deaths(deaths) {}
    // Each deletion bumps the shared counter, so the total after the owners go out of scope shows
    // how many instances were deleted.
    ~Tracked() override { ++*deaths; }
    using Action::update;
    // Overriding the no-step update alone would hide the base's other update overloads. The using
    // declaration above keeps update(step) callable on Tracked.
    void update() override { ++updates; }
    int* deaths;
    int updates = 0;
};

}  // namespace

TEST(Action, EmptyCompositesFinishInsideStart) {
    // Neither composite gets any children here, so each has nothing to wait for and must report
    // during start itself.
    std::unique_ptr<CompositeAction> empties[] = {std::make_unique<ActionSequence>(),
                                                  std::make_unique<ParalelAction>()};
    for (auto& composite : empties) {
        Recorder r;
        composite->start(&r, 42);
        // Before any update: a caller waiting for the next frame would wait one too many.
        EXPECT_FALSE(composite->isRunning());
        EXPECT_EQ(r.finished, std::vector<int>{42});
        // A later update on an already finished composite must not report a second time.
        composite->update(10);
        EXPECT_EQ(r.finished, std::vector<int>{42}) << "reported once";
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
    seq.update(10);
    EXPECT_TRUE(r.finished.empty());
    seq.update(10);
    EXPECT_EQ(r.finished, std::vector<int>{3});
}

TEST(Action, ByteIncrementatorStepsToExactEnd) {
    unsigned char alpha = 0;
    // Each 200 ms step adds 255 * 200 / 500 = 102, giving 102 and 204, then 306, which is held at
    // the end value 255; the finish is reported on that same third update.
    RelIncrementator<unsigned char> fade(Duration(500), &alpha, 255);
    Recorder r;
    fade.start(&r, 1);
    const unsigned char expected[] = {102, 204, 255};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(r.finished.empty()) << "finished before step " << i;
        fade.update(200);
        EXPECT_EQ(alpha, expected[i]) << "step " << i;
    }
    EXPECT_EQ(r.finished, std::vector<int>{1});
}

TEST(Action, InterpolatorsFollowTheGameClockUntilFedSteps) {
    TestApp app;
    int alpha = 255;
    RelIncrementator<int> fadeOut(Duration(1000), &alpha, -255);
    alpha = 200;  // relative to the value at start, not at construction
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
    // 30 of 100 ms on the clock: 250 - 200 * 30 / 100 = 190.
    EXPECT_EQ(shade, 190);
    darken.update(0);  // from now on only steps count, also after a restart
    // The zero step counts as 0 ms elapsed, so the value returns to its start value of 250.
    EXPECT_EQ(shade, 250);
    darken.start(nullptr, -1);
    app.advance(1000);
    darken.update();
    EXPECT_EQ(shade, 250);
    darken.update(50);
    // Half of the 100 ms length: 250 - 200 / 2 = 150.
    EXPECT_EQ(shade, 150);
}

TEST(Action, ZeroOrNegativeLengthEndsOnFirstUpdate) {
    for (int length : {0, -5}) {
        TestApp app;
        int up = 10;
        unsigned char down = 10;
        RelIncrementator<int> inc(Duration(length), &up, 7);
        RelDecrementator<unsigned char> dec(Duration(length), &down, 4);
        inc.start(nullptr, -1);
        dec.start(nullptr, -1);
        inc.update();  // no time has passed on the clock
        dec.update(0);
        // With no length the whole delta applies on the first update: 10 + 7 = 17 and 10 - 4 = 6,
        // for both the clock and a zero step.
        EXPECT_EQ(up, 17) << "length " << length;
        EXPECT_EQ(down, 6) << "length " << length;
        EXPECT_FALSE(inc.isRunning() || dec.isRunning());
    }
}

TEST(Action, NoApplicationMeansTimeStandsStill) {
    // With no application there is no clock, so the no-step update leaves the delay running and
    // only the explicit 100 ms step ends it.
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
        int finishFrame;  // 0: never
    };
    // A count of 3 finishes after the third 100 ms delay, a count of 0 finishes on the first
    // frame, and -1 loops on, so it never finishes within the ten frames.
    for (const Case& c : {Case{3, 3}, Case{0, 1}, Case{-1, 0}}) {
        TestApp app;
        LoopAction loop(new ActionDelay(Duration(100)), c.count);
        Recorder r;
        loop.start(&r, 9);
        int finishedAt = 0;
        for (int frame = 1; frame <= 10 && r.finished.empty(); ++frame) {
            app.advance(100);
            loop.update(5);  // the step is not passed on: the delay runs on the clock
            if (!r.finished.empty()) finishedAt = frame;
        }
        EXPECT_EQ(finishedAt, c.finishFrame) << "count " << c.count;
    }
}

TEST(Action, LoopAroundInstantActionNeitherRecursesNorHangs) {
    // The inner empty sequence finishes during its own start, so each restart completes at once.
    // Update must still return, with the endless loop running and the counted loop reporting once.
    LoopAction endless(new ActionSequence(), -1);
    endless.start(nullptr, -1);
    endless.update();
    EXPECT_TRUE(endless.isRunning());

    LoopAction thrice(new ActionSequence(), 3);
    Recorder r;
    thrice.start(&r, 2);
    for (int i = 0; i < 5; ++i) thrice.update();
    EXPECT_EQ(r.finished, std::vector<int>{2});
}

TEST(Action, StopCancelsSilentlyAndStopsChildren) {
    auto* later = new ParalelAction();
    later->parallelWith(new ActionDelay(Duration(100)));
    later->start(nullptr, -1);  // a later child left running by hand
    ActionSequence seq;
    seq.then(new ActionDelay(Duration(100)))->then(later);
    Recorder r;
    seq.start(&r, 1);
    seq.update(10);
    // Stop reaches every child, including one started by hand outside the sequence, and reports
    // nothing to the listener.
    seq.stop();
    EXPECT_FALSE(seq.isRunning() || seq.child(0)->isRunning() || later->isRunning() ||
                 later->child(0)->isRunning());
    seq.update(1000);
    EXPECT_TRUE(r.finished.empty());
}

TEST(Action, ClonesAreIndependent) {
    TestApp app;
    int target = 0;
    ActionSequence source;
    source.then(new ActionDelay(Duration(100)))->then(new RelIncrementator<int>(Duration(100), &target, 50));
    source.start(nullptr, -1);
    source.update(30);
    std::unique_ptr<Action> copy(source.clone());
    // The clone starts 30 ms into its delay; six 70 ms steps cover the remaining 70 ms, the 100 ms
    // ramp and the updates that notice each finish.
    for (int i = 0; i < 6; ++i) copy->update(70);
    EXPECT_EQ(target, 50);
    EXPECT_FALSE(copy->isRunning());
    EXPECT_TRUE(source.child(0)->isRunning()) << "the clone advanced the source's delay";

    // A running loop's cloned inner action reports to the clone, not to the source.
    LoopAction loop(new ActionDelay(Duration(10)), 5);
    loop.start(nullptr, -1);
    std::unique_ptr<Action> loopCopy(loop.clone());
    app.advance(10);
    // The clock moved 10 ms, which completes one inner delay, counted only in the clone.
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
}

TEST(Action, ListenerMayRestartFromInsideFinish) {
    int v = 0;
    RelIncrementator<int> inc(Duration(100), &v, 10);
    Recorder r;
    r.onFinish = [&] {
        // The action is restarted only on the first report, so exactly two runs happen.
        if (r.finished.size() < 2) inc.start(&r, 5);
    };
    inc.start(&r, 5);
    inc.update(100);
    // The first run finished on this update and was restarted from inside the report, so it is
    // running again.
    EXPECT_TRUE(inc.isRunning());
    inc.update(100);
    EXPECT_EQ(v, 20);  // the second run starts where the first ended
    EXPECT_EQ(r.finished, (std::vector<int>{5, 5}));
}

TEST(Action, CompositionBuildsFlatOwnedLists) {
    int deaths = 0;
    {
        Action* a = new Tracked(&deaths);
        // Then on a plain action returns a sequence holding both actions. Chaining again appends
        // to that sequence rather than nesting, which gives three flat entries.
        auto* seq = dynamic_cast<ActionSequence*>(a->then(new Tracked(&deaths))->then(new Tracked(&deaths)));
        ASSERT_NE(seq, nullptr);
        std::unique_ptr<Action> owner(seq);
        EXPECT_EQ(seq->size(), 3u);

        auto* par = static_cast<ParalelAction*>((new Tracked(&deaths))->parallelWith(new Tracked(&deaths)));
        // Calling parallelWith again on the parallel action adds to it and returns the same
        // object.
        EXPECT_EQ(par->parallelWith(new Tracked(&deaths)), par);
        seq->add(par);
        // Each of these would crash or be deleted twice.
        seq->add(nullptr);
        seq->add(seq);
        seq->add(a);
        EXPECT_EQ(seq->size(), 4u);

        ActionContainer container;
        auto* held = new Tracked(&deaths);
        container.push_back(held);
        container.push_back(nullptr);
        // The null entry is skipped and the held action gets one update.
        container.update(16);
        EXPECT_EQ(held->updates, 1);
    }
    // Three Tracked in the sequence, three in the parallel action and one in the container gives
    // 7.
    EXPECT_EQ(deaths, 7);
}

TEST(Action, ParallelPassesStepsAndFinishesWhenNoneRan) {
    int a = 0, b = 0;
    ParalelAction par;
    par.parallelWith(new RelIncrementator<int>(Duration(100), &a, 100))
        ->parallelWith(new RelIncrementator<int>(Duration(200), &b, 100));
    Recorder r;
    par.start(&r, 4);
    par.update(100);
    EXPECT_EQ(a, 100);
    // In 100 ms, a reaches its full 100 and b, with twice the length, is at 50.
    EXPECT_EQ(b, 50);
    par.update(100);
    EXPECT_EQ(b, 100);
    EXPECT_TRUE(r.finished.empty()) << "finishes only on an update that finds no child running";
    par.update(0);
    EXPECT_EQ(r.finished, std::vector<int>{4});
}
