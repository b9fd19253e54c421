#pragma once

// What each bench asks for: measures of red, green and blue, and on the last
// bench the petal jar poured in once the colour is right.
struct PotionRecipe final {
    static constexpr int kVariants = 3;

    int measures[3] = {3, 4, 2};
    bool petals = false;

    // The recipe of a variant; an unknown one gets the plain bench's.
    static PotionRecipe of(int variant);
};
