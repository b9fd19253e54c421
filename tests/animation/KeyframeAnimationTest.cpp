// Keyframe animations loaded from files and played on frame steps, without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationElement2D.h"
#include "engine/anim/MathFunction.h"
#include "engine/gui/Animation2D.h"
#include "engine/gui/AnimationPlayer.h"
#include "engine/render/ResourceManager.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestApp.h"

namespace {

std::string animationFile(const std::string& name) {
    const char* data = std::getenv("CV_TEST_DATA");
    return std::string(data ? data : "tests/data") + "/animations/" + name;
}

struct EndLog final : AnimationPlayerListener {
    std::vector<int> ends;
    std::function<void(int)> onEnd;
    void animationFinished(int id) override {
        ends.push_back(id);
        if (onEnd) onEnd(id);
    }
};

class KeyframeAnimation : public ::testing::Test {
protected:
    float x(int id) { return player.getAnimation(id)->getElements().at(0)->get(SpriteValue::X); }

    // Steps until the end is heard (returns the time fed) or `limit` ms pass (-1),
    // collecting the first sprite's x after each step.
    int runToEnd(AnimationPlayer& p, int id, int step, int limit, std::vector<float>& xs) {
        const size_t before = log.ends.size();
        for (int fed = step; fed <= limit; fed += step) {
            p.getAnimation(id)->advance(step);
            xs.push_back(p.getAnimation(id)->getElements().at(0)->get(SpriteValue::X));
            if (log.ends.size() > before) return fed;
        }
        return -1;
    }

    TestApp app;
    EndLog log;
    AnimationPlayer player{&log};
};

}  // namespace

// Catches a sprite not set at once, drifting while held, or an end reported
// before the length has passed (or never).
TEST_F(KeyframeAnimation, OneKeyFrameIsSetAtOnceAndHeldForTheLength) {
    player.loadAnimation(1, animationFile("held.xml"));
    ASSERT_TRUE(player.isLoaded(1));
    player.play(1, 0);
    EXPECT_EQ(x(1), 5.0f);
    std::vector<float> xs;
    const int endedAt = runToEnd(player, 1, 10, 3000, xs);
    EXPECT_GE(endedAt, 1000);
    EXPECT_LE(endedAt, 1040);
    for (float v : xs) EXPECT_EQ(v, 5.0f);
    EXPECT_EQ(log.ends, std::vector<int>{1});
}

// Catches deltas measured from the wrong place, a last step short of the
// keyframe, a hold added at the length, and movement that is not linear.
TEST_F(KeyframeAnimation, TwoKeyFramesRiseLinearlyAndEndExactlyOnTheLastValue) {
    for (int step : {1, 10, 33, 1000}) {
        SCOPED_TRACE(step);
        AnimationPlayer p(&log);
        p.loadAnimation(2, animationFile("ramp.xml"));
        p.play(2, 0);
        std::vector<float> xs;
        const int endedAt = runToEnd(p, 2, step, 9000, xs);
        ASSERT_GE(endedAt, 500);
        // The setter's update, a start and two notices of the finish on top of the ramp.
        EXPECT_LE(endedAt, ((500 + step - 1) / step + 4) * step);
        EXPECT_EQ(xs.back(), 100.0f);
        for (size_t i = 1; i < xs.size(); ++i) {
            EXPECT_GE(xs[i], xs[i - 1]);
            if (step == 10 && xs[i - 1] > 0.0f && xs[i] < 100.0f) {
                EXPECT_NEAR(xs[i] - xs[i - 1], 2.0f, 1e-3f);
            }
        }
    }
}

// Catches a loop that reports an end or does not start again from the first
// keyframe, and a paused loop that jumps ahead on the game clock.
TEST_F(KeyframeAnimation, LoopRestartsForEverAndHoldsStillWhilePaused) {
    player.loadAnimation(3, animationFile("loop.xml"));
    player.play(3, 0);
    Animation2D& anim = *player.getAnimation(3);
    int restarts = 0;
    float last = 0.0f;
    for (int i = 0; i < 500; ++i) {
        anim.advance(10);
        if (x(3) < last) ++restarts;
        last = x(3);
    }
    EXPECT_TRUE(log.ends.empty());
    EXPECT_GE(restarts, 20);

    while (x(3) < 20.0f || x(3) > 60.0f) anim.advance(10);
    const float held = x(3);
    player.pause(3);
    for (int i = 0; i < 50; ++i) anim.advance(10);
    app.advance(10000);
    EXPECT_EQ(x(3), held);
    player.resume(3);
    anim.advance(10);
    EXPECT_NEAR(x(3), held + 5.0f, 1e-3f);
}

// mixed.xml: sprite A (z 3, a duplicate keyframe at 0, x 1 -> 31), a type-1
// sprite B (z 1, an unknown function, x 0 -> 60) and sprite C whose first
// keyframe is a sound keyframe, all showing one (missing) picture. Catches depth
// offsets not applied or interpolated, duplicate stamps replacing the first,
// type-1 sprites given pictures or no actions, sprites sharing a picture left
// with a deleted one, and stop not putting sprites back.
TEST_F(KeyframeAnimation, DepthOffsetDuplicateStampsAndSpriteKinds) {
    player.loadAnimation(4, animationFile("mixed.xml"));
    ASSERT_TRUE(player.isLoaded(4));
    Animation2D& anim = *player.getAnimation(4);
    EXPECT_EQ(anim.getRect(), Rect(0, 0, 0, 100, 100));
    // Ordered by depth: C (no picture keyframe at 0, so z 0), B, A.
    const auto& es = anim.getElements();
    ASSERT_EQ(es.size(), 3u);
    const AnimationElement2D &c = *es[0], &b = *es[1], &a = *es[2];
    EXPECT_EQ(b.getType(), 1);
    EXPECT_EQ(a.getKeyFrames().size(), 2u);
    EXPECT_EQ(a.get(SpriteValue::X), 1.0f);

    EXPECT_EQ(b.getTexture(), nullptr);
    ASSERT_NE(a.getTexture(), nullptr);
    EXPECT_EQ(a.getTexture(), c.getTexture());
    EXPECT_EQ(anim.getResources().getTexture(animationFile("nowhere.png")), a.getTexture());
    EXPECT_FLOAT_EQ(a.getKeyFrames().begin()->second->getFunction()->evaluate(10.0f), 6.0f);
    EXPECT_EQ(b.getKeyFrames().begin()->second->getFunction(), nullptr);

    player.play(4, 7);
    for (int i = 0; i < 60; ++i) {
        anim.advance(10);
        EXPECT_EQ(a.get(SpriteValue::Z), 10.0f);
    }
    EXPECT_EQ(log.ends, std::vector<int>{4});
    EXPECT_EQ(a.get(SpriteValue::X), 31.0f);
    EXPECT_EQ(b.get(SpriteValue::X), 60.0f);
    EXPECT_EQ(c.get(SpriteValue::Z), 0.0f);

    EXPECT_TRUE(player.isPlaying(4));
    player.stop(4);
    EXPECT_FALSE(player.isPlaying(4));
    EXPECT_EQ(a.get(SpriteValue::X), 1.0f);
    EXPECT_EQ(a.get(SpriteValue::Z), 3.0f);
    ASSERT_NE(a.getCurrent(), nullptr);
    EXPECT_EQ(a.getCurrent()->getType(), KeyFrameProperties::Image);
}

// Catches a use of the animation after the listener deleted it from inside the
// end report (seen under AddressSanitizer), and ids not reusable at once.
TEST_F(KeyframeAnimation, ListenerMayRemoveAndReloadFromInsideTheEndReport) {
    int runs = 0;
    log.onEnd = [&](int id) {
        player.remove(id, nullptr);
        if (++runs < 3) {
            player.loadAnimation(id, animationFile("ramp.xml"));
            player.play(id, 0);
        }
    };
    player.loadAnimation(5, animationFile("ramp.xml"));
    player.play(5, 0);
    for (int i = 0; i < 300 && player.isLoaded(5); ++i) player.getAnimation(5)->advance(10);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(player.isLoaded(5));
}

// Catches operations on ids never loaded, a second load replacing the first, and
// an animation with nothing to animate leaving its listener waiting for ever.
TEST_F(KeyframeAnimation, UnknownIdsAreIgnoredAndEmptyAnimationsEnd) {
    player.playAt(9, 0, 1, 2, nullptr);
    player.stop(9);
    player.remove(9, nullptr);
    EXPECT_FALSE(player.isPlaying(9));

    player.loadAnimation(6, animationFile("held.xml"));
    player.loadAnimation(6, animationFile("ramp.xml"));
    EXPECT_EQ(player.getAnimation(6)->getName(), "held");

    TempDir dir;
    std::ofstream(dir.at("empty.xml")) << "<Scene name=\"e\" length=\"100\"/>";
    player.loadAnimation(7, dir.at("empty.xml"));
    ASSERT_TRUE(player.isLoaded(7));
    player.play(7, 0);
    player.getAnimation(7)->advance(10);
    EXPECT_EQ(log.ends, std::vector<int>{7});
}

// Damaged and hostile files either stay unloaded or load what is sound in them;
// playing and stopping them never crash (nor, under the sanitizers, overflow).
TEST_F(KeyframeAnimation, DamagedFilesLoadEmptyOrSkipWhatIsBroken) {
    const std::string k = " ScaleX=\"100\" ScaleY=\"100\" Angle=\"0\" Red=\"9\" Green=\"9\" Blue=\"9\"";
    const struct {
        const char* name;
        std::string text;
        int keyFrames;  // of the first sprite; -1: not loaded
    } cases[] = {
        {"empty", "", -1},
        {"not xml", "\x01\x02garbage<<<", -1},
        {"no scene", "<Other/>", -1},
        {"truncated", "<Scene length=\"100\"><Object file=\"a.png\"><KeyFrame TimeStamp=\"0\"", -1},
        {"missing attributes",
         "<Scene length=\"100\"><Object file=\"a.png\">"
         "<KeyFrame TimeStamp=\"0\" Type=\"0\" x=\"1\" y=\"1\" z=\"1\"" + k + "/>"
         "<KeyFrame Type=\"0\" x=\"1\" y=\"1\" z=\"1\"" + k + " Alpha=\"1\"/>"
         "<KeyFrame TimeStamp=\"50\" Type=\"1\"/></Object></Scene>",
         1},
        {"hostile numbers",
         "<Scene loop=\"99999999999999999999\" length=\"-2147483648\"><Screen Width=\"-5\" Height=\"1e99\"/>"
         "<Object file=\"../../../../nowhere\" type=\"-7\">"
         "<KeyFrame TimeStamp=\"-2147483648\" TypeInterpolator=\"-1\" Type=\"0\" x=\"1\" y=\"1\" z=\"1\"" + k +
         " Alpha=\"1\"/>"
         "<KeyFrame TimeStamp=\"-1\" Type=\"0\" x=\"1e999\" y=\"nan\" z=\"-1e999\" ScaleX=\"inf\" ScaleY=\"1e38\" "
         "Angle=\"-nan\" Red=\"99999999999\" Green=\"-300\" Blue=\"256\" Alpha=\"x\"/>"
         "<KeyFrame TimeStamp=\"2147483647\" Type=\"0\" x=\"3e38\" y=\"-3e38\" z=\"2147483647\"" + k +
         " Alpha=\"1\"/></Object>"
         "<Object><KeyFrame TimeStamp=\"99999999999999\" Type=\"0\" x=\"0\" y=\"0\" z=\"1e30\"" + k +
         " Alpha=\"1\"/></Object></Scene>",
         3},
    };
    TempDir dir;
    int id = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.at(std::to_string(++id) + ".xml");
        std::ofstream(path, std::ios::binary) << c.text;
        player.loadAnimation(id, path);
        ASSERT_EQ(player.isLoaded(id), c.keyFrames >= 0);
        if (c.keyFrames < 0) continue;
        Animation2D& anim = *player.getAnimation(id);
        EXPECT_EQ(int(anim.getElements().at(0)->getKeyFrames().size()), c.keyFrames);
        player.play(id, 2147483647);
        for (int i = 0; i < 50; ++i) anim.advance(1000);
        for (const auto& e : anim.getElements())
            for (int v = 0; v < kSpriteValueCount; ++v) EXPECT_FALSE(std::isnan(e->get(SpriteValue(v))));
        player.stop(id);
    }

}
