/*
 * Produces the attempts that play a table of picture numbers. pairs pairs up every two equal
 * entries at once. play simulates a player who turns unseen cards in index order, remembers each
 * one, and takes a pair as soon as both of its cards are known.
 */
#include "game/minigames/memory/MemorySolver.h"

#include <cstddef>

std::vector<MemorySolver::Attempt> MemorySolver::pairs(const Table& pictures) {
    std::vector<Attempt> result;
    for (int i = 0; i < MemoryDeal::kCards; ++i)
        for (int j = i + 1; j < MemoryDeal::kCards; ++j)
            if (pictures[size_t(i)] == pictures[size_t(j)]) result.push_back({i, j});
    return result;
}

std::vector<MemorySolver::Attempt> MemorySolver::play(const Table& pictures) {
    std::vector<Attempt> result;
    // Where each picture has been seen and not yet taken; -1 for nowhere.
    std::array<int, MemoryDeal::kPairs> seenAt;
    seenAt.fill(-1);
    std::array<bool, MemoryDeal::kCards> taken{};
    int pairsLeft = 0;
    // Only pictures from 0 to kPairs - 1 count, and the count is halved: twenty such cards make
    // ten pairs to find.
    for (int picture : pictures) pairsLeft += picture >= 0 && picture < MemoryDeal::kPairs ? 1 : 0;
    pairsLeft /= 2;
    // A pair whose both cards have been seen: the second seen of it waits here.
    std::vector<Attempt> known;
    int nextUnseen = 0;
    auto turnUnseen = [&]() {
        while (nextUnseen < MemoryDeal::kCards && taken[size_t(nextUnseen)]) ++nextUnseen;
        // Returns the lowest card that is neither turned nor taken and moves past it; gives -1
        // once the table is exhausted.
        return nextUnseen < MemoryDeal::kCards ? nextUnseen++ : -1;
    };
    // Seeing `card`: a partner seen before makes a known pair.
    auto see = [&](int card) {
        const int picture = pictures[size_t(card)];
        if (picture < 0 || picture >= MemoryDeal::kPairs) return -1;
        const int partner = seenAt[size_t(picture)];
        if (partner == -1) seenAt[size_t(picture)] = card;
        return partner;
    };
    auto take = [&](const Attempt& a) {
        taken[size_t(a.first)] = taken[size_t(a.second)] = true;
        seenAt[size_t(pictures[size_t(a.first)])] = -1;
        --pairsLeft;
    };
    while (pairsLeft > 0) {
        if (!known.empty()) {
            const Attempt pair = known.back();
            known.pop_back();
            result.push_back(pair);
            take(pair);
            continue;
        }
        const int first = turnUnseen();
        // Running out of cards ends play with pairs still left, for example when some picture has
        // only one card.
        if (first == -1) break;
        const int firstPartner = see(first);
        if (firstPartner != -1) {
            // The first card's partner was seen earlier, so the second turn goes straight to it.
            result.push_back({firstPartner, first});
            take(result.back());
            continue;
        }
        const int second = turnUnseen();
        if (second == -1) break;
        const int secondPartner = see(second);
        result.push_back({first, second});
        if (secondPartner == first) {
            take(result.back());
        } else if (secondPartner != -1) {
            // The second card matches an earlier card, not the first: this attempt misses, and the
            // pair is taken at the top of the next loop.
            known.push_back({secondPartner, second});
        }
    }
    return result;
}
