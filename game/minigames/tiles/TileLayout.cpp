/*
 * Builds each variant's piece plans. Variants 0 to 3 are a 3 by 4 grid with random starts, variant
 * 4 is four fixed fingerprint parts, and the snap test is a plain distance check.
 */
#include "game/minigames/tiles/TileLayout.h"

#include <cmath>

#include "engine/core/RandomSource.h"

namespace {
// Example: row 2, column 3 is texture "<prefix>2x3" at (157 + 169*2, 39 + 219) = (495, 258).
constexpr int kRows = 3;
constexpr int kColumns = 4;
// The grid's top-left piece and the step to its neighbours.
constexpr int kGridLeft = 157;
constexpr int kGridTop = 39;
constexpr int kColumnStep = 169;
constexpr int kRowStep = 219;

struct GridArt {
    const char* prefix;
    const char* background;
};
// Indexed by variants 0 to 3; index 4 is the fingerprint, which has no grid.
const GridArt kGrids[4] = {
    {"MG_LETPUZ1_", "MG_LETPUZ1_BG"},
    {"MG_LETPUZ2_", "MG_LETPUZ2_BG"},
    {"MG_VOSKPUZ_", "MG_VOSKPUZ_BG"},
    {"MG_LETPUZ3_", "MG_LETPUZ3_BG"},
};
constexpr int kFingerprint = 4;

// The print's parts start to the right of the card, each in reach of its place.
const TileLayout::PiecePlan kPrintParts[4] = {
    {"MG_FINMOVER_PART3", {173, 229}, {495, 183}},
    {"MG_FINMOVER_PART4", {313, 243}, {520, 451}},
    {"MG_FINMOVER_PART1", {185, 457}, {692, 214}},
    {"MG_FINMOVER_PART2", {318, 428}, {696, 463}},
};
}  // namespace

std::vector<TileLayout::PiecePlan> TileLayout::pieces(int variant) {
    std::vector<PiecePlan> result;
    // The fingerprint parts are copied as laid out, with fixed starts and no random coordinates.
    if (variant == kFingerprint) return std::vector<PiecePlan>(std::begin(kPrintParts), std::end(kPrintParts));
    if (variant < 0 || variant >= kFingerprint) return result;
    result.reserve(kRows * kColumns);
    // Rows and columns count from 1 so they match the texture names.
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column)
            result.push_back({std::string(kGrids[variant].prefix) + std::to_string(row) + "x" + std::to_string(column),
                              {kGridLeft + kColumnStep * (column - 1), kGridTop + kRowStep * (row - 1)},
                              {kRandom, kRandom}});
    return result;
}

const char* TileLayout::background(int variant) {
    if (variant == kFingerprint) return "MG_FINMOVER_BG";
    return variant >= 0 && variant < kFingerprint ? kGrids[variant].background : "";
}

Point TileLayout::deal(const Point& start) {
    Point at = start;
    // Only coordinates marked kRandom are replaced, so a plan can fix one axis and deal the other.
    if (at.x == kRandom) at.x = RandomSource::shared().next() % kScatterWidth;
    if (at.y == kRandom) at.y = RandomSource::shared().next() % kScatterHeight;
    return at;
}

bool TileLayout::snaps(const Point& at, const Point& target) {
    const float dx = float(at.x - target.x);
    const float dy = float(at.y - target.y);
    // The check is strict: an offset of (12, 16) is exactly 20 away and does not snap.
    return std::sqrt(dx * dx + dy * dy) < kSnapDistance;
}
