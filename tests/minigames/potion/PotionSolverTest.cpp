#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "game/minigames/potion/PotionMix.h"
#include "game/minigames/potion/PotionRecipe.h"
#include "game/minigames/potion/PotionSolver.h"

namespace {

bool sameColour(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Every bench from a thousand flasks a player may have started on: some
// measures of each liquid poured in any order, at most up to the recipe (past
// it nothing helps, checked below). The plan's pours all go in, the target is
// met on the last one and not before, and the last bench asks for its petals.
TEST(PotionSolver, FinishesEveryBenchFromAThousandStartedFlasks) {
    for (int variant = 0; variant < PotionRecipe::kVariants; ++variant) {
        SCOPED_TRACE(variant);
        const PotionRecipe recipe = PotionRecipe::of(variant);
        const Color target = PotionMix::ofRecipe(recipe.measures[0], recipe.measures[1], recipe.measures[2]);
        size_t longest = 0;
        for (unsigned seed = 1; seed <= 1000; ++seed) {
            std::mt19937 random(seed);
            PotionMix mix;
            for (int liquid = 0; liquid < 3; ++liquid) {
                const int already = int(random() % unsigned(recipe.measures[liquid] + 1));
                for (int i = 0; i < already; ++i) ASSERT_TRUE(mix.pour(liquid));
            }
            PotionSolver::Plan plan;
            ASSERT_TRUE(PotionSolver::solve(mix, recipe, plan)) << seed;
            for (size_t i = 0; i < plan.pours.size(); ++i) {
                ASSERT_FALSE(sameColour(mix.color(), target)) << seed << " matched early";
                ASSERT_TRUE(mix.pour(plan.pours[i])) << seed;
            }
            EXPECT_TRUE(sameColour(mix.color(), target)) << seed;
            EXPECT_EQ(plan.petals, variant == 2);
            longest = std::max(longest, plan.pours.size());
        }
        EXPECT_EQ(longest, size_t(recipe.measures[0] + recipe.measures[1] + recipe.measures[2]));
    }
}

// A flask past the recipe in any liquid can never come back: the solver says so
// rather than planning pours that overflow.
TEST(PotionSolver, RefusesAFlaskPastTheRecipe) {
    struct Case {
        int variant;
        int poured[3];
        bool solvable;
    };
    const Case cases[] = {
        {0, {3, 4, 2}, true}, {0, {4, 0, 0}, false}, {1, {0, 4, 0}, false},
        {1, {1, 3, 5}, true}, {2, {0, 0, 3}, false}, {-1, {3, 4, 2}, true},
    };
    for (const Case& c : cases) {
        PotionMix mix;
        for (int liquid = 0; liquid < 3; ++liquid)
            for (int i = 0; i < c.poured[liquid]; ++i) ASSERT_TRUE(mix.pour(liquid));
        PotionSolver::Plan plan;
        EXPECT_EQ(PotionSolver::solve(mix, PotionRecipe::of(c.variant), plan), c.solvable) << c.variant;
        if (c.solvable) {
            EXPECT_TRUE(plan.pours.empty());
        }
    }
}

}  // namespace
