#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

// Where the pieces of each tile-puzzle picture belong and where they start:
// the torn letters and the photograph are twelve pieces in three rows of four,
// dealt anywhere on the table; the fingerprint is four parts laid out by hand.
class TileLayout final {
public:
    static constexpr int kVariants = 5;
    // A start coordinate that is dealt at random.
    static constexpr int kRandom = -1;
    // A random start keeps the piece's corner within these bounds (exclusive).
    static constexpr int kScatterWidth = 804;
    static constexpr int kScatterHeight = 598;
    // A piece let go closer than this to its place snaps into it.
    static constexpr float kSnapDistance = 20.0f;

    struct PiecePlan {
        std::string texture;
        Point target;
        Point start;  // kRandom in a coordinate to deal it
    };

    // The pieces of a variant in the order they are added; empty for an unknown variant.
    static std::vector<PiecePlan> pieces(int variant);
    // The background texture id of a variant; empty for an unknown one.
    static const char* background(int variant);
    // `start` with each kRandom coordinate dealt from the shared random source.
    static Point deal(const Point& start);
    // Whether a piece whose corner lies at `at` is close enough to `target`.
    static bool snaps(const Point& at, const Point& target);
};
