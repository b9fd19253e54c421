/*
 * Checks that RandomSource::choose keeps any answer from the source within 0 to n-1, that seeding
 * repeats a sequence, and that a ScriptedRandom replacement lasts only while it exists.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/RandomSource.h"
#include "tests/audio/AudioTestSupport.h"

namespace {

TEST(RandomSource, ChoiceStaysInRangeWhateverTheSourceAnswers) {
    const struct {
        int value;
        int n;
        int expected;
    } cases[] = {
        {5, 3, 2}, {0, 1, 0}, {7, 0, 0}, {7, -4, 0},  // no choices: never a division by zero
        {-1, 3, 2}, {-7, 7, 0},                        // a replaced source may answer negative
    };
    for (const auto& c : cases) {
        ScriptedRandom random({c.value});
        EXPECT_EQ(RandomSource::choose(c.n), c.expected) << c.value << " % " << c.n;
    }
}

TEST(RandomSource, SeedingRepeatsTheSequenceAndReplacingEnds) {
    auto draw = [] {
        std::vector<int> picks;
        for (int i = 0; i < 8; ++i) picks.push_back(RandomSource::choose(1000));
        return picks;
    };
    RandomSource::seed(42);
    const std::vector<int> first = draw();
    {
        ScriptedRandom random({3});
        // The constant 3 is below 1000, so every pick is 3.
        EXPECT_EQ(draw(), std::vector<int>(8, 3));
    }
    RandomSource::seed(42);
    // Reseeding after the replacement yields the first sequence again, so the seeded source is
    // back.
    EXPECT_EQ(draw(), first);
}

}  // namespace
