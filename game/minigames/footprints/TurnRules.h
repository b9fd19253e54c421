#pragma once

#include <array>

// How the parts of a footprints picture turn: how many parts, how many steps
// make a full turn, and which part a turn drags along. A part's turn also turns
// its partner, by one step in the partner's direction (the same way, or the
// other way for geared rings). The partners form a chain that ends in a part
// turning alone, so every layout can be put right.
struct TurnRules {
    static constexpr int kMaxParts = 9;
    static constexpr int kNoPartner = -1;

    int parts = 0;
    int steps = 4;
    std::array<int, kMaxParts> partner{};
    // +1: the partner turns the same way; -1: the other way.
    std::array<int, kMaxParts> partnerTurn{};

    // Variant 0: the shingle in 3 x 3 quarter-turning parts; a part drags the
    // part to its right the same way (the last of a row turns alone).
    static TurnRules shingle();
    // Variant 1: the rotator's disc and three rings in eighth turns; a ring
    // drives the part inside it the other way (the centre turns alone).
    static TurnRules rotator();
    // The rules of a variant; no parts for an unknown one.
    static TurnRules forVariant(int variant);
    // The number of layouts: steps to the power of parts.
    int layouts() const;
};
