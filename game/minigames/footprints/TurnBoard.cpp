/*
 * Keeps each part's offset in 0 to steps - 1, since every write goes through wrap. key and fromKey
 * read and write the offsets as base-steps digits, with part 0 the lowest.
 */
#include "game/minigames/footprints/TurnBoard.h"

#include <cstddef>

namespace {
// Also brings negative values round: wrap(-1, 4) is 3.
int wrap(int value, int steps) { return ((value % steps) + steps) % steps; }
}  // namespace

TurnBoard::TurnBoard(const TurnRules& r) : rules(r) {}

TurnBoard TurnBoard::withOffsets(const TurnRules& r, const std::array<int, TurnRules::kMaxParts>& given) {
    TurnBoard board(r);
    for (int p = 0; p < r.parts; ++p) board.offsets[size_t(p)] = wrap(given[size_t(p)], r.steps);
    return board;
}

TurnBoard TurnBoard::fromKey(const TurnRules& r, int key) {
    TurnBoard board(r);
    // An out-of-range key leaves every part upright.
    if (key < 0 || key >= r.layouts()) return board;
    for (int p = 0; p < r.parts; ++p) {
        board.offsets[size_t(p)] = key % r.steps;
        key /= r.steps;
    }
    return board;
}

bool TurnBoard::turn(int part, int direction) {
    if (part < 0 || part >= rules.parts) return false;
    if (direction != kClockwise && direction != kAnticlockwise) return false;
    int& own = offsets[size_t(part)];
    own = wrap(own + direction, rules.steps);
    const int partner = rules.partner[size_t(part)];
    if (partner >= 0 && partner < rules.parts && partner != part) {
        int& dragged = offsets[size_t(partner)];
        // Example: on the shingle, a clockwise turn of part 0 adds 1 to parts 0 and 1. On the
        // rotator, a clockwise turn of ring 2 adds 1 to it and takes 1 from ring 1, giving 7 from
        // 0.
        dragged = wrap(dragged + direction * rules.partnerTurn[size_t(part)], rules.steps);
    }
    // Only accepted turns are counted.
    ++moves;
    return true;
}

bool TurnBoard::isSolved() const { return uprightParts() == rules.parts; }

int TurnBoard::uprightParts() const {
    int n = 0;
    for (int p = 0; p < rules.parts; ++p) n += offsets[size_t(p)] == 0;
    return n;
}

int TurnBoard::key() const {
    int k = 0;
    // Read from the last part down, so with 4 steps the offsets 1, 2, 0 give 9, and fromKey(9)
    // gives them back.
    for (int p = rules.parts; p-- > 0;) k = k * rules.steps + offsets[size_t(p)];
    return k;
}
