#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "game/minigames/potion/PotionMix.h"
#include "game/minigames/potion/PotionRecipe.h"

// Works out what to pour from the target colour alone, the way a player reads
// the target glass: what is in the flask already can only be added to.
class PotionSolver final {
public:
    struct Plan {
        std::vector<int> pours;  // liquids 0 (red), 1 (green), 2 (blue), one measure each
        bool petals = false;     // then the petal jar
    };

    // Measures of red, green and blue that give `target`, none below what `now`
    // holds; false when no pouring reaches it.
    static bool measuresFor(const PotionMix& now, const Color& target, int measures[3]);
    // The pours that finish `recipe` from `now`; false when the flask is past it.
    static bool solve(const PotionMix& now, const PotionRecipe& recipe, Plan& plan);
};
