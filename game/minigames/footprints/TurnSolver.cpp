#include "game/minigames/footprints/TurnSolver.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/RandomSource.h"

namespace {

// The parts a turn can reach from one another form chains; a turn never
// touches another chain, so the fewest turns of a board are the sums of its
// chains' fewest, and each chain is walked on its own (64 layouts per row of
// the shingle, 4096 for the rotator's one chain) instead of every layout of
// the whole picture.
struct Chains {
    std::vector<std::vector<int>> parts;
    std::vector<std::vector<int8_t>> fewest;
};

int chainKey(const TurnBoard& board, const std::vector<int>& chain, int steps) {
    int key = 0;
    for (size_t i = chain.size(); i-- > 0;) key = key * steps + board.offset(chain[i]);
    return key;
}

TurnBoard chainLayout(const TurnRules& rules, const std::vector<int>& chain, int key) {
    std::array<int, TurnRules::kMaxParts> offsets{};
    for (int part : chain) {
        offsets[size_t(part)] = key % rules.steps;
        key /= rules.steps;
    }
    return TurnBoard::withOffsets(rules, offsets);
}

Chains findChains(const TurnRules& rules) {
    std::array<int, TurnRules::kMaxParts> group{};
    for (int p = 0; p < rules.parts; ++p) group[size_t(p)] = p;
    // Few parts: relabel until every partner shares its part's group.
    for (bool changed = true; changed;) {
        changed = false;
        for (int p = 0; p < rules.parts; ++p) {
            const int q = rules.partner[size_t(p)];
            if (q < 0 || q >= rules.parts || group[size_t(p)] == group[size_t(q)]) continue;
            const int from = std::max(group[size_t(p)], group[size_t(q)]), to = std::min(group[size_t(p)], group[size_t(q)]);
            for (int r = 0; r < rules.parts; ++r)
                if (group[size_t(r)] == from) group[size_t(r)] = to;
            changed = true;
        }
    }
    Chains chains;
    for (int g = 0; g < rules.parts; ++g) {
        std::vector<int> chain;
        for (int p = 0; p < rules.parts; ++p)
            if (group[size_t(p)] == g) chain.push_back(p);
        if (chain.empty()) continue;
        int layouts = 1;
        for (size_t i = 0; i < chain.size(); ++i) layouts *= rules.steps;
        // Breadth first from upright: a turn either way undoes the other, so
        // the walk outwards is the way back read backwards.
        std::vector<int8_t> fewest(size_t(layouts), -1);
        std::vector<int> queue{0};
        fewest[0] = 0;
        for (size_t head = 0; head < queue.size(); ++head) {
            const TurnBoard board = chainLayout(rules, chain, queue[head]);
            for (int part : chain) {
                for (int dir : {TurnBoard::kClockwise, TurnBoard::kAnticlockwise}) {
                    TurnBoard next = board;
                    next.turn(part, dir);
                    const int key = chainKey(next, chain, rules.steps);
                    if (fewest[size_t(key)] >= 0) continue;
                    fewest[size_t(key)] = int8_t(fewest[size_t(queue[head])] + 1);
                    queue.push_back(key);
                }
            }
        }
        chains.parts.push_back(chain);
        chains.fewest.push_back(std::move(fewest));
    }
    return chains;
}

bool sameRules(const TurnRules& a, const TurnRules& b) {
    return a.parts == b.parts && a.steps == b.steps && a.partner == b.partner && a.partnerTurn == b.partnerTurn;
}

// The chains of the variant whose rules the board plays by; null for others.
const Chains* chainsFor(const TurnRules& rules) {
    static const TurnRules shingleRules = TurnRules::shingle(), rotatorRules = TurnRules::rotator();
    static const Chains shingle = findChains(shingleRules), rotator = findChains(rotatorRules);
    if (sameRules(rules, shingleRules)) return &shingle;
    if (sameRules(rules, rotatorRules)) return &rotator;
    return nullptr;
}

}  // namespace

int TurnSolver::distance(const TurnBoard& board) {
    const Chains* chains = chainsFor(board.getRules());
    if (!chains) return -1;
    int total = 0;
    for (size_t c = 0; c < chains->parts.size(); ++c) {
        const int d = chains->fewest[c][size_t(chainKey(board, chains->parts[c], board.getRules().steps))];
        if (d < 0) return -1;
        total += d;
    }
    return total;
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
    const Chains* chains = rules.parts ? chainsFor(rules) : nullptr;
    if (!chains) return -1;
    int total = 0;
    for (const std::vector<int8_t>& fewest : chains->fewest) total += *std::max_element(fewest.begin(), fewest.end());
    return total;
}
