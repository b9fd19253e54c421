/*
 * Deals and holds the state of one powder puzzle. deal() shuffles the people into order,
 * setDusted() latches once the prints show, and up() and down() move the page round the deal.
 * check() judges the card at the current page against the culprit. The struck marks, won and
 * wrongChecks only grow until the next deal.
 */
#include "game/minigames/fingerfinder/FingerFinderBoard.h"

#include <algorithm>
#include <utility>

#include "engine/core/RandomSource.h"

FingerFinderBoard FingerFinderBoard::deal(int culpritPerson) {
    FingerFinderBoard board;
    // An out-of-range culprit is clamped, so every deal still contains the winning card.
    board.culprit = std::clamp(culpritPerson, 0, kCards - 1);
    for (int i = 0; i < kCards; ++i) board.order[i] = i;
    // Shuffles from the end down, swapping each slot with one drawn by RandomSource::choose(i +
    // 1).
    for (int i = kCards - 1; i > 0; --i) std::swap(board.order[i], board.order[RandomSource::choose(i + 1)]);
    // The match is never the first card shown: the cards must be looked through.
    if (board.order[0] == board.culprit) std::swap(board.order[0], board.order[1 + RandomSource::choose(kCards - 1)]);
    return board;
}

void FingerFinderBoard::setDusted(int permille) {
    dusted = std::clamp(permille, 0, 1000);
    if (dusted >= kPrintsShowPermille) shown = true;
}

void FingerFinderBoard::up() {
    // Adding kCards - 1 instead of subtracting 1 keeps the modulo non-negative: from page 0 with
    // five cards it goes to 4.
    if (!won) page = (page + kCards - 1) % kCards;
}

void FingerFinderBoard::down() {
    if (!won) page = (page + 1) % kCards;
}

FingerFinderBoard::Check FingerFinderBoard::check() {
    // A card already struck off is ignored, so wrongChecks counts distinct wrong cards only.
    if (won || struck[page]) return Check::Ignored;
    if (!shown) return Check::PowderFirst;
    if (order[page] == culprit) {
        won = true;
        return Check::Match;
    }
    struck[page] = true;
    ++wrongChecks;
    return Check::Wrong;
}

int FingerFinderBoard::personAt(int position) const { return order[std::clamp(position, 0, kCards - 1)]; }

bool FingerFinderBoard::isStruckOff(int position) const {
    return position >= 0 && position < kCards && struck[position];
}

int FingerFinderBoard::culpritPosition() const {
    for (int i = 0; i < kCards; ++i)
        if (order[i] == culprit) return i;
    return 0;
}
