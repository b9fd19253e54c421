#pragma once

#include <array>

#include "engine/core/Rect.h"

// The memory table: twenty cards, two of each of ten pictures, laid out in four
// rows of five.
struct MemoryDeal final {
    static constexpr int kPairs = 10;
    static constexpr int kCards = 2 * kPairs;
    static constexpr int kColumns = 5;
    static constexpr int kCardSize = 150;

    // The picture of each grid position: 0, 0, 1, 1, ... 9, 9 in a uniform
    // random order (each position swapped with a random earlier or same one).
    static std::array<int, kCards> shuffledValues();
    // Where the card at grid index `index` lies (row by row from the top left).
    static Rect cardRect(int index);
};
