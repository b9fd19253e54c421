/*
 * Deals and plays the print comparison. deal shuffles the print kinds and gives each round a
 * different lifted print. dealRound gives that print to one card and near misses to the other
 * three, then shuffles the cards and assigns suspects. pick, the paging calls and nextRound then
 * move through the current round; settled blocks paging and picking until nextRound clears it.
 */
#include "game/minigames/fingercompare/FingerCompareRounds.h"

#include <utility>

#include "engine/core/RandomSource.h"
#include "game/minigames/fingercompare/FingerCompareArt.h"

namespace {

// A Fisher–Yates shuffle of only the first count entries, drawing each swap partner with
// RandomSource::choose(i + 1).
template <typename T, size_t N>
void shuffle(std::array<T, N>& items, int count) {
    for (int i = count - 1; i > 0; --i) std::swap(items[size_t(i)], items[size_t(RandomSource::choose(i + 1))]);
}

}  // namespace

FingerCompareRounds::Round FingerCompareRounds::dealRound(int r, int lifted) {
    const PrintTraits like = PrintTraits::ofKind(lifted);
    // The near misses: a different pattern is plain to see; a scar or a fork
    // missing or added needs a closer look.
    std::array<int, 2> otherPattern{};
    // The two other patterns, each keeping the lifted print's scar and fork.
    for (int p = 0, n = 0; p < PrintTraits::kPatterns; ++p)
        if (p != like.pattern) otherPattern[size_t(n++)] = PrintTraits{p, like.scar, like.fork}.kind();
    std::array<int, 3> finer = {PrintTraits{like.pattern, !like.scar, like.fork}.kind(),
                                PrintTraits{like.pattern, like.scar, !like.fork}.kind(),
                                PrintTraits{like.pattern, !like.scar, !like.fork}.kind()};
    shuffle(otherPattern, 2);
    shuffle(finer, 3);
    // Round one has two plain misses, round two one, round three none.
    const int plain = kCards - 2 - r < 0 ? 0 : kCards - 2 - r;

    Round round;
    round.lifted = lifted;
    std::array<int, FingerCompareArt::kSuspects> suspects{};
    for (int s = 0; s < FingerCompareArt::kSuspects; ++s) suspects[size_t(s)] = s;
    shuffle(suspects, FingerCompareArt::kSuspects);
    round.cards[0].print = lifted;
    for (int c = 1; c < kCards; ++c)
        round.cards[size_t(c)].print = c <= plain ? otherPattern[size_t(c - 1)] : finer[size_t(c - 1 - plain)];
    for (int c = 0; c < kCards; ++c) round.cards[size_t(c)].suspect = suspects[size_t(c)];
    // Suspects were assigned before this shuffle, so each suspect moves with its card; the match
    // leaves position 0 for a chance place.
    shuffle(round.cards, kCards);
    return round;
}

FingerCompareRounds FingerCompareRounds::deal() {
    FingerCompareRounds deck;
    std::array<int, PrintTraits::kKinds> kinds{};
    for (int k = 0; k < PrintTraits::kKinds; ++k) kinds[size_t(k)] = k;
    shuffle(kinds, PrintTraits::kKinds);
    // Each round takes the next entry of the shuffled kinds, so no two rounds share a lifted
    // print.
    for (int r = 0; r < kRounds; ++r) deck.rounds[size_t(r)] = dealRound(r, kinds[size_t(r)]);
    return deck;
}

int FingerCompareRounds::matchingCard() const {
    for (int c = 0; c < kCards; ++c)
        if (card(c).print == liftedPrint()) return c;
    return -1;
}

void FingerCompareRounds::nextPage() {
    if (!settled) page = (page + 1) % kCards;
}

void FingerCompareRounds::previousPage() {
    if (!settled) page = (page + kCards - 1) % kCards;
}

FingerCompareRounds::Pick FingerCompareRounds::pick() {
    Card& shown = rounds[size_t(round)].cards[size_t(page)];
    // A struck-off card or a settled round ignores the pick and adds no wrong pick.
    if (settled || shown.struckOff) return Pick::Ignored;
    if (shown.print == liftedPrint()) {
        settled = true;
        return Pick::Match;
    }
    shown.struckOff = true;
    ++wrongPicks;
    return Pick::Mismatch;
}

bool FingerCompareRounds::nextRound() {
    // Refused before the round is settled and after the last round, so the won state stays.
    if (!settled || round == kRounds - 1) return false;
    ++round;
    page = 0;
    settled = false;
    return true;
}
