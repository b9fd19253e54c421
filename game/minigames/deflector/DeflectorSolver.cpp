/*
 * Solves and deals the deflector puzzle. plan runs a depth-first search along the ray from the
 * start lens. At each deflector it meets, the search tries both quarter-turn orientations and
 * prices each by the clockwise quarter turns needed from the present one, keeping the cheapest
 * route to the goal; distance and nextMove read that plan. deal lays a winding lit path on an
 * empty grid, furnishes the cells off it, then scrambles the deflectors until the plan fits the
 * variant's shape.
 */
#include "game/minigames/deflector/DeflectorSolver.h"

#include <cstddef>

#include "engine/core/RandomSource.h"
#include "game/minigames/deflector/DeflectorShape.h"

namespace {

using Cell = DeflectorBoard::Cell;

// assigned holds the orientation chosen on the current search path for each deflector, -1 where
// none is chosen yet; best starts above any reachable cost, so the first route found is kept.
struct Search {
    const DeflectorBoard& board;
    std::array<int8_t, DeflectorBoard::kMaxCells> assigned;
    DeflectorSolver::Plan best;

    explicit Search(const DeflectorBoard& b) : board(b) {
        assigned.fill(-1);
        best.quarterTurns = 4 * DeflectorBoard::kMaxCells;
    }

    // Follows the ray from (c, r) travelling `direction`, `cost` quarter turns spent so far.
    void follow(int c, int r, int direction, int cost, int steps) {
        // Branches costing as much as the best route so far are cut; cost only grows, so record is
        // reached only with a strictly cheaper route.
        if (cost >= best.quarterTurns) return;
        for (; steps <= 4 * DeflectorBoard::kMaxCells; ++steps) {
            if (!board.contains(c, r)) {
                const DeflectorPort out{direction, direction == DeflectorBoard::East || direction == DeflectorBoard::West ? r : c};
                if (out == board.getGoal()) record(cost);
                return;
            }
            const int cell = board.cellIndex(c, r);
            const Cell kind = board.cellAt(cell);
            if (kind == Cell::Obstacle) return;
            if (kind == Cell::Deflector) {
                // A ray that returns to a deflector already chosen on this path must obey that
                // choice, and may stop on its back.
                if (assigned[size_t(cell)] >= 0) {
                    direction = DeflectorBoard::deflect(assigned[size_t(cell)], direction);
                    if (direction < 0) return;
                } else {
                    branch(cell, c, r, direction, cost, steps);
                    return;
                }
            }
            c += DeflectorBoard::stepX(direction);
            r += DeflectorBoard::stepY(direction);
        }
    }

    void branch(int cell, int c, int r, int direction, int cost, int steps) {
        const int now = board.orientationAt(cell);
        // A deflector never passes a ray straight through, so the search turns it right (+1) or
        // left (+3). Turning is clockwise only, so cost is the clockwise distance: now 3 and
        // wanted 1 costs 2.
        for (int turnRight : {1, 3}) {
            const int out = (direction + turnRight) % 4;
            const int wanted = DeflectorBoard::orientationTurning(direction, out);
            assigned[size_t(cell)] = int8_t(wanted);
            follow(c + DeflectorBoard::stepX(out), r + DeflectorBoard::stepY(out), out, cost + (wanted - now + 4) % 4,
                   steps + 1);
        }
        // Restoring the cell lets sibling branches see it unassigned.
        assigned[size_t(cell)] = -1;
    }

    void record(int cost) {
        best.found = true;
        best.quarterTurns = cost;
        best.target = assigned;
        // Only assigned cells that differ from their present orientation count; cells kept as they
        // are cost nothing.
        best.deflectorsTurned = 0;
        for (int cell = 0; cell < board.cellCount(); ++cell)
            if (assigned[size_t(cell)] >= 0 && assigned[size_t(cell)] != board.orientationAt(cell)) ++best.deflectorsTurned;
    }
};

// The deal's own numbers, seeded from the shared source once per try, so that a
// shared source that keeps repeating itself still gives every try a new layout.
class DealNumbers {
public:
    explicit DealNumbers(uint32_t seed) : state(seed * 2654435761u + 0x9e3779b9u) {}
    // Advances the state and takes the bits above the lowest eight modulo n; an n of zero or less
    // gives 0.
    int below(int n) {
        state = state * 1664525u + 1013904223u;
        return n > 0 ? int((state >> 8) % uint32_t(n)) : 0;
    }

private:
    uint32_t state;
};

// Lays a ray through the empty board turning `shape.pathTurns` times, each
// turn a deflector set to turn it, and puts the goal lens where it leaves.
bool layPath(const DeflectorShape& shape, DealNumbers& numbers, DeflectorBoard& board,
             std::array<bool, DeflectorBoard::kMaxCells>& crossed) {
    const DeflectorPort start{DeflectorBoard::West, numbers.below(shape.rows)};
    DeflectorBoard empty(shape.columns, shape.rows, start, start);
    std::array<int8_t, DeflectorBoard::kMaxCells> turnsAt;
    turnsAt.fill(-1);
    crossed.fill(false);
    int c = 0, r = start.index, direction = DeflectorBoard::East, turns = 0;
    for (int guard = 0; guard < 4 * DeflectorBoard::kMaxCells; ++guard) {
        if (!empty.contains(c, r)) {
            // The walk fails if it leaves the grid with turns still owed or through the start lens
            // itself.
            if (turns < shape.pathTurns) return false;
            const DeflectorPort goal{direction, direction == DeflectorBoard::East || direction == DeflectorBoard::West ? r : c};
            if (goal == start) return false;
            board = DeflectorBoard(shape.columns, shape.rows, start, goal);
            for (int cell = 0; cell < empty.cellCount(); ++cell)
                if (turnsAt[size_t(cell)] >= 0) board.placeDeflector(cell, turnsAt[size_t(cell)]);
            return true;
        }
        const int cell = empty.cellIndex(c, r);
        // Reaching a cell that already turns the ray would bend it there again, so the try fails.
        if (turnsAt[size_t(cell)] >= 0) return false;
        const bool aheadLeaves = !empty.contains(c + DeflectorBoard::stepX(direction), r + DeflectorBoard::stepY(direction));
        // While turns remain, a turn is forced just before the edge and otherwise taken with a
        // chance of 2 in 5.
        const bool wantTurn = turns < shape.pathTurns && (aheadLeaves || numbers.below(5) < 2);
        // A cell already crossed straight gets no deflector, or that earlier crossing would bend.
        // A side leading off the grid is skipped, and if both are, the ray goes on straight.
        if (wantTurn && !crossed[size_t(cell)]) {
            const int first = numbers.below(2) ? 1 : 3;
            for (int side : {first, 4 - first}) {
                const int out = (direction + side) % 4;
                if (!empty.contains(c + DeflectorBoard::stepX(out), r + DeflectorBoard::stepY(out))) continue;
                turnsAt[size_t(cell)] = int8_t(DeflectorBoard::orientationTurning(direction, out));
                direction = out;
                ++turns;
                break;
            }
        }
        crossed[size_t(cell)] = true;
        c += DeflectorBoard::stepX(direction);
        r += DeflectorBoard::stepY(direction);
    }
    return false;
}

// Decoy deflectors and obstacles on cells the laid ray never crosses.
void furnish(const DeflectorShape& shape, DealNumbers& numbers, DeflectorBoard& board,
             const std::array<bool, DeflectorBoard::kMaxCells>& crossed) {
    int decoys = shape.decoys, obstacles = shape.obstacles;
    // Decoys are placed before obstacles; any left after 400 picks are dropped.
    for (int tries = 0; tries < 400 && (decoys > 0 || obstacles > 0); ++tries) {
        const int cell = numbers.below(board.cellCount());
        if (crossed[size_t(cell)] || board.cellAt(cell) != Cell::Empty) continue;
        if (decoys > 0) {
            board.placeDeflector(cell, numbers.below(4));
            --decoys;
        } else {
            board.placeObstacle(cell);
            --obstacles;
        }
    }
}

// A deal must start unlit and be solvable in quarter turns within the shape's range, turning at
// least minDeflectors deflectors.
bool withinShape(const DeflectorShape& shape, const DeflectorBoard& board) {
    if (board.isLit()) return false;
    const DeflectorSolver::Plan p = DeflectorSolver::plan(board);
    return p.found && p.quarterTurns >= shape.minQuarterTurns && p.quarterTurns <= shape.maxQuarterTurns &&
           p.deflectorsTurned >= shape.minDeflectors;
}

}  // namespace

DeflectorSolver::Plan DeflectorSolver::plan(const DeflectorBoard& board) {
    Search search(board);
    const int first = board.portCell(board.getStart());
    search.follow(first % board.getColumns(), first / board.getColumns(), (board.getStart().side + 2) % 4, 0, 0);
    // Unsolvable boards report -1, not the search's initial bound.
    if (!search.best.found) search.best.quarterTurns = -1;
    return search.best;
}

int DeflectorSolver::distance(const DeflectorBoard& board) { return plan(board).quarterTurns; }

int DeflectorSolver::nextMove(const DeflectorBoard& board) {
    const Plan p = plan(board);
    // Returns the first cell in index order that still needs turning, which may need more than one
    // quarter; -1 when lit or unsolvable.
    if (!p.found || p.quarterTurns == 0) return -1;
    for (int cell = 0; cell < board.cellCount(); ++cell)
        if (p.target[size_t(cell)] >= 0 && p.target[size_t(cell)] != board.orientationAt(cell)) return cell;
    return -1;
}

DeflectorBoard DeflectorSolver::deal(int variant) {
    const DeflectorShape& shape = DeflectorShapes::of(variant);
    DeflectorBoard lit;
    bool haveLit = false;
    for (int attempt = 0; attempt < 500; ++attempt) {
        DealNumbers numbers(uint32_t(RandomSource::choose(1 << 30)) ^ uint32_t(attempt * 7919));
        DeflectorBoard board;
        std::array<bool, DeflectorBoard::kMaxCells> crossed{};
        if (!layPath(shape, numbers, board, crossed)) continue;
        furnish(shape, numbers, board, crossed);
        if (!board.isLit()) continue;
        lit = board;
        haveLit = true;
        // Up to 20 scrambles of the same lit layout, each turning every deflector (decoys
        // included) 0 to 3 quarters from its lit orientation; setOrientation wraps sums above 3.
        for (int scramble = 0; scramble < 20; ++scramble) {
            DeflectorBoard dealt = lit;
            for (int cell = 0; cell < dealt.cellCount(); ++cell)
                if (dealt.cellAt(cell) == Cell::Deflector) dealt.setOrientation(cell, dealt.orientationAt(cell) + numbers.below(4));
            if (withinShape(shape, dealt)) return dealt;
        }
    }
    // Not reached in practice; a lit board with every deflector turned once is still winnable.
    if (haveLit)
        for (int cell = 0; cell < lit.cellCount(); ++cell)
            if (lit.cellAt(cell) == Cell::Deflector) lit.setOrientation(cell, lit.orientationAt(cell) + 1);
    // If no attempt ever lit, this is a default 1 by 1 board; otherwise it is the last lit layout
    // with each deflector one quarter past it.
    return lit;
}
