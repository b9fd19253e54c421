/*
 * Checks IntroSettings::load against a table of settings files: each is written to the same
 * temporary path and loaded into fresh settings, and the result, both timings and the paths are
 * compared with what the table expects.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "game/story/IntroScreen.h"
#include "tests/support/TempDir.h"

namespace {

// Hostile and partial settings files: what is taken, and that nothing is taken
// from a file lacking one of the three required sections.
TEST(IntroSettings, TakesWhatAFileDescribesAndNothingFromAnIncompleteOne) {
    // The two %s slots take the total and single-text durations in seconds, and the middle Part
    // has no path.
    const char* const complete =
        "<IntroSettings><BackgroundParts><Part path='a.jpg'/><Part/><Part path='b.jpg'/></BackgroundParts>"
        "<Fog path='fog.png'/><Timings><TotalDuration seconds='%s'/><SingleTextDuration seconds='%s'/></Timings>"
        "<Sounds><LoopSfx path='loop.ogg'/><VoiceOver path='vo.ogg'/></Sounds></IntroSettings>";
    auto fill = [&](const char* total, const char* single) {
        char buffer[1024];
        std::snprintf(buffer, sizeof buffer, complete, total, single);
        return std::string(buffer);
    };
    struct Case {
        const char* name;
        std::string xml;
        bool taken;
        int totalMs;
        int singleMs;
    };
    const IntroSettings defaults;
    // The expected milliseconds show the range load must keep: 24 s becomes 24000, text, NaN, -5
    // and 0.01 s all become 1000, and 1e300 and infinity become 600000. Refused files keep the
    // defaults.
    const Case cases[] = {
        {"complete", fill("24", "7.5"), true, 24000, 7500},
        {"text and NaN give the shortest", fill("soon", "nan"), true, 1000, 1000},
        {"negative and tiny", fill("-5", "0.01"), true, 1000, 1000},
        {"huge and infinite are capped", fill("1e300", "inf"), true, 600000, 600000},
        {"no Sounds", "<IntroSettings><BackgroundParts><Part path='a.jpg'/></BackgroundParts><Timings/></IntroSettings>",
         false, defaults.totalMs, defaults.singleTextMs},
        {"no Timings", "<IntroSettings><BackgroundParts/><Sounds/></IntroSettings>", false, defaults.totalMs,
         defaults.singleTextMs},
        {"other root", "<Intro><BackgroundParts/><Timings/><Sounds/></Intro>", false, defaults.totalMs,
         defaults.singleTextMs},
        {"truncated", fill("24", "7").substr(0, 60), false, defaults.totalMs, defaults.singleTextMs},
        {"empty", "", false, defaults.totalMs, defaults.singleTextMs},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir.at("IntroSettings.xml");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // load reads it; each case overwrites the one before.
        std::ofstream(path) << c.xml;
        IntroSettings settings;
        EXPECT_EQ(settings.load(path), c.taken) << c.name;
        EXPECT_EQ(settings.totalMs, c.totalMs) << c.name;
        EXPECT_EQ(settings.singleTextMs, c.singleMs) << c.name;
        // A refused file must leave the part list and the sound path empty as well, not only the
        // timings at their defaults.
        if (!c.taken) {
            EXPECT_TRUE(settings.backgroundParts.empty() && settings.loopSfxPath.empty()) << c.name;
            continue;
        }
        EXPECT_EQ(settings.backgroundParts, (std::vector<std::string>{"a.jpg", "b.jpg"})) << c.name << ": a part without a path is left out";
        EXPECT_EQ(settings.fogPath, "fog.png");
        EXPECT_EQ(settings.loopSfxPath, "loop.ogg");
        EXPECT_EQ(settings.voiceOverPath, "vo.ogg");
    }
}

}  // namespace
