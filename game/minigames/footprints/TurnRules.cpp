/*
 * Builds the two variants' rule sets; forVariant maps variant numbers to them, and layouts counts
 * the boards a rule set allows.
 */
#include "game/minigames/footprints/TurnRules.h"

#include <cstddef>

#include "game/minigames/footprints/FootprintsArt.h"

TurnRules TurnRules::shingle() {
    using FootprintsArt::kShingleColumns;
    TurnRules r;
    r.parts = kShingleColumns * kShingleColumns;
    r.steps = 4;
    for (int p = 0; p < r.parts; ++p) {
        // Parts 2, 5 and 8 end their rows and have no partner.
        const bool lastInRow = p % kShingleColumns == kShingleColumns - 1;
        r.partner[size_t(p)] = lastInRow ? kNoPartner : p + 1;
        r.partnerTurn[size_t(p)] = 1;
    }
    return r;
}

TurnRules TurnRules::rotator() {
    TurnRules r;
    r.parts = FootprintsArt::kRings;
    r.steps = 8;
    for (int p = 0; p < r.parts; ++p) {
        // Part 0, the centre disc, turns alone, and each ring drags the part inside it.
        r.partner[size_t(p)] = p == 0 ? kNoPartner : p - 1;
        r.partnerTurn[size_t(p)] = -1;
    }
    return r;
}

TurnRules TurnRules::forVariant(int variant) {
    if (variant == 0) return shingle();
    if (variant == 1) return rotator();
    return TurnRules();
}

int TurnRules::layouts() const {
    int n = 1;
    // 4 to the 9th gives 262144 shingle layouts, and 8 to the 4th gives 4096 rotator ones.
    for (int p = 0; p < parts; ++p) n *= steps;
    return n;
}
