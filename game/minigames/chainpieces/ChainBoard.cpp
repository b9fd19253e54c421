/*
 * Holds where each of the five pieces lies and checks every change to the board. setLayout checks
 * a whole layout before taking it, move and turn change one piece and count the move, and the
 * static helpers turn a placement into squares. Ends come from ChainPiecesArt's shapes, and a hook
 * fits an eye. joints counts the fitting end links that sit side by side. isWhole first checks
 * that no link shares a square or stands on a crate, then follows the chain from the wall ring
 * through every piece to the post ring.
 */
#include "game/minigames/chainpieces/ChainBoard.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool onBoard(const Point& p) { return p.x >= 0 && p.x < ChainBoard::kColumns && p.y >= 0 && p.y < ChainBoard::kRows; }

// True only for squares that share a side; diagonal squares are not neighbours.
bool neighbours(const Point& a, const Point& b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

bool validPiece(int piece) { return piece >= 0 && piece < ChainBoard::kPieces; }

// One end link on the board: where it lies and what it is.
struct EndLink {
    Point at;
    ChainBoard::End end;
};

// When `last` is set, the piece's length locates its far link and the end kind comes from lastEnd.
EndLink endOf(const ChainBoard& board, int piece, bool last) {
    return {board.square(piece, last ? ChainBoard::length(piece) - 1 : 0),
            last ? ChainBoard::lastEnd(piece) : ChainBoard::firstEnd(piece)};
}

// Follows the chain from `from` through the pieces not yet `used` to the post ring.
bool runsToPost(const ChainBoard& board, const EndLink& from, unsigned used) {
    // With all five bits set (31), every piece is already in the chain, so it is whole only if
    // this end lies beside the post ring and fits that ring's eye.
    if (used == (1u << ChainBoard::kPieces) - 1)
        return neighbours(from.at, ChainBoard::postRing()) && ChainBoard::fit(from.end, ChainBoard::End::Eye);
    for (int p = 0; p < ChainBoard::kPieces; ++p) {
        if (used & (1u << p)) continue;
        // A piece may be entered from either end; the chain then leaves from the other end, so
        // both ways round are tried.
        for (bool last : {false, true}) {
            const EndLink in = endOf(board, p, last);
            if (!neighbours(from.at, in.at) || !ChainBoard::fit(from.end, in.end)) continue;
            if (runsToPost(board, endOf(board, p, !last), used | (1u << p))) return true;
        }
    }
    return false;
}

}  // namespace

ChainBoard::ChainBoard() {
    // With lengths 2, 3, 2, 4, 2 on ten columns, the pieces start at (0,0), (2,0) and (5,0); the
    // 4-long piece would then reach past column 9, so it wraps to (0,1), and the last piece goes
    // to (4,1).
    int x = 0, y = 0;
    for (int p = 0; p < kPieces; ++p) {
        if (x + length(p) > kColumns) {
            x = 0;
            ++y;
        }
        layout[size_t(p)] = Placement{Point(x, y), Right};
        x += length(p);
    }
}

// Every piece is checked before any is written, so a refused layout leaves the board as it was.
bool ChainBoard::setLayout(const Layout& wanted) {
    for (int p = 0; p < kPieces; ++p)
        if (!fitsOnBoard(p, wanted[size_t(p)])) return false;
    layout = wanted;
    return true;
}

// An unknown piece has length 0 and a hook at each end.
int ChainBoard::length(int piece) { return validPiece(piece) ? ChainPiecesArt::kShapes[piece].length : 0; }

ChainBoard::End ChainBoard::firstEnd(int piece) {
    return validPiece(piece) ? ChainPiecesArt::kShapes[piece].first : End::Hook;
}

ChainBoard::End ChainBoard::lastEnd(int piece) {
    return validPiece(piece) ? ChainPiecesArt::kShapes[piece].last : End::Hook;
}

Point ChainBoard::step(int direction) {
    switch (direction) {
        case Right: return Point(1, 0);
        case Down: return Point(0, 1);
        case Left: return Point(-1, 0);
        default: return Point(0, -1);
    }
}

Point ChainBoard::squareOf(const Placement& placement, int link) {
    const Point s = step(placement.direction);
    return Point(placement.first.x + s.x * link, placement.first.y + s.y * link);
}

Point ChainBoard::square(int piece, int link) const {
    return validPiece(piece) ? squareOf(layout[size_t(piece)], link) : Point(-1, -1);
}

bool ChainBoard::fitsOnBoard(int piece, const Placement& placement) {
    // Directions outside Right..Up are refused. A piece is straight, so checking its two end links
    // covers every link between them.
    if (!validPiece(piece) || placement.direction < Right || placement.direction > Up) return false;
    return onBoard(squareOf(placement, 0)) && onBoard(squareOf(placement, length(piece) - 1));
}

bool ChainBoard::blocked(const Point& at) {
    for (const ChainPiecesArt::Square& s : ChainPiecesArt::kBlocked)
        if (s.column == at.x && s.row == at.y) return true;
    return false;
}

// The moves counter rises only when the step is taken.
bool ChainBoard::move(int piece, int dx, int dy) {
    if (!validPiece(piece)) return false;
    Placement next = layout[size_t(piece)];
    next.first = Point(next.first.x + dx, next.first.y + dy);
    if (!fitsOnBoard(piece, next)) return false;
    layout[size_t(piece)] = next;
    ++moves;
    return true;
}

ChainBoard::Placement ChainBoard::turned(int piece, const Placement& placement, bool clockwise) {
    // For an odd length this is the middle link; for an even length it is the earlier of the two
    // middle links, so a 2-long piece turns about its first link.
    const int pivotLink = (length(piece) - 1) / 2;
    const Point pivot = squareOf(placement, pivotLink);
    Placement next;
    next.direction = (placement.direction + (clockwise ? 1 : 3)) % 4;
    const Point s = step(next.direction);
    next.first = Point(pivot.x - s.x * pivotLink, pivot.y - s.y * pivotLink);
    // A piece turned against an edge is pushed back onto the board.
    const Point end = squareOf(next, length(piece) - 1);
    // Example: a 4-long piece at (0,0) pointing Right pivots on (1,0). Turned clockwise it points
    // Down with its first link at (1,-1) and its last at (1,2), so top is -1, dy is 1, and the
    // piece lands with its first link at (1,0).
    const int left = std::min(next.first.x, end.x), right = std::max(next.first.x, end.x);
    const int top = std::min(next.first.y, end.y), bottom = std::max(next.first.y, end.y);
    const int dx = left < 0 ? -left : right >= kColumns ? kColumns - 1 - right : 0;
    const int dy = top < 0 ? -top : bottom >= kRows ? kRows - 1 - bottom : 0;
    next.first = Point(next.first.x + dx, next.first.y + dy);
    return next;
}

bool ChainBoard::turn(int piece, bool clockwise) {
    if (!validPiece(piece)) return false;
    // A turn is never refused for a real piece, because turned() has already pushed it back onto
    // the board.
    layout[size_t(piece)] = turned(piece, layout[size_t(piece)], clockwise);
    ++moves;
    return true;
}

int ChainBoard::joints(Joints* where) const {
    // There are ten piece ends plus the two rings; the wall ring's owner is -1 and the post ring's
    // is -2.
    std::array<EndLink, 2 * kPieces + 2> ends;
    std::array<int, 2 * kPieces + 2> owner;
    size_t n = 0;
    for (int p = 0; p < kPieces; ++p)
        for (bool last : {false, true}) {
            owner[n] = p;
            ends[n++] = endOf(*this, p, last);
        }
    owner[n] = -1;
    ends[n++] = {wallRing(), End::Eye};
    owner[n] = -2;
    ends[n++] = {postRing(), End::Eye};
    int count = 0;
    // Each pair is checked once (b after a). Ends of one piece are skipped, so a 2-long
    // hook-and-eye piece does not count as holding itself.
    for (size_t a = 0; a < n; ++a)
        for (size_t b = a + 1; b < n; ++b)
            if (owner[a] != owner[b] && neighbours(ends[a].at, ends[b].at) && fit(ends[a].end, ends[b].end)) {
                // Writes stay inside `where` because kMaxJoints is the number of pairs among these
                // twelve ends.
                if (where) (*where)[size_t(count)] = {ends[a].at, ends[b].at};
                ++count;
            }
    return count;
}

bool ChainBoard::isWhole() const {
    // No two links on one square, none on a crate.
    std::array<bool, kColumns * kRows> taken{};
    for (int p = 0; p < kPieces; ++p)
        for (int k = 0; k < length(p); ++k) {
            const Point at = square(p, k);
            // The index relies on every link lying on the board, which setLayout, move and turn
            // all keep.
            bool& cell = taken[size_t(at.y * kColumns + at.x)];
            if (cell || blocked(at)) return false;
            cell = true;
        }
    // The wall ring is an eye, so the first piece must offer a hook beside it.
    return runsToPost(*this, {wallRing(), End::Eye}, 0);
}
