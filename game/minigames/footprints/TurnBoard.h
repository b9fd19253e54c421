#pragma once

#include <array>
#include <cstddef>

#include "game/minigames/footprints/TurnRules.h"

// The parts of a footprints picture and how far each stands turned from
// upright, in steps clockwise. A turn moves one part a step either way and
// drags its partner along as the rules say. Solved when every part is upright.
class TurnBoard final {
public:
    static constexpr int kClockwise = 1;
    static constexpr int kAnticlockwise = -1;

    // Every part upright.
    explicit TurnBoard(const TurnRules& rules = TurnRules::shingle());
    // Parts turned by `offsets` (taken modulo a full turn, so -1 is a step anticlockwise).
    static TurnBoard withOffsets(const TurnRules& rules, const std::array<int, TurnRules::kMaxParts>& offsets);
    // The layout numbered `key` (as key() numbers them); upright when out of range.
    static TurnBoard fromKey(const TurnRules& rules, int key);

    // Turns `part` a step clockwise or anticlockwise; false for an unknown part or direction.
    bool turn(int part, int direction);
    int offset(int part) const { return part >= 0 && part < rules.parts ? offsets[size_t(part)] : 0; }
    bool isUpright(int part) const { return offset(part) == 0; }
    bool isSolved() const;
    int uprightParts() const;
    int getMoves() const { return moves; }
    int parts() const { return rules.parts; }
    const TurnRules& getRules() const { return rules; }
    // The layout as a number below rules.layouts(), the first part the lowest digit.
    int key() const;

private:
    TurnRules rules;
    std::array<int, TurnRules::kMaxParts> offsets{};
    int moves = 0;
};
