/*
 * Finds every whole chain once, by a backtracking search from the wall ring, and measures any
 * board against them. Bringing a piece to its target costs its quarter turns in the better sense
 * plus the squares it must then walk. Pieces are costed separately because a lifted piece passes
 * over the others, and a board's distance is the least such sum over all whole chains. nextMove
 * takes the first piece out of place in the nearest chain and returns one press: a turn while
 * turns remain, otherwise a step along x, then along y.
 */
#include "game/minigames/chainpieces/ChainSolver.h"

#include <array>
#include <climits>
#include <cstdlib>

#include "engine/core/RandomSource.h"

namespace {

using Layout = ChainBoard::Layout;
using Placement = ChainBoard::Placement;

constexpr int kSquares = ChainBoard::kColumns * ChainBoard::kRows;

int manhattan(const Point& a, const Point& b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

bool onBoard(const Point& p) { return p.x >= 0 && p.x < ChainBoard::kColumns && p.y >= 0 && p.y < ChainBoard::kRows; }

// The way to bring one piece from `from` to `to`: turns in one sense, then steps.
struct PiecePlan {
    int presses = INT_MAX;
    int turns = 0;
    bool clockwise = true;
    Point afterTurns;
};

// Each sense is tried for up to three turns. turned() may push the piece back from an edge, so the
// steps are counted from where the turns actually leave it. Example: a piece facing Up whose
// target faces Right costs one clockwise turn, against three anticlockwise. On a tie the clockwise
// plan, tried first, is kept.
PiecePlan planFor(int piece, const Placement& from, const Placement& to) {
    PiecePlan best;
    for (bool clockwise : {true, false}) {
        Placement at = from;
        for (int turns = 0; turns < 4; ++turns) {
            if (at.direction == to.direction) {
                const int presses = turns + manhattan(at.first, to.first);
                if (presses < best.presses) best = {presses, turns, clockwise, at.first};
            }
            at = ChainBoard::turned(piece, at, clockwise);
        }
    }
    return best;
}

int pressesTo(const Layout& from, const Layout& to) {
    int total = 0;
    for (int p = 0; p < ChainBoard::kPieces; ++p) total += planFor(p, from[size_t(p)], to[size_t(p)]).presses;
    return total;
}

// Scans every whole chain, and ties keep the first one found. When there are none, presses stays
// INT_MAX and the result is null.
const Layout* nearest(const ChainBoard& board, int& presses) {
    const Layout* best = nullptr;
    presses = INT_MAX;
    for (const Layout& whole : ChainSolver::wholeChains()) {
        const int n = pressesTo(board.getLayout(), whole);
        if (n < presses) {
            presses = n;
            best = &whole;
        }
    }
    return best;
}

// Lays the chain from the wall ring onwards, piece after piece, into every
// arrangement that reaches the post ring with its last link.
class ChainSearch {
public:
    std::vector<Layout> found;

    void run() {
        int links = 0;
        for (int p = 0; p < ChainBoard::kPieces; ++p) links += ChainBoard::length(p);
        // The wall ring counts as an eye that the first piece must hook into. The lengths sum to
        // 13, so the search starts with 13 links to lay.
        extend(ChainBoard::wallRing(), ChainBoard::End::Eye, 0, links);
    }

private:
    Layout layout{};
    std::array<bool, kSquares> taken{};

    bool free(const Point& p) const {
        return onBoard(p) && !ChainBoard::blocked(p) && !taken[size_t(p.y * ChainBoard::kColumns + p.x)];
    }
    void mark(int piece, const Placement& at, bool on) {
        for (int k = 0; k < ChainBoard::length(piece); ++k) {
            const Point s = ChainBoard::squareOf(at, k);
            taken[size_t(s.y * ChainBoard::kColumns + s.x)] = on;
        }
    }

    void extend(const Point& tail, ChainBoard::End tailEnd, unsigned used, int linksLeft) {
        // This is the only board square beside the post ring, so the chain's last link must lie
        // here.
        const Point lastSquare(ChainBoard::kColumns - 1, ChainBoard::postRing().y);
        if (used == (1u << ChainBoard::kPieces) - 1) {
            if (tail == lastSquare && ChainBoard::fit(tailEnd, ChainBoard::End::Eye)) found.push_back(layout);
            return;
        }
        // Cuts branches that cannot reach the post: each link advances one square, so the links
        // left must cover the distance. From the wall ring at (-1,1) to (9,4) that distance is 13,
        // exactly the 13 links, so every chain found heads there without a wasted step.
        if (manhattan(tail, lastSquare) > linksLeft) return;
        for (int p = 0; p < ChainBoard::kPieces; ++p) {
            if (used & (1u << p)) continue;
            const int length = ChainBoard::length(p);
            for (bool enterAtFirst : {true, false}) {
                const ChainBoard::End in = enterAtFirst ? ChainBoard::firstEnd(p) : ChainBoard::lastEnd(p);
                if (!ChainBoard::fit(tailEnd, in)) continue;
                for (int side = 0; side < 4; ++side) {
                    const Point s = ChainBoard::step(side);
                    // The next piece's entering link must lie beside the tail, on a square that is
                    // on the board, free of crates and not yet taken.
                    const Point entry(tail.x + s.x, tail.y + s.y);
                    if (!free(entry)) continue;
                    for (int d = 0; d < 4; ++d) {
                        const Point along = ChainBoard::step(d);
                        const Point exit(entry.x + along.x * (length - 1), entry.y + along.y * (length - 1));
                        // Entering by the last link means the first link lies on the far square
                        // and the piece points back. Example: entry (0,1), d Right and length 3
                        // give Placement{(2,1), Left}.
                        const Placement at = enterAtFirst ? Placement{entry, d} : Placement{exit, (d + 2) % 4};
                        if (!ChainBoard::fitsOnBoard(p, at) || !allFree(p, at)) continue;
                        layout[size_t(p)] = at;
                        // The piece is marked before recursing and unmarked after, so sibling
                        // branches see only the pieces on the current path; layout[p] is simply
                        // overwritten by the next try.
                        mark(p, at, true);
                        extend(exit, enterAtFirst ? ChainBoard::lastEnd(p) : ChainBoard::firstEnd(p), used | (1u << p),
                               linksLeft - length);
                        mark(p, at, false);
                    }
                }
            }
        }
    }

    bool allFree(int piece, const Placement& at) const {
        for (int k = 0; k < ChainBoard::length(piece); ++k)
            if (!free(ChainBoard::squareOf(at, k))) return false;
        return true;
    }
};

}  // namespace

const std::vector<ChainBoard::Layout>& ChainSolver::wholeChains() {
    // Built once, on the first call, as a function-local static, and shared after that.
    static const std::vector<Layout> all = [] {
        ChainSearch search;
        search.run();
        return search.found;
    }();
    return all;
}

int ChainSolver::distance(const ChainBoard& board) {
    int presses = 0;
    // Returns -1 when there is no whole chain to aim for.
    return nearest(board, presses) ? presses : -1;
}

ChainMove ChainSolver::nextMove(const ChainBoard& board) {
    int presses = 0;
    const Layout* target = nearest(board, presses);
    ChainMove move;
    // Returns the default move (piece -1) when the board is already whole or there is nothing to
    // aim for.
    if (!target || presses == 0) return move;
    for (int p = 0; p < ChainBoard::kPieces; ++p) {
        const Placement& from = board.getLayout()[size_t(p)];
        const Placement& to = (*target)[size_t(p)];
        if (from == to) continue;
        const PiecePlan plan = planFor(p, from, to);
        move.piece = p;
        // Only the first press of the plan is returned; the next call plans again from the board
        // this press leaves.
        if (plan.turns > 0) {
            move.turn = true;
            move.clockwise = plan.clockwise;
        } else if (from.first.x != to.first.x) {
            move.dx = to.first.x > from.first.x ? 1 : -1;
        } else {
            move.dy = to.first.y > from.first.y ? 1 : -1;
        }
        return move;
    }
    return move;
}

bool ChainSolver::apply(ChainBoard& board, const ChainMove& move) {
    if (move.turn) return board.turn(move.piece, move.clockwise);
    return board.move(move.piece, move.dx, move.dy);
}

ChainBoard ChainSolver::deal() {
    auto scatter = [] {
        Layout layout{};
        std::array<bool, kSquares> taken{};
        for (int p = 0; p < ChainBoard::kPieces; ++p) {
            // The board has room to spare; a bounded number of tries keeps a
            // source of random numbers that repeats itself from hanging here.
            for (int tries = 0; tries < 200; ++tries) {
                // Placements come from RandomSource and are rejected when they stand off the board
                // or over a crate or a piece already placed.
                const Placement at{Point(RandomSource::choose(ChainBoard::kColumns), RandomSource::choose(ChainBoard::kRows)),
                                   RandomSource::choose(4)};
                if (!ChainBoard::fitsOnBoard(p, at)) continue;
                bool clear = true;
                for (int k = 0; k < ChainBoard::length(p); ++k) {
                    const Point s = ChainBoard::squareOf(at, k);
                    clear = clear && !ChainBoard::blocked(s) && !taken[size_t(s.y * ChainBoard::kColumns + s.x)];
                }
                if (!clear) continue;
                for (int k = 0; k < ChainBoard::length(p); ++k) {
                    const Point s = ChainBoard::squareOf(at, k);
                    taken[size_t(s.y * ChainBoard::kColumns + s.x)] = true;
                }
                layout[size_t(p)] = at;
                break;
            }
        }
        ChainBoard board;
        board.setLayout(layout);
        return board;
    };
    ChainBoard best = scatter();
    int bestPresses = distance(best);
    // Scatters up to 50 more boards while the best is under kMinPresses (18), keeping the board
    // farthest from a whole chain; ties keep the earlier board.
    for (int tries = 0; tries < 50 && bestPresses < kMinPresses; ++tries) {
        const ChainBoard board = scatter();
        const int presses = distance(board);
        if (presses > bestPresses) {
            best = board;
            bestPresses = presses;
        }
    }
    return best;
}
