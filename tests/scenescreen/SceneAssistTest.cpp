#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/save/PlayerProfile.h"
#include "game/scenescreen/SceneAssist.h"

namespace {

// Everything the rules asked the screen to do, in order, plus the pointer and input.
class AssistProbe final : public SceneAssistListener {
public:
    void playSceneSound(const char* id) override { log.push_back(std::string("sound ") + id); }
    void showHintCount(int count) override { log.push_back("count " + std::to_string(count)); }
    bool showTutorial(const char* id, const Point& at) override {
        // Another message is up: the screen shows one at a time.
        if (messageUp) return false;
        log.push_back(std::string("tutorial ") + id + " at " + std::to_string(at.x) + "," + std::to_string(at.y));
        messageUp = true;
        return true;
    }
    void showHint(const Rect& r) override { log.push_back("hint at " + std::to_string(r.x) + "," + std::to_string(r.y)); }

    std::vector<std::string> log;
    bool messageUp = false;
    std::vector<Point> warps;
    bool inputOn = true;
    int nextRandom = 0;
    std::vector<int> randoms;
};

class SceneAssistTest : public testing::Test {
protected:
    SceneAssistTest() { assist.setProfile(&profile); }

    std::vector<std::string> soundsOnly() const {
        std::vector<std::string> out;
        for (const std::string& line : probe.log)
            if (line.rfind("sound ", 0) == 0) out.push_back(line);
        return out;
    }
    // Frames of `dt` until `ms` have passed.
    void run(int ms, int dt = 30) {
        for (int t = 0; t < ms; t += dt) assist.update(dt);
    }

    AssistProbe probe;
    PlayerProfile profile{"Ann"};
    SceneAssist assist{probe, [this](int x, int y) { probe.warps.push_back(Point(x, y)); },
                       [this](bool on) { probe.inputOn = on; },
                       [this] {
                           const int n = probe.randoms.empty() ? 0 : probe.randoms[size_t(probe.nextRandom)];
                           if (!probe.randoms.empty())
                               probe.nextRandom = (probe.nextRandom + 1) % int(probe.randoms.size());
                           return n;
                       }};
};

TEST_F(SceneAssistTest, OnlyTheFifthMissInARowStartsThePenalty) {
    struct Case {
        const char* clicks;  // m: a miss, f: a find, h: a spare hint found
        bool spins;
    };
    const Case cases[] = {
        {"mmmm", false},
        {"mmmmfmmmm", false},
        {"mmmmhmmmm", false},
        {"mmmmm", true},
        {"fmmmmm", true},
        {"mmfmmmmm", true},
    };
    for (const Case& c : cases) {
        SceneAssist fresh(probe, [](int, int) {}, [](bool) {});
        bool spun = false;
        for (const char* k = c.clicks; *k; ++k) {
            if (*k == 'm') fresh.itemMissed();
            else fresh.itemCollected(*k == 'h');
            spun = spun || fresh.getPenalty().isSpinning();
        }
        EXPECT_EQ(spun, c.spins) << c.clicks;
    }
}

TEST_F(SceneAssistTest, PenaltySpiralsOutOfTheMiddleAndGivesInputBackAfterItsTime) {
    probe.randoms = {2048 + 300, 768 * 3 + 200};
    for (int i = 0; i < 5; ++i) assist.itemMissed();
    ASSERT_TRUE(assist.getPenalty().isSpinning());
    EXPECT_FALSE(probe.inputOn);
    EXPECT_EQ(soundsOnly(), std::vector<std::string>(5, "sound SCENE_ITEM_MISSED"));

    int elapsed = 0;
    while (assist.getPenalty().isSpinning() && elapsed < 5000) {
        assist.update(30);
        elapsed += 30;
        if (elapsed < MissPenalty::kSpinMs) {
            ASSERT_FALSE(probe.inputOn) << "input back early, at " << elapsed;
        }
    }
    EXPECT_TRUE(probe.inputOn);
    // The two steps of the spin each begin an update late.
    EXPECT_GE(elapsed, MissPenalty::kSpinMs);
    EXPECT_LE(elapsed, MissPenalty::kSpinMs + 4 * 30);

    ASSERT_GT(probe.warps.size(), 70u);
    // On the way the pointer moves away from the middle, ending near the full radius.
    double lastRadius = -1;
    for (size_t i = 0; i + 1 < probe.warps.size(); ++i) {
        // The angle's reset to 0 ends the spin with a frame at the middle.
        if (i > 10 && probe.warps[i].x == 512 && probe.warps[i].y == 384) continue;
        const double r = std::hypot(probe.warps[i].x - 512, probe.warps[i].y - 384);
        EXPECT_GE(r + 2, lastRadius) << "step " << i;
        lastRadius = r;
    }
    EXPECT_GT(lastRadius, 370);
    EXPECT_LE(lastRadius, 385);
    // Then it lands at the random point, wrapped onto the screen.
    EXPECT_EQ(probe.warps.back().x, 300);
    EXPECT_EQ(probe.warps.back().y, 200);

    // Further frames leave the pointer alone.
    const size_t warps = probe.warps.size();
    run(300);
    EXPECT_EQ(probe.warps.size(), warps);
}

TEST_F(SceneAssistTest, HintUseFollowsTheStock) {
    const std::vector<Rect> remaining = {Rect(10, 20, 30, 40), Rect(100, 200, 30, 40), Rect(500, 600, 10, 10)};
    struct Case {
        int stock;
        size_t remainingCount;
        int random;
        std::vector<std::string> expected;
        int stockAfter;
    };
    const Case cases[] = {
        {0, 3, 0, {}, 0},
        {-3, 3, 0, {}, -3},
        {2, 0, 0, {}, 2},
        {2, 3, 4, {"count 1", "hint at 100,200", "sound SCENE_HINT_USED"}, 1},
        {1, 1, 7, {"count 0", "hint at 10,20", "sound SCENE_HINT_USED"}, 0},
    };
    for (const Case& c : cases) {
        probe.log.clear();
        probe.randoms = {c.random};
        profile.hintCount = c.stock;
        profile.tutorialFlags = 0;
        const std::vector<Rect> left(remaining.begin(), remaining.begin() + long(c.remainingCount));
        const bool used = assist.useHint(left);
        EXPECT_EQ(used, !c.expected.empty()) << "stock " << c.stock;
        EXPECT_EQ(probe.log, c.expected) << "stock " << c.stock;
        EXPECT_EQ(profile.hintCount, c.stockAfter);
        // A used hint counts as the idle lesson learnt.
        EXPECT_EQ(profile.tutorialFlags, used ? SceneAssist::kIdleTutorialShown : 0u);
    }
}

TEST_F(SceneAssistTest, SpareHintRaisesTheCountAtOnceUpToWhatTheStoreKeeps) {
    profile.hintCount = 2;
    assist.itemCollected(true);
    EXPECT_EQ(probe.log, (std::vector<std::string>{"count 3", "sound SCENE_HINT_COLLECTED"}));
    EXPECT_EQ(profile.hintCount, 3);

    probe.log.clear();
    assist.itemCollected(false);
    EXPECT_EQ(probe.log, (std::vector<std::string>{"sound SCENE_ITEM_COLLECTED"}));
    EXPECT_EQ(profile.hintCount, 3);

    profile.hintCount = PlayerProfile::maximumHintCount;
    assist.itemCollected(true);
    EXPECT_EQ(profile.hintCount, PlayerProfile::maximumHintCount);
    const std::vector<uint8_t> record = profile.encode();
    std::unique_ptr<PlayerProfile> back = PlayerProfile::decode(record.data(), record.size());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->hintCount, PlayerProfile::maximumHintCount);
}

TEST_F(SceneAssistTest, IdleMessageOnceAfterTwentyQuietSecondsAndNeverAfterAHint) {
    assist.setHintButtonCentre(Point(900, 720));
    const std::string idleMessage = "tutorial TUTORIAL_20SEC_IDLE at 900,720";
    struct Case {
        const char* script;  // digits: seconds of quiet, m: a miss, f: a find, h: a hint used
        int shown;
    };
    const Case cases[] = {
        {"9", 0},
        {"9m9m9", 0},
        {"9f9f9", 0},
        {"99999", 1},
        {"9999999999", 1},
        {"99999m99999", 1},
        {"h99999", 0},
    };
    for (const Case& c : cases) {
        probe.log.clear();
        probe.messageUp = false;
        profile.tutorialFlags = 0;
        profile.hintCount = 5;
        SceneAssist fresh(probe, [](int, int) {}, [](bool) {});
        fresh.setProfile(&profile);
        fresh.setHintButtonCentre(Point(900, 720));
        for (const char* k = c.script; *k; ++k) {
            if (*k == 'm') fresh.itemMissed();
            else if (*k == 'f') fresh.itemCollected(false);
            else if (*k == 'h') fresh.useHint({Rect(1, 1, 1, 1)});
            else
                for (int t = 0; t < (*k - '0') * 1000; t += 30) fresh.update(30);
        }
        int shown = 0;
        for (const std::string& line : probe.log) shown += line == idleMessage;
        EXPECT_EQ(shown, c.shown) << c.script;
    }
    // The mark stays with the profile: a later scene does not show it again.
    profile.tutorialFlags = SceneAssist::kIdleTutorialShown;
    probe.log.clear();
    probe.messageUp = false;
    run(30000);
    EXPECT_TRUE(probe.log.empty());
}

TEST_F(SceneAssistTest, SpareHintLessonOncePerProfile) {
    const Rect spare(200, 300, 40, 20);
    assist.goalListChanged(nullptr);
    EXPECT_TRUE(probe.log.empty()) << "no spare hint in the scene";
    assist.goalListChanged(&spare);
    assist.goalListChanged(&spare);
    EXPECT_EQ(probe.log, (std::vector<std::string>{"tutorial TUTORIAL_HINT at 220,310"}));
    EXPECT_EQ(profile.tutorialFlags, SceneAssist::kHintItemTutorialShown);

    // Without a player nothing is marked and nothing shown.
    probe.log.clear();
    probe.messageUp = false;
    SceneAssist anonymous(probe, [](int, int) {}, [](bool) {});
    anonymous.goalListChanged(&spare);
    anonymous.update(30000);
    EXPECT_FALSE(anonymous.useHint({spare}));
    EXPECT_TRUE(probe.log.empty());
}

// A lesson due while another message is up waits for it and is marked only
// once shown; a spare found meanwhile takes its lesson with it.
TEST_F(SceneAssistTest, LessonDueWhileAnotherMessageIsUpWaitsForItsTurn) {
    const Rect spare(200, 300, 40, 20);
    const std::string idle = "tutorial TUTORIAL_20SEC_IDLE at 900,720";
    const std::string lesson = "tutorial TUTORIAL_HINT at 220,310";
    struct Case {
        // u: another message goes up, d: the message up goes, s: goal list with
        // the spare, n: without it, digits: seconds of quiet
        const char* script;
        std::vector<std::string> shown;
        uint32_t flags;
    };
    const Case cases[] = {
        {"u9999d1", {idle}, SceneAssist::kIdleTutorialShown},
        {"u99999", {}, 0},
        {"usd1", {lesson}, SceneAssist::kHintItemTutorialShown},
        {"us1", {}, 0},
        {"usnd1", {}, 0},
        {"u99999sd1", {idle}, SceneAssist::kIdleTutorialShown},
        {"u99999sd1d1", {idle, lesson}, SceneAssist::kIdleTutorialShown | SceneAssist::kHintItemTutorialShown},
    };
    for (const Case& c : cases) {
        probe.log.clear();
        probe.messageUp = false;
        profile.tutorialFlags = 0;
        SceneAssist fresh(probe, [](int, int) {}, [](bool) {});
        fresh.setProfile(&profile);
        fresh.setHintButtonCentre(Point(900, 720));
        for (const char* k = c.script; *k; ++k) {
            if (*k == 'u') probe.messageUp = true;
            else if (*k == 'd') probe.messageUp = false;
            else if (*k == 's') fresh.goalListChanged(&spare);
            else if (*k == 'n') fresh.goalListChanged(nullptr);
            else
                for (int t = 0; t < (*k - '0') * 1000; t += 30) fresh.update(30);
        }
        EXPECT_EQ(probe.log, c.shown) << c.script;
        EXPECT_EQ(profile.tutorialFlags, c.flags) << c.script;
    }
}

}  // namespace
