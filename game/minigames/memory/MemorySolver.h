#pragma once

#include <array>
#include <vector>

#include "game/minigames/memory/MemoryDeal.h"

// Plays a memory table. `pairs` knows where every picture lies, as the
// automated player reads it from the puzzle; `play` sees only the cards it
// turns and remembers them all, as a careful player does.
class MemorySolver final {
public:
    using Table = std::array<int, MemoryDeal::kCards>;
    // Two cards turned one after the other.
    struct Attempt {
        int first;
        int second;
    };

    // The pairs of the table from its top left, each card with its partner.
    static std::vector<Attempt> pairs(const Table& pictures);
    // Turns unseen cards until a remembered picture shows again, then takes
    // that pair; every attempt turns two cards still on the table.
    static std::vector<Attempt> play(const Table& pictures);
};
