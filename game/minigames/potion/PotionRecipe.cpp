/*
 * Holds each bench's recipe; variants 0 and 2 share measures, and only variant 2 adds petals.
 */
#include "game/minigames/potion/PotionRecipe.h"

namespace {
const PotionRecipe kRecipes[PotionRecipe::kVariants] = {
    {{3, 4, 2}, false},
    {{1, 3, 5}, false},
    {{3, 4, 2}, true},
};
}  // namespace

PotionRecipe PotionRecipe::of(int variant) {
    // Any variant outside 0..2 gets the struct's defaults: 3, 4, 2 and no petals.
    return variant >= 0 && variant < kVariants ? kRecipes[variant] : PotionRecipe{};
}
