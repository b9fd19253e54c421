#pragma once

#include "game/minigames/fingerfinder/FingerFinderCase.h"

// The rules of a powder puzzle, without a window. The surface is dusted until
// enough of it holds powder for the prints to show (the screen reports how
// much, in thousandths); then the record cards of the people on file, dealt in
// a random order, are paged with up and down, and Check tries the card shown.
// Checking before the prints show is refused; a wrong card is struck off and
// stays so; the card of the person whose print is on the surface wins.
class FingerFinderBoard final {
public:
    static constexpr int kCards = FingerFinderCase::kPeople;
    // Dusted this far (thousandths of the surface) the prints are plain to see.
    static constexpr int kPrintsShowPermille = 600;

    enum class Check { PowderFirst, Wrong, Match, Ignored };

    // The cards in a random order (RandomSource); `culprit` is the person (0 to
    // kCards - 1) whose print is on the surface.
    static FingerFinderBoard deal(int culprit);

    // How much of the surface holds powder now; once the prints show they stay.
    void setDusted(int permille);
    int getDusted() const { return dusted; }
    bool printsShown() const { return shown; }

    // Pages the cards, going round at either end; ignored once won.
    void up();
    void down();
    Check check();

    int getPage() const { return page; }
    // The person whose card is at `position` of the deal.
    int personAt(int position) const;
    int shownPerson() const { return personAt(page); }
    bool isStruckOff(int position) const;
    // Where the culprit's card lies in the deal.
    int culpritPosition() const;
    int getWrongChecks() const { return wrongChecks; }
    bool isWon() const { return won; }

private:
    int order[kCards] = {};
    bool struck[kCards] = {};
    int culprit = 0;
    int page = 0;
    int dusted = 0;
    bool shown = false;
    bool won = false;
    int wrongChecks = 0;
};
