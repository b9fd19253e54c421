#pragma once

#include "engine/core/Color.h"

// How poured measures colour the flask: each liquid takes away the other two
// colours, so an empty flask is white and a full one of everything is black.
struct PotionMix final {
    static constexpr int kMeasure = 51;
    static constexpr int kFull = 255;

    int red = 0;
    int green = 0;
    int blue = 0;

    Color color() const;
    // The colour of a recipe given in measures of red, green and blue.
    static Color ofRecipe(int redMeasures, int greenMeasures, int blueMeasures);
    // Adds one measure of liquid 0 (red), 1 (green) or 2 (blue); false when
    // that liquid is already full or unknown.
    bool pour(int liquid);
    int amount(int liquid) const;
};
