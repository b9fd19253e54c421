#pragma once

// What the chain puzzle's pictures show, shared by the puzzle and the content
// generator that draws them: the boathouse floor marked in squares, the ring in
// the wall and the ring on the mooring post, and the five broken pieces of the
// chain with the link each one ends in.
namespace ChainPiecesArt {

// Where a piece's end link opens: a hook goes into an eye (a closed ring).
enum class End { Hook, Eye };

constexpr int kPieces = 5;
constexpr int kCell = 64;
constexpr int kColumns = 10;
constexpr int kRows = 6;
// The board's top-left corner on the screen.
constexpr int kBoardX = 96;
constexpr int kBoardY = 160;
// The wall ring sits left of the board beside this row, the post ring right of it.
constexpr int kWallRow = 1;
constexpr int kPostRow = 4;

struct Square {
    int column, row;
};

// Crates and a coil of rope stand on these squares: the chain must lie on the
// boards around them, though a lifted piece is carried over them.
constexpr int kBlockedCount = 5;
constexpr Square kBlocked[kBlockedCount] = {{3, 2}, {3, 3}, {6, 1}, {6, 2}, {8, 4}};

struct PieceShape {
    int length;  // links, one to a square
    End first;   // the link drawn on the left of its picture
    End last;
};

// Thirteen links: exactly the shortest way from ring to ring, so the chain
// cannot wander. The two hook-to-hook pieces and the eye-to-eye piece fix the
// order they come in; the others fit only one way round where they lie.
constexpr PieceShape kShapes[kPieces] = {
    {2, End::Hook, End::Hook},
    {3, End::Hook, End::Eye},
    {2, End::Eye, End::Eye},
    {4, End::Hook, End::Hook},
    {2, End::Hook, End::Eye},
};

}  // namespace ChainPiecesArt
