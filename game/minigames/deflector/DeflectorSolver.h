#pragma once

#include <array>
#include <cstdint>

#include "game/minigames/deflector/DeflectorBoard.h"

// Finds the fewest quarter turns that light the board. It follows the ray from
// the start lens and, at each deflector it meets, tries the two orientations
// that turn it rather than stop it; deflectors the ray never meets are left
// alone. A board of a few dozen cells is searched in well under a millisecond.
class DeflectorSolver final {
public:
    struct Plan {
        bool found = false;
        int quarterTurns = 0;
        // Each cell's wanted orientation, -1 where the plan leaves it alone.
        std::array<int8_t, DeflectorBoard::kMaxCells> target{};
        // How many deflectors the plan turns.
        int deflectorsTurned = 0;
    };

    static Plan plan(const DeflectorBoard& board);
    // The fewest quarter turns that light the board; -1 when none does.
    static int distance(const DeflectorBoard& board);
    // A cell whose deflector to turn next on a shortest way; -1 when lit or hopeless.
    // Each such turn brings the distance down by exactly one.
    static int nextMove(const DeflectorBoard& board);
    // A board laid out lit and then scrambled, never lit, within the shape's
    // bounds of quarter turns and deflectors.
    static DeflectorBoard deal(int variant);
};
