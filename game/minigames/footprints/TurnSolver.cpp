#include "game/minigames/footprints/TurnSolver.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/RandomSource.h"

namespace {

std::vector<int8_t> walkFromSolved(const TurnRules& rules) {
    std::vector<int8_t> d(size_t(rules.layouts()), -1);
    std::vector<int> queue;
    queue.reserve(d.size());
    queue.push_back(0);
    d[0] = 0;
    for (size_t head = 0; head < queue.size(); ++head) {
        const TurnBoard board = TurnBoard::fromKey(rules, queue[head]);
        const int8_t here = d[size_t(queue[head])];
        for (int p = 0; p < rules.parts; ++p) {
            for (int dir : {TurnBoard::kClockwise, TurnBoard::kAnticlockwise}) {
                TurnBoard next = board;
                next.turn(p, dir);
                int8_t& seen = d[size_t(next.key())];
                if (seen >= 0) continue;
                seen = int8_t(here + 1);
                queue.push_back(next.key());
            }
        }
    }
    return d;
}

// The table of the variant whose rules the board plays by; null for others.
const std::vector<int8_t>* tableFor(const TurnRules& rules) {
    static const std::vector<int8_t> shingle = walkFromSolved(TurnRules::shingle());
    static const std::vector<int8_t> rotator = walkFromSolved(TurnRules::rotator());
    const TurnRules known[] = {TurnRules::shingle(), TurnRules::rotator()};
    const std::vector<int8_t>* tables[] = {&shingle, &rotator};
    for (size_t v = 0; v < 2; ++v) {
        const TurnRules& k = known[v];
        if (k.parts == rules.parts && k.steps == rules.steps && k.partner == rules.partner &&
            k.partnerTurn == rules.partnerTurn)
            return tables[v];
    }
    return nullptr;
}

}  // namespace

int TurnSolver::distance(const TurnBoard& board) {
    const std::vector<int8_t>* table = tableFor(board.getRules());
    return table ? (*table)[size_t(board.key())] : -1;
}

TurnSolver::Move TurnSolver::nextMove(const TurnBoard& board) {
    const int here = distance(board);
    if (here <= 0) return Move();
    for (int p = 0; p < board.parts(); ++p) {
        for (int dir : {TurnBoard::kClockwise, TurnBoard::kAnticlockwise}) {
            TurnBoard next = board;
            if (next.turn(p, dir) && distance(next) == here - 1) return Move{p, dir};
        }
    }
    return Move();
}

TurnBoard TurnSolver::deal(int variant) {
    const TurnRules rules = TurnRules::forVariant(variant);
    if (rules.parts == 0) return TurnBoard();
    auto draw = [&] {
        std::array<int, TurnRules::kMaxParts> offsets{};
        for (int p = 0; p < rules.parts; ++p) offsets[size_t(p)] = 1 + RandomSource::choose(rules.steps - 1);
        return TurnBoard::withOffsets(rules, offsets);
    };
    // Most draws are far enough; a source of numbers that keeps repeating itself
    // still gets the furthest of a bounded number of tries.
    TurnBoard best = draw();
    for (int tries = 0; tries < 100 && distance(best) < minTurns(variant); ++tries) {
        const TurnBoard board = draw();
        if (distance(board) > distance(best)) best = board;
    }
    return best;
}

int TurnSolver::longest(int variant) {
    const TurnRules rules = TurnRules::forVariant(variant);
    const std::vector<int8_t>* table = rules.parts ? tableFor(rules) : nullptr;
    return table ? int(*std::max_element(table->begin(), table->end())) : -1;
}
