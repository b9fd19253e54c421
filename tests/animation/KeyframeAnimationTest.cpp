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
#include "tests/animation/RecordingGraphics.h"
#include "tests/support/Mutator.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestApp.h"

namespace {

std::string animationFile(const std::string& name) {
    const char* data = std::getenv("CV_TEST_DATA");
    return std::string(data ? data : "tests/data") + "/animations/" + name;
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

struct EndLog final : AnimationPlayerListener {
    std::vector<int> ends;
    std::function<void(int)> onEnd;
    void animationFinished(int id) override {
        ends.push_back(id);
        if (onEnd) onEnd(id);
    }
};

const AnimationElement2D& element(AnimationPlayer& player, int id, size_t index) {
    return *player.getAnimation(id)->getElements().at(index);
}

float valueOf(AnimationPlayer& player, int id, size_t index, SpriteValue v) {
    return element(player, id, index).get(v);
}

// Steps the animation until its end is heard or `limit` ms have been fed; the
// time fed when the end came, or -1.
int runToEnd(AnimationPlayer& player, EndLog& log, int id, int step, int limit,
             std::vector<float>* xs = nullptr) {
    const size_t before = log.ends.size();
    for (int fed = 0; fed < limit;) {
        player.getAnimation(id)->advance(step);
        fed += step;
        if (xs && player.isLoaded(id)) xs->push_back(valueOf(player, id, 0, SpriteValue::X));
        if (log.ends.size() > before) return fed;
    }
    return -1;
}

class KeyframeAnimation : public ::testing::Test {
protected:
    TestApp app;
    EndLog log;
    AnimationPlayer player{&log};
};

}  // namespace

// Catches a sprite that is not set at once, that drifts while held, or an end
// reported before the length has passed (or never).
TEST_F(KeyframeAnimation, OneKeyFrameIsSetAtOnceAndHeldForTheLength) {
    player.loadAnimation(1, animationFile("held.xml"));
    ASSERT_TRUE(player.isLoaded(1));
    player.play(1, 0);
    EXPECT_EQ(valueOf(player, 1, 0, SpriteValue::X), 5.0f);
    EXPECT_EQ(valueOf(player, 1, 0, SpriteValue::Y), 6.0f);

    std::vector<float> xs;
    const int endedAt = runToEnd(player, log, 1, 10, 3000, &xs);
    EXPECT_GE(endedAt, 1000);
    EXPECT_LE(endedAt, 1000 + 4 * 10);
    for (float x : xs) EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(log.ends, std::vector<int>{1});
}

// Catches deltas measured from the wrong place, durations in the wrong unit, a
// last step that stops short of the keyframe and an added hold at the length.
TEST_F(KeyframeAnimation, TwoKeyFramesRiseLinearlyAndEndExactlyOnTheLastValue) {
    for (int step : {1, 10, 33, 250, 1000}) {
        SCOPED_TRACE(step);
        AnimationPlayer p(&log);
        p.loadAnimation(2, animationFile("ramp.xml"));
        p.play(2, 0);
        std::vector<float> xs;
        const int endedAt = runToEnd(p, log, 2, step, 5000, &xs);
        ASSERT_GE(endedAt, 500);
        // The setter's update, a start and two notices of the finish on top of the ramp.
        EXPECT_LE(endedAt, ((500 + step - 1) / step + 4) * step);
        EXPECT_EQ(xs.back(), 100.0f);
        for (size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i], xs[i - 1]);
        if (step == 10) {
            // Linear: every full step inside the ramp adds the same amount.
            for (size_t i = 1; i < xs.size(); ++i) {
                if (xs[i - 1] > 0.0f && xs[i] < 100.0f) {
                    EXPECT_NEAR(xs[i] - xs[i - 1], 2.0f, 1e-3f);
                }
            }
        }
    }
}

// Catches a loop that reports an end, that does not start again from the first
// keyframe, and a paused loop that jumps ahead on the game clock.
TEST_F(KeyframeAnimation, LoopRestartsForEverAndHoldsStillWhilePaused) {
    player.loadAnimation(3, animationFile("loop.xml"));
    player.play(3, 0);
    int restarts = 0;
    float last = 0.0f, highest = 0.0f;
    for (int i = 0; i < 500; ++i) {
        player.getAnimation(3)->advance(10);
        const float x = valueOf(player, 3, 0, SpriteValue::X);
        if (x < last) ++restarts;
        highest = std::max(highest, x);
        last = x;
    }
    EXPECT_TRUE(log.ends.empty());
    EXPECT_GE(restarts, 20);
    EXPECT_EQ(highest, 100.0f);

    while (valueOf(player, 3, 0, SpriteValue::X) < 20.0f || valueOf(player, 3, 0, SpriteValue::X) > 60.0f)
        player.getAnimation(3)->advance(10);
    const float held = valueOf(player, 3, 0, SpriteValue::X);
    player.pause(3);
    for (int i = 0; i < 50; ++i) player.getAnimation(3)->advance(10);
    app.advance(10000);
    EXPECT_EQ(valueOf(player, 3, 0, SpriteValue::X), held);
    player.resume(3);
    player.getAnimation(3)->advance(10);
    EXPECT_NEAR(valueOf(player, 3, 0, SpriteValue::X), held + 5.0f, 1e-3f);
    EXPECT_TRUE(player.isPlaying(3));
}

// mixed.xml: sprite A (z 3, a duplicate keyframe at 0, x 1 -> 31), a type-1
// sprite B (z 1, an unknown function, x 0 -> 60) and sprite C whose first
// keyframe is a sound keyframe, all showing one (missing) picture.
TEST_F(KeyframeAnimation, DepthOffsetDuplicateStampsAndSpriteKinds) {
    player.loadAnimation(4, animationFile("mixed.xml"));
    ASSERT_TRUE(player.isLoaded(4));
    Animation2D& anim = *player.getAnimation(4);
    EXPECT_EQ(anim.getName(), "mixed");
    EXPECT_EQ(anim.getRect(), Rect(0, 0, 0, 100, 100));
    // Ordered by depth: C (no picture keyframe at 0, so z 0), B, A.
    const auto& es = anim.getElements();
    ASSERT_EQ(es.size(), 3u);
    const AnimationElement2D& c = *es[0];
    const AnimationElement2D& b = *es[1];
    const AnimationElement2D& a = *es[2];
    EXPECT_EQ(b.getType(), 1);
    EXPECT_EQ(a.getKeyFrames().size(), 2u);
    EXPECT_EQ(a.get(SpriteValue::X), 1.0f);
    EXPECT_EQ(a.get(SpriteValue::Z), 3.0f);

    // Only picture sprites load a picture, and sprites showing the same file
    // share one live texture.
    EXPECT_EQ(b.getTexture(), nullptr);
    ASSERT_NE(a.getTexture(), nullptr);
    EXPECT_EQ(a.getTexture(), c.getTexture());
    const std::string folder = animationFile("");
    EXPECT_EQ(anim.getResources().getTexture(folder + "nowhere.png"), a.getTexture());

    // Functions: the linear one (0.6 x) where the file names it, none for id 42.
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
    // Depth comes only from the first keyframe, and C's first one is a sound keyframe.
    EXPECT_EQ(c.get(SpriteValue::Z), 0.0f);

    // Still playing until stopped; stop puts every sprite back.
    EXPECT_TRUE(player.isPlaying(4));
    player.stop(4);
    EXPECT_FALSE(player.isPlaying(4));
    EXPECT_EQ(a.get(SpriteValue::X), 1.0f);
    EXPECT_EQ(a.get(SpriteValue::Z), 3.0f);
    ASSERT_NE(a.getCurrent(), nullptr);
    EXPECT_EQ(a.getCurrent()->getType(), KeyFrameProperties::Image);
    player.play(4, 0);
    EXPECT_EQ(a.get(SpriteValue::Z), 3.0f);
}

// Catches a use of the animation after the listener deleted it from inside the
// end report (the run-under-AddressSanitizer case), and ids reused at once.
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
    player.play(9, 0);
    player.playAt(9, 0, 1, 2, nullptr);
    player.stop(9);
    player.pause(9);
    player.resume(9);
    player.moveTo(9, 3, 4);
    player.remove(9, nullptr);
    EXPECT_FALSE(player.isPlaying(9));

    player.loadAnimation(6, animationFile("held.xml"));
    player.loadAnimation(6, animationFile("ramp.xml"));
    EXPECT_EQ(player.getAnimation(6)->getName(), "held");

    TempDir dir;
    writeText(dir.at("empty.xml"), "<Scene name=\"e\" length=\"100\"/>");
    player.loadAnimation(7, dir.at("empty.xml"));
    ASSERT_TRUE(player.isLoaded(7));
    player.play(7, 0);
    player.getAnimation(7)->advance(10);
    EXPECT_EQ(log.ends, std::vector<int>{7});
}

// Damaged and hostile files: each either stays unloaded or loads what is sound
// in it, and playing, drawing and stopping it never crash.
TEST_F(KeyframeAnimation, DamagedFilesLoadEmptyOrSkipWhatIsBroken) {
    const std::string k = "ScaleX=\"100\" ScaleY=\"100\" Angle=\"0\" Red=\"255\" Green=\"255\" Blue=\"255\" Alpha=\"255\"";
    struct Case {
        const char* name;
        std::string text;
        bool loads;
        size_t keyFrames;  // of the first sprite, when it loads
    };
    const std::vector<Case> cases = {
        {"empty", "", false, 0},
        {"not xml", "\x01\x02garbage<<<", false, 0},
        {"no scene", "<Other/>", false, 0},
        {"truncated", "<Scene name=\"t\" length=\"100\"><Object file=\"a.png\"><KeyFrame TimeStamp=\"0\"", false, 0},
        {"missing attributes",
         "<Scene length=\"100\"><Object file=\"a.png\">"
         "<KeyFrame TimeStamp=\"0\" Type=\"0\" x=\"1\" y=\"1\" z=\"1\" ScaleX=\"100\" ScaleY=\"100\" Angle=\"0\" "
         "Red=\"1\" Green=\"1\" Blue=\"1\"/>"
         "<KeyFrame Type=\"0\" x=\"1\" y=\"1\" z=\"1\" " + k + "/>"
         "<KeyFrame TimeStamp=\"50\" Type=\"1\"/>"
         "</Object></Scene>",
         true, 1},
        {"hostile numbers",
         "<Scene loop=\"99999999999999999999\" length=\"-2147483648\"><Screen Width=\"-5\" Height=\"1e99\"/>"
         "<Object file=\"../../../../../../nowhere\" type=\"-7\">"
         "<KeyFrame TimeStamp=\"-2147483648\" TypeInterpolator=\"-1\" Type=\"0\" x=\"1\" y=\"1\" z=\"1\" " + k + "/>"
         "<KeyFrame TimeStamp=\"-1\" Type=\"0\" x=\"1e999\" y=\"nan\" z=\"-1e999\" ScaleX=\"inf\" ScaleY=\"1e38\" "
         "Angle=\"-nan\" Red=\"99999999999\" Green=\"-300\" Blue=\"256\" Alpha=\"x\"/>"
         "<KeyFrame TimeStamp=\"2147483647\" Type=\"0\" x=\"3e38\" y=\"-3e38\" z=\"2147483647\" " + k + "/>"
         "</Object>"
         "<Object file=\"b.png\"><KeyFrame TimeStamp=\"99999999999999\" Type=\"0\" x=\"0\" y=\"0\" z=\"1e30\" " + k +
         "/></Object></Scene>",
         true, 3},
    };
    TempDir dir;
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.at(std::string("case") + std::to_string(id) + ".xml");
        writeText(path, c.text);
        player.loadAnimation(id, path);
        ASSERT_EQ(player.isLoaded(id), c.loads);
        if (c.loads) {
            Animation2D& anim = *player.getAnimation(id);
            EXPECT_EQ(anim.getElements().at(0)->getKeyFrames().size(), c.keyFrames);
            player.play(id, 2147483647);
            RecordingGraphics g;
            for (int i = 0; i < 50 && player.isLoaded(id); ++i) {
                anim.advance(1000);
                anim.drawElements(g, 0.0f, 0.0f);
            }
            EXPECT_EQ(g.depthOfStack, 0);
            for (const auto& e : anim.getElements())
                for (int v = 0; v < kSpriteValueCount; ++v) EXPECT_FALSE(std::isnan(e->get(SpriteValue(v))));
            player.stop(id);
        }
        ++id;
    }

    // Every cut of a sound file: unloaded or loaded, never a crash.
    const std::string whole = readText(animationFile("stage.xml"));
    ASSERT_FALSE(whole.empty());
    for (size_t cut = 0; cut < whole.size(); cut += 5) {
        const std::string path = dir.at("cut.xml");
        writeText(path, whole.substr(0, cut));
        AnimationPlayer p(&log);
        p.loadAnimation(1, path);
        p.play(1, 0);
        if (p.isLoaded(1)) p.getAnimation(1)->advance(10);
    }
}

// Random damage to a sound file (fixed seed, so a failure replays): loading,
// playing, drawing and stopping never crash or read out of bounds.
TEST_F(KeyframeAnimation, MutatedFilesNeverCrash) {
    const std::string whole = readText(animationFile("mixed.xml"));
    ASSERT_FALSE(whole.empty());
    const std::vector<uint8_t> sound(whole.begin(), whole.end());
    Mutator mutator(20261207);
    TempDir dir;
    const std::string path = dir.at("mutated.xml");
    RecordingGraphics g;
    int loaded = 0;
    for (int i = 0, n = Mutator::iterations(300); i < n; ++i) {
        const std::vector<uint8_t> bytes = mutator.mutate(sound);
        writeText(path, std::string(bytes.begin(), bytes.end()));
        AnimationPlayer p(&log);
        p.loadAnimation(1, path);
        if (!p.isLoaded(1)) continue;
        ++loaded;
        p.play(1, i);
        for (int step = 0; step < 5 && p.isLoaded(1); ++step) {
            p.getAnimation(1)->advance(100);
            p.getAnimation(1)->drawElements(g, 0.0f, 0.0f);
        }
        p.stop(1);
    }
    // Some damage leaves the file readable; those runs are the interesting ones.
    EXPECT_GT(loaded, 0);
}
