// Frame-strip timing and the interpolation-function objects.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/MathFunction.h"
#include "engine/anim/MathFunctionRegistry.h"
#include "engine/anim/StepLoopAction.h"
#include "engine/gui/AnimationPlayer.h"
#include "tests/animation/RecordingGraphics.h"
#include "tests/support/TestTexture.h"

namespace {

struct StripLog final : Animation::SystemAnimationListener {
    std::vector<Animation*> finished;
    void systemAnimationFinished(Animation* a) override { finished.push_back(a); }
};

}  // namespace

// Catches a strip that skips frames on a long step, reports its end more than
// once or before its last frame had its time, or loops into a report.
TEST(FrameStrip, OneFramePerUpdateAndOneEndReport) {
    struct Row {
        int columns, rows, count, step;
        bool looping;
        int updates;
        int wantFrame;
        size_t wantEnds;
    };
    const Row rows[] = {
        {4, 8, 30, 1000, false, 29, 29, 0},  // a long step still moves one frame
        {4, 8, 30, 1000, false, 30, 29, 1},
        {4, 8, 30, 1000, false, 90, 29, 1},
        {4, 8, 40, 33, false, 400, 31, 1},   // the grid caps the count at 32
        {2, 2, 4, 100, true, 6, 2, 0},
        {0, 8, 30, 100, false, 3, 0, 1},     // no grid: ends on the first frame time
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.updates);
        StripLog log;
        Animation strip(nullptr, 128, 128, r.columns, r.rows, r.count, 33);
        strip.setListener(&log);
        strip.setLooping(r.looping);
        for (int i = 0; i < r.updates; ++i) strip.update(r.step);
        EXPECT_EQ(strip.getFrame(), r.wantFrame);
        EXPECT_EQ(log.finished.size(), r.wantEnds);
    }
}

TEST(FrameStrip, FrameRectanglesRunDownTheColumns) {
    Animation strip(nullptr, 128, 64, 4, 8, 30);
    const struct { int k; RectF rect; } rows[] = {
        {0, RectF(0, 0, 128, 64)},     {1, RectF(0, 64, 128, 128)},  {7, RectF(0, 448, 128, 512)},
        {8, RectF(128, 0, 256, 64)},   {29, RectF(384, 320, 512, 384)}, {30, RectF()}, {-1, RectF()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.k);
        const RectF r = strip.frameRect(row.k);
        EXPECT_EQ(r.left, row.rect.left);
        EXPECT_EQ(r.top, row.rect.top);
        EXPECT_EQ(r.right, row.rect.right);
        EXPECT_EQ(r.bottom, row.rect.bottom);
    }
    RecordingGraphics g;
    TestTexture texture;
    Animation drawn(&texture, 10, 10, 1, 2, 2);
    drawn.draw(g, 5, 6, true);
    ASSERT_EQ(g.pictures.size(), 1u);
    EXPECT_GT(g.pictures[0].src.left, g.pictures[0].src.right);
}

// Catches clones that share (and later double-delete) the functor or the
// parameters, and a registry that takes the same function twice.
TEST(MathFunctions, ClonesAreIndependentAndTheRegistryOwnsEachOnce) {
    AnimationPlayer player;
    MathFunction* linear = player.findFunction(AnimationPlayer::LinearFunction);
    ASSERT_NE(linear, nullptr);
    EXPECT_FLOAT_EQ(linear->evaluate(10.0f), 6.0f);
    EXPECT_EQ(player.findFunction(1), nullptr);
    EXPECT_EQ(linear->getUpper(), 1.0f);
    EXPECT_EQ(linear->getLower(), -1.0f);

    linear->setLimits(4.0f, 2.0f);
    std::unique_ptr<MathFunction> copy(linear->clone());
    EXPECT_NE(copy->getProperty(), linear->getProperty());
    EXPECT_FLOAT_EQ(copy->evaluate(-5.0f), -3.0f);
    EXPECT_EQ(copy->getUpper(), 4.0f);
    EXPECT_EQ(copy->getLower(), 2.0f);

    MathFunction bare(nullptr, nullptr);
    EXPECT_EQ(bare.evaluate(3.0f), 0.0f);
    CustomFunctor<AnimationPlayer, float, float, MathFunctionProperty*> unbound(nullptr, &AnimationPlayer::linear);
    EXPECT_EQ(unbound(2.0f, nullptr), 0.0f);

    MathFunctionRegistry registry;
    auto* f = new MathFunction(nullptr, new MathFunctionPropertyLinear(2.0f));
    registry.registerFunction(f, 3);
    registry.registerFunction(f, 4);
    registry.registerFunction(nullptr, 5);
    registry.registerFunction(new MathFunction(nullptr, nullptr), 3);
    EXPECT_EQ(registry.findFunction(3), f);
    EXPECT_EQ(registry.findFunction(4), nullptr);
    EXPECT_EQ(registry.findFunction(5), nullptr);
}

// Catches a loop that recurses when its inner action ends inside its own start,
// or that advances while its owner holds the steps back.
TEST(StepLoop, RestartsOnTheNextUpdateAndMovesOnlyWithSteps) {
    StepLoopAction empty(new ParalelAction());
    empty.start(nullptr, 0);
    for (int i = 0; i < 5; ++i) empty.update(10);
    EXPECT_TRUE(empty.isRunning());
    EXPECT_GE(empty.getRunsDone(), 2);

    float x = 0.0f;
    StepLoopAction loop(new RelIncrementator<float>(Duration(100), &x, 10.0f));
    loop.start(nullptr, 0);
    loop.update(50);
    EXPECT_FLOAT_EQ(x, 5.0f);
    loop.update(50);
    EXPECT_FLOAT_EQ(x, 10.0f);
    loop.update(50);  // restarts from where the value stands
    loop.update(50);
    EXPECT_FLOAT_EQ(x, 15.0f);
    std::unique_ptr<Action> copy(loop.clone());
    loop.stop();
    EXPECT_FALSE(loop.isRunning());
    EXPECT_TRUE(copy->isRunning());
}
