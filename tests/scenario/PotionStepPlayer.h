#pragma once

#include <string>

#include "tests/scenario/StepPlayer.h"

class MgPotionMixing;

// Plays the potion puzzle of a story step: answers the tutorial of the
// variants that have one, works out from the target glass how many measures
// of each liquid the flask still needs, presses the bottles that many times,
// opens and pours the petal jar where the variant asks for it, and answers the
// won message, until the puzzle has left.
class PotionStepPlayer final : public StepPlayer {
public:
    const char* name() const override { return "potion"; }
    bool handles(GameScenario& game) const override;
    bool play(GameScenario& game, std::string& problem) override;

    // Measures of red, green and blue that turn `from` into the target colour,
    // none of them below what is poured already; false when no pouring can.
    static bool measuresFor(const MgPotionMixing& puzzle, int measures[3]);

    int getLastVariant() const { return lastVariant; }
    int getPours() const { return pours; }

private:
    bool pourUntilMatched(GameScenario& game, MgPotionMixing& puzzle, std::string& problem);
    bool pourThePetals(GameScenario& game, MgPotionMixing& puzzle, std::string& problem);

    int lastVariant = -1;
    int pours = 0;
};
