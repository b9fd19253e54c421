#pragma once

#include <array>
#include <cstddef>

#include "game/minigames/fingercompare/PrintTraits.h"

// The rules of the print comparison: three rounds, each a print lifted at the
// scene and four record cards of people on file, paged through one at a time.
// Exactly one card carries the lifted print; every other differs from it in its
// pattern, its scar or its fork, and later rounds keep only the finer
// differences. Picking the matching card settles the round; a wrong card is
// struck off. The third settled round wins.
class FingerCompareRounds final {
public:
    static constexpr int kRounds = 3;
    static constexpr int kCards = 4;

    struct Card {
        int suspect = 0;  // frame of the card strip
        int print = 0;    // kind of print (PrintTraits)
        bool struckOff = false;
    };
    enum class Pick { Match, Mismatch, Ignored };

    // Rounds dealt with RandomSource.
    static FingerCompareRounds deal();

    int getRound() const { return round; }
    int getPage() const { return page; }
    // The print lifted for the current round.
    int liftedPrint() const { return rounds[size_t(round)].lifted; }
    const Card& card(int index) const { return rounds[size_t(round)].cards[size_t(index)]; }
    const Card& shownCard() const { return card(page); }
    // The index of the card that matches in the current round.
    int matchingCard() const;
    bool isRoundSettled() const { return settled; }
    bool isWon() const { return settled && round == kRounds - 1; }
    int getWrongPicks() const { return wrongPicks; }

    // Pages on (or back), round the deck; ignored once the round is settled.
    void nextPage();
    void previousPage();
    // Picks the card shown.
    Pick pick();
    // After a settled round (not the last), the next one from its first card.
    bool nextRound();

private:
    struct Round {
        int lifted = 0;
        std::array<Card, kCards> cards{};
    };
    static Round dealRound(int round, int lifted);

    std::array<Round, kRounds> rounds{};
    int round = 0;
    int page = 0;
    bool settled = false;
    int wrongPicks = 0;
};
