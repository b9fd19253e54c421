#pragma once

// The size and make-up of a deal for each variant of the deflector puzzle.
struct DeflectorShape {
    int columns;
    int rows;
    // Deflectors the dealt ray meets on its way from lens to lens.
    int pathTurns;
    // Deflectors off that way, to mislead.
    int decoys;
    int obstacles;
    // A deal asks at least this many quarter turns, of at least `minDeflectors`
    // deflectors, and no more than `maxQuarterTurns`.
    int minQuarterTurns;
    int maxQuarterTurns;
    int minDeflectors;
};

namespace DeflectorShapes {
constexpr int kVariants = 2;
// Chapter three: the lamp room's small board. Chapter five: larger, with obstacles.
constexpr DeflectorShape kShapes[kVariants] = {
    {6, 5, 5, 5, 0, 6, 14, 3},
    {8, 6, 7, 7, 6, 9, 20, 4},
};
inline bool known(int variant) { return variant >= 0 && variant < kVariants; }
inline const DeflectorShape& of(int variant) { return kShapes[known(variant) ? variant : 0]; }
}  // namespace DeflectorShapes
