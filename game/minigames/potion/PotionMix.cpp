/*
 * Turns poured measures into the flask's colour. Each channel starts at 255 and loses half of what
 * the other two liquids hold, so red lowers green and blue. The recipe helper and the solver both
 * go through color(), so a recipe and a poured flask compare exactly.
 */
#include "game/minigames/potion/PotionMix.h"

#include <algorithm>

namespace {
// Half the taken amount is removed; the clamp keeps the result in 0..255, and two full liquids
// (510) give 0.
uint8_t channel(int taken) { return uint8_t(std::clamp(255 - taken / 2, 0, 255)); }
}  // namespace

Color PotionMix::color() const {
    // Example: red 153, green 204, blue 102 gives (255-306/2, 255-255/2, 255-357/2) = (102, 128,
    // 77).
    return Color(channel(green + blue), channel(red + blue), channel(red + green), 255);
}

Color PotionMix::ofRecipe(int r, int g, int b) {
    PotionMix mix;
    mix.red = r * kMeasure;
    mix.green = g * kMeasure;
    mix.blue = b * kMeasure;
    return mix.color();
}

int PotionMix::amount(int liquid) const {
    switch (liquid) {
    case 0:
        return red;
    case 1:
        return green;
    case 2:
        return blue;
    default:
        // An unknown liquid reads as full.
        return kFull;
    }
}

bool PotionMix::pour(int liquid) {
    int* target = liquid == 0 ? &red : liquid == 1 ? &green : liquid == 2 ? &blue : nullptr;
    // kFull is five measures of 51, so a sixth pour of one liquid returns false and leaves the mix
    // unchanged.
    if (!target || *target + kMeasure > kFull) return false;
    *target += kMeasure;
    return true;
}
