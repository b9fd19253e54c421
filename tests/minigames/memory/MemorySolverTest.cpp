#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/RandomSource.h"
#include "game/minigames/memory/MemoryDeal.h"
#include "game/minigames/memory/MemorySolver.h"

namespace {

using Table = MemorySolver::Table;

// Turns the attempts on `pictures` as the puzzle judges them: two cards still
// on the table, taken away when they show the same picture. How many attempts
// missed, or -1 when one was not allowed or the table is not cleared.
int referee(const Table& pictures, const std::vector<MemorySolver::Attempt>& attempts) {
    std::vector<bool> taken(MemoryDeal::kCards, false);
    int misses = 0, pairs = 0;
    for (const MemorySolver::Attempt& a : attempts) {
        if (a.first == a.second || a.first < 0 || a.second < 0 || a.first >= MemoryDeal::kCards ||
            a.second >= MemoryDeal::kCards || taken[size_t(a.first)] || taken[size_t(a.second)])
            return -1;
        if (pictures[size_t(a.first)] != pictures[size_t(a.second)]) {
            ++misses;
            continue;
        }
        taken[size_t(a.first)] = taken[size_t(a.second)] = true;
        ++pairs;
    }
    return pairs == MemoryDeal::kPairs ? misses : -1;
}

// The deal is the same for every variant (they differ in pictures only), so a
// thousand seeded deals cover them all.
TEST(MemorySolver, ClearsAThousandSeededTables) {
    int mostMisses = 0;
    long allMisses = 0;
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        RandomSource::seed(seed);
        const Table pictures = MemoryDeal::shuffledValues();
        ASSERT_EQ(referee(pictures, MemorySolver::pairs(pictures)), 0) << seed;
        const int misses = referee(pictures, MemorySolver::play(pictures));
        ASSERT_GE(misses, 0) << seed;
        // Each miss shows two unseen cards, so there can be no more misses than pairs.
        EXPECT_LE(misses, MemoryDeal::kPairs) << seed;
        mostMisses = std::max(mostMisses, misses);
        allMisses += misses;
    }
    RecordProperty("most_misses", mostMisses);
    RecordProperty("average_misses_x100", int(allMisses / 10));
}

// Playing from memory only: pairs side by side go without a miss; a table in
// two halves of the same order misses on each first turn of the second half
// until the remembered partners come up.
TEST(MemorySolver, PlaysFromWhatItHasSeen) {
    struct Case {
        const char* name;
        Table pictures;
        int misses;
    };
    const Case cases[] = {
        {"side by side", {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9}, 0},
        {"two halves", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 5},
    };
    for (const Case& c : cases) {
        const auto attempts = MemorySolver::play(c.pictures);
        EXPECT_EQ(referee(c.pictures, attempts), c.misses) << c.name;
        EXPECT_EQ(int(attempts.size()), c.misses + MemoryDeal::kPairs) << c.name;
    }
}

}  // namespace
