#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "game/minigames/chainpieces/ChainPiecesArt.h"

// The chain puzzle's board: five straight pieces of chain on a floor of squares,
// one link to a square, between a ring fixed in the wall (left of the board) and
// a ring on the mooring post (right of it). A piece moves a square at a time and
// turns a quarter about its middle link, never leaving the board; a piece being
// moved is lifted, so it may pass over the others. Two end links in neighbouring
// squares connect when a hook meets an eye; the rings are eyes. The chain is
// whole when it runs from ring to ring through every piece, no two on one square
// and none on a crate.
class ChainBoard final {
public:
    using End = ChainPiecesArt::End;
    static constexpr int kPieces = ChainPiecesArt::kPieces;
    static constexpr int kColumns = ChainPiecesArt::kColumns;
    static constexpr int kRows = ChainPiecesArt::kRows;
    // Directions from a piece's first link to its last, clockwise on the screen.
    enum Direction { Right, Down, Left, Up };

    struct Placement {
        Point first;  // the square of the first link
        int direction = Right;
        bool operator==(const Placement& o) const {
            return first.x == o.first.x && first.y == o.first.y && direction == o.direction;
        }
        bool operator!=(const Placement& o) const { return !(*this == o); }
    };
    using Layout = std::array<Placement, kPieces>;

    // Every piece laid along the top rows, left to right.
    ChainBoard();
    // The pieces where `layout` puts them; false (and the board unchanged) when
    // one would stand off the board or has no direction.
    bool setLayout(const Layout& layout);
    const Layout& getLayout() const { return layout; }

    static int length(int piece);
    static End firstEnd(int piece);
    static End lastEnd(int piece);
    // The square of link `link` (0 = first) of a piece placed so.
    static Point squareOf(const Placement& placement, int link);
    static bool fitsOnBoard(int piece, const Placement& placement);
    static Point step(int direction);
    // The squares just outside the board where the wall ring and the post ring are.
    static Point wallRing() { return Point(-1, ChainPiecesArt::kWallRow); }
    static Point postRing() { return Point(kColumns, ChainPiecesArt::kPostRow); }
    static bool fit(End a, End b) { return a != b; }
    // A crate or the rope stands there: no link may rest on it in a whole chain.
    static bool blocked(const Point& square);

    Point square(int piece, int link) const;
    // Moves a piece one square; false when it would leave the board.
    bool move(int piece, int dx, int dy);
    // Turns a piece a quarter, clockwise or not, about its middle link (kept
    // clear of the edge); false for no such piece.
    bool turn(int piece, bool clockwise);
    // Where a turn would leave the piece, without making it.
    static Placement turned(int piece, const Placement& placement, bool clockwise);

    // Two squares whose end links hold each other (a ring's square is outside the board).
    struct Joint {
        Point a, b;
    };
    // At most every pair of the pieces' ends and the two rings.
    static constexpr int kMaxJoints = (2 * kPieces + 2) * (2 * kPieces + 1) / 2;
    using Joints = std::array<Joint, kMaxJoints>;

    // End links that meet and fit, the rings counted: each joint once, written
    // to `where` when given.
    int joints(Joints* where = nullptr) const;
    bool isWhole() const;
    int getMoves() const { return moves; }

private:
    Layout layout;
    int moves = 0;
};
