/*
 * Finds the measures that reproduce a target colour and turns them into single pours. It starts
 * from the measures already poured, because liquid can only be added.
 */
#include "game/minigames/potion/PotionSolver.h"

namespace {
bool sameColour(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
}  // namespace

bool PotionSolver::measuresFor(const PotionMix& now, const Color& target, int measures[3]) {
    // Integer division turns amounts back into whole measures.
    const int poured[3] = {now.red / PotionMix::kMeasure, now.green / PotionMix::kMeasure,
                           now.blue / PotionMix::kMeasure};
    // 255 / 51 = 5 measures at most per liquid.
    const int most = PotionMix::kFull / PotionMix::kMeasure;
    // The search runs red, then green, then blue in ascending order, and the first exact colour
    // match wins.
    for (int r = poured[0]; r <= most; ++r)
        for (int g = poured[1]; g <= most; ++g)
            for (int b = poured[2]; b <= most; ++b)
                if (sameColour(PotionMix::ofRecipe(r, g, b), target)) {
                    measures[0] = r;
                    measures[1] = g;
                    measures[2] = b;
                    return true;
                }
    return false;
}

bool PotionSolver::solve(const PotionMix& now, const PotionRecipe& recipe, Plan& plan) {
    const Color target =
        PotionMix::ofRecipe(recipe.measures[0], recipe.measures[1], recipe.measures[2]);
    // `plan` is left untouched when no match exists, since it is cleared only after the search
    // succeeds.
    int wanted[3];
    if (!measuresFor(now, target, wanted)) return false;
    plan.pours.clear();
    // Example: an empty flask and recipe 3, 4, 2 give pours 0,0,0,1,1,1,1,2,2.
    for (int liquid = 0; liquid < 3; ++liquid)
        for (int have = now.amount(liquid) / PotionMix::kMeasure; have < wanted[liquid]; ++have)
            plan.pours.push_back(liquid);
    plan.petals = recipe.petals;
    return true;
}
