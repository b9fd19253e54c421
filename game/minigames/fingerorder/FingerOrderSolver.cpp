#include "game/minigames/fingerorder/FingerOrderSolver.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/RandomSource.h"

namespace {

// A layout as a number: each place's tile (the gap as 5) in base 6.
int keyOf(const FingerOrderBoard& board) {
    int key = 0;
    for (int t : board.getPlaces()) key = key * 6 + (t == FingerOrderBoard::kEmpty ? FingerOrderBoard::kTiles : t);
    return key;
}

constexpr int kKeys = 6 * 6 * 6 * 6 * 6 * 6;

// Slides from the board in order, breadth first: the slides that undo are the same slides.
const std::vector<int8_t>& distances() {
    static const std::vector<int8_t> table = [] {
        std::vector<int8_t> d(kKeys, -1);
        std::deque<FingerOrderBoard> queue{FingerOrderBoard()};
        d[size_t(keyOf(queue.front()))] = 0;
        while (!queue.empty()) {
            const FingerOrderBoard board = queue.front();
            queue.pop_front();
            const int here = d[size_t(keyOf(board))];
            for (int p = 0; p < FingerOrderBoard::kPlaces; ++p) {
                FingerOrderBoard next = board;
                if (!next.slide(p)) continue;
                int8_t& seen = d[size_t(keyOf(next))];
                if (seen >= 0) continue;
                seen = int8_t(here + 1);
                queue.push_back(next);
            }
        }
        return d;
    }();
    return table;
}

}  // namespace

int FingerOrderSolver::distance(const FingerOrderBoard& board) { return distances()[size_t(keyOf(board))]; }

int FingerOrderSolver::nextMove(const FingerOrderBoard& board) {
    const int here = distance(board);
    if (here <= 0) return -1;
    for (int p = 0; p < FingerOrderBoard::kPlaces; ++p) {
        FingerOrderBoard next = board;
        if (next.slide(p) && distance(next) == here - 1) return p;
    }
    return -1;
}

FingerOrderBoard FingerOrderSolver::deal() {
    // Nearly every walk ends far enough; a source of random numbers that keeps
    // repeating itself still gets the furthest of a bounded number of tries.
    // An odd or even number of slides, so the gap may end on any place.
    auto walk = [] { return FingerOrderBoard::shuffled(kShuffleSteps + RandomSource::choose(2)); };
    FingerOrderBoard best = walk();
    for (int tries = 0; tries < 100 && distance(best) < kMinSlides; ++tries) {
        const FingerOrderBoard board = walk();
        if (distance(board) > distance(best)) best = board;
    }
    return best;
}

int FingerOrderSolver::reachableLayouts() {
    int n = 0;
    for (int8_t d : distances()) n += d >= 0;
    return n;
}
