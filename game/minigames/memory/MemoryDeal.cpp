/*
 * Deals the memory table: a shuffled list of pictures, two of each, and the screen rectangle of
 * each grid index.
 */
#include "game/minigames/memory/MemoryDeal.h"

#include <utility>

#include "engine/core/RandomSource.h"

namespace {
constexpr int kLeft = 123;
constexpr int kTop = 84;
constexpr int kColumnStep = 157;
constexpr int kRowStep = 150;
}  // namespace

std::array<int, MemoryDeal::kCards> MemoryDeal::shuffledValues() {
    std::array<int, kCards> values{};
    for (int i = 0; i < kCards; ++i) values[i] = i / 2;
    for (int i = 1; i < kCards; ++i) std::swap(values[i], values[RandomSource::choose(i + 1)]);
    return values;
}

Rect MemoryDeal::cardRect(int index) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    // Index 7 is column 2, row 1, so x = 123 + 314 = 437 and y = 84 + 150 = 234.
    return Rect(kLeft + kColumnStep * column, kTop + kRowStep * row, kCardSize, kCardSize);
}
