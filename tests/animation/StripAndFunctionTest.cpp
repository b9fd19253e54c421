// Frame-strip timing and the interpolation-function objects.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/MathFunction.h"
#include "engine/anim/MathFunctionRegistry.h"
#include "engine/gui/AnimationPlayer.h"

namespace {

struct StripLog final : Animation::SystemAnimationListener {
    int finished = 0;
    void systemAnimationFinished(Animation*) override { ++finished; }
};

}  // namespace

// Catches a strip that skips frames on a long step, shows frames past its grid,
// reports its end more than once or too early, or reports while looping.
TEST(FrameStrip, OneFramePerUpdateAndOneEndReport) {
    const struct {
        int columns, rows, count, step;
        bool looping;
        int updates, wantFrame, wantEnds;
    } rows[] = {
        {4, 8, 30, 1000, false, 29, 29, 0},
        {4, 8, 30, 1000, false, 90, 29, 1},
        {4, 8, 40, 33, false, 400, 31, 1},
        {2, 2, 4, 100, true, 6, 2, 0},
        {0, 8, 30, 100, false, 3, 0, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.updates);
        StripLog log;
        Animation strip(nullptr, 128, 128, r.columns, r.rows, r.count, 33);
        strip.setListener(&log);
        strip.setLooping(r.looping);
        for (int i = 0; i < r.updates; ++i) strip.update(r.step);
        EXPECT_EQ(strip.getFrame(), r.wantFrame);
        EXPECT_EQ(log.finished, r.wantEnds);
    }
}

// Catches clones that share (and later double-delete) their parameters, and a
// registry that takes the same function twice.
TEST(MathFunctions, ClonesAreIndependentAndTheRegistryOwnsEachOnce) {
    AnimationPlayer player;
    MathFunction* linear = player.findFunction(AnimationPlayer::LinearFunction);
    ASSERT_NE(linear, nullptr);
    EXPECT_FLOAT_EQ(linear->evaluate(10.0f), 6.0f);
    EXPECT_EQ(player.findFunction(1), nullptr);

    linear->setLimits(4.0f, 2.0f);
    std::unique_ptr<MathFunction> copy(linear->clone());
    EXPECT_NE(copy->getProperty(), linear->getProperty());
    EXPECT_FLOAT_EQ(copy->evaluate(-5.0f), -3.0f);
    EXPECT_EQ(copy->getLower(), 2.0f);

    MathFunctionRegistry registry;
    auto* f = new MathFunction(nullptr, nullptr);
    registry.registerFunction(f, 3);
    registry.registerFunction(f, 4);
    EXPECT_EQ(registry.findFunction(3), f);
    EXPECT_EQ(registry.findFunction(4), nullptr);
    EXPECT_EQ(f->evaluate(1.0f), 0.0f);
}
