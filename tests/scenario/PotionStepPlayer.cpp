/*
 * Plays the potion puzzle with real clicks. play finds the puzzle on top or under its message,
 * records its variant, answers a tutorial if one shows, then pourUntilMatched asks PotionSolver
 * for the measures each liquid needs and presses each bottle until the flask holds that many,
 * checking that the mixed colour equals the target exactly. For variant 2, while the match alone
 * has not won, pourThePetals waits for the jar to be enabled and clicks it. Last the won message
 * is answered and the run waits until no MgPotionMixing is left on the stack; pours counts every
 * bottle click.
 */
#include "tests/scenario/PotionStepPlayer.h"

#include "engine/gui/ActiveFadingImageWidget.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/WidgetManager.h"
#include "game/minigames/frame/MiniGameMessageScreen.h"
#include "game/minigames/potion/MgPotionMixing.h"
#include "game/minigames/potion/PotionMix.h"
#include "game/minigames/potion/PotionSolver.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/MemoryPuzzlePlayer.h"
#include "tests/scenario/StepPlayerInput.h"

namespace {

// Names for bottle indices 0, 1 and 2, used only in problem messages.
const char* const kLiquids[3] = {"red", "green", "blue"};

MgPotionMixing* potionInPlay(GameScenario& game) {
    ScreenBase* top = StepPlayerInput::topScreen(game);
    if (auto* puzzle = dynamic_cast<MgPotionMixing*>(top)) return puzzle;
    if (dynamic_cast<MiniGameMessageScreen*>(top))
        return dynamic_cast<MgPotionMixing*>(StepPlayerInput::screenBelowTop(game));
    return nullptr;
}

bool messageOnTop(GameScenario& game) {
    return dynamic_cast<MiniGameMessageScreen*>(StepPlayerInput::topScreen(game)) != nullptr;
}

// On top, faded in, and taking input: nothing is about to cover it.
bool playable(GameScenario& game, MgPotionMixing& puzzle) {
    // No busy check here: a pour needs only the puzzle on top, Idle and taking input.
    return StepPlayerInput::topScreen(game) == &puzzle && puzzle.getPhase() == ScreenBase::Idle &&
           puzzle.getWidgetManager()->isInputEnabled();
}

// Exact equality on all four channels, alpha included.
bool sameColour(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

bool PotionStepPlayer::handles(GameScenario& game) const { return potionInPlay(game) != nullptr; }

bool PotionStepPlayer::measuresFor(const MgPotionMixing& puzzle, int measures[3]) {
    return PotionSolver::measuresFor(puzzle.getMix(), puzzle.getTargetColor(), measures);
}

bool PotionStepPlayer::pourUntilMatched(GameScenario& game, MgPotionMixing& puzzle, std::string& problem) {
    int wanted[3];
    if (!measuresFor(puzzle, wanted)) {
        problem = "no pouring reaches the target colour";
        return false;
    }
    for (int liquid = 0; liquid < 3; ++liquid) {
        StaticImageButton* bottle = puzzle.getBottle(liquid);
        // Whole measures by integer division: with a measure of 10 units, 25 units count as 2.
        auto amount = [&] { return puzzle.getMix().amount(liquid) / PotionMix::kMeasure; };
        // A bottle already at or past its measure is not pressed; a missing bottle skips its
        // liquid, and the colour check after the loop catches a mix left short.
        while (bottle && amount() < wanted[liquid]) {
            Point at;
            if (!StepPlayerInput::pointOn(puzzle, *bottle, at)) {
                problem = std::string("the ") + kLiquids[liquid] + " bottle cannot be pressed";
                return false;
            }
            const int before = amount();
            game.click(at.x, at.y);
            ++pours;
            // The wait also ends when the puzzle stops being playable, such as a message covering
            // it, but the amount must still have grown or the pour fails.
            if (!game.runUntil([&] { return amount() > before || !playable(game, puzzle); }, 1000) ||
                amount() == before) {
                problem = std::string("the ") + kLiquids[liquid] + " bottle did not pour";
                return false;
            }
        }
    }
    if (!sameColour(puzzle.getMix().color(), puzzle.getTargetColor())) {
        problem = "the flask does not match the target after the pouring";
        return false;
    }
    return true;
}

bool PotionStepPlayer::pourThePetals(GameScenario& game, MgPotionMixing& puzzle, std::string& problem) {
    ActiveFadingImageWidget* jar = nullptr;
    // The jar is looked up afresh each frame, as it may not exist until the colour matches.
    if (!game.runUntil([&] { return (jar = puzzle.getJarButton()) != nullptr && jar->isEnabled(); }, 2000)) {
        problem = "the matched colour did not open the petal jar";
        return false;
    }
    Point at;
    if (!StepPlayerInput::pointOn(puzzle, *jar, at)) {
        problem = "the petal jar cannot be pressed";
        return false;
    }
    game.click(at.x, at.y);
    // Either the petals start pouring or the puzzle has already won.
    if (!game.runUntil([&] { return puzzle.isPouringPetals() || puzzle.isWon(); }, 1000)) {
        problem = "the petal jar did not pour";
        return false;
    }
    return true;
}

bool PotionStepPlayer::play(GameScenario& game, std::string& problem) {
    MgPotionMixing* const puzzle = potionInPlay(game);
    if (!puzzle) {
        problem = "no potion puzzle on top";
        return false;
    }
    // Kept even when the run fails later, for a test to read.
    lastVariant = puzzle->getVariant();
    MemoryPuzzlePlayer messages(game);
    // The plain bench opens without a tutorial; the others show theirs first.
    if (!game.runUntil([&] { return messageOnTop(game) || playable(game, *puzzle); }, 5000)) {
        problem = "the puzzle never became playable";
        return false;
    }
    // A message is answered only when one is on top; the plain bench goes straight to play.
    if (messageOnTop(game) && !messages.dismissMessage()) {
        problem = "the tutorial message would not go";
        return false;
    }
    if (!game.runUntil([&] { return playable(game, *puzzle); }, 3000)) {
        problem = "the puzzle did not come back after its tutorial";
        return false;
    }
    if (!pourUntilMatched(game, *puzzle, problem)) return false;
    // Only variant 2 has the jar, and it is used only while the puzzle has not won yet.
    if (!puzzle->isWon() && puzzle->getVariant() == 2 && !pourThePetals(game, *puzzle, problem)) return false;
    if (!messages.dismissMessage()) {
        problem = "no won message to answer";
        return false;
    }
    // Waits until no potion puzzle at all is on the stack, not only this one.
    if (!game.runUntil([&] { return game.count<MgPotionMixing>() == 0; }, 5000)) {
        problem = "the won puzzle did not leave";
        return false;
    }
    return true;
}
