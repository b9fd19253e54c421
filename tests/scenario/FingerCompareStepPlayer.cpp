/*
 * Plays a fingerprint comparison puzzle through runPuzzleStep, with matchAllRounds as the solving
 * step. Each pass waits until the card rests and input is taken, asks FingerCompareSolver whether
 * to pick the card or press Next, and clicks. It then waits for the page to change, the round to
 * settle or a new round to begin. Each click adds one to clicks, and failures fill problem.
 */
#include "tests/scenario/FingerCompareStepPlayer.h"

#include "engine/gui/StaticImageButton.h"
#include "engine/gui/WidgetManager.h"
#include "game/minigames/fingercompare/FingerCompareSolver.h"
#include "game/minigames/fingercompare/MgFingerCompare.h"
#include "game/minigames/fingercompare/RecordCard.h"
#include "game/minigames/frame/MiniGameMessageScreen.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/MemoryPuzzlePlayer.h"
#include "tests/scenario/PuzzleStepRun.h"
#include "tests/scenario/StepPlayerInput.h"

namespace {

// A puzzle under a message screen still counts, so handles stays true through its messages.
MgFingerCompare* puzzleInPlay(GameScenario& game) {
    ScreenBase* top = StepPlayerInput::topScreen(game);
    if (auto* puzzle = dynamic_cast<MgFingerCompare*>(top)) return puzzle;
    if (dynamic_cast<MiniGameMessageScreen*>(top))
        return dynamic_cast<MgFingerCompare*>(StepPlayerInput::screenBelowTop(game));
    return nullptr;
}

// Settling and sliding are excluded so that a click lands on a card at rest.
bool playable(GameScenario& game, MgFingerCompare& puzzle) {
    return StepPlayerInput::topScreen(game) == &puzzle && puzzle.getPhase() == ScreenBase::Idle &&
           puzzle.getWidgetManager()->isInputEnabled() && !puzzle.isSettling() && !puzzle.getCard()->isSliding();
}

}  // namespace

bool FingerCompareStepPlayer::handles(GameScenario& game) const { return puzzleInPlay(game) != nullptr; }

bool FingerCompareStepPlayer::matchAllRounds(GameScenario& game, MgFingerCompare& puzzle, std::string& problem) {
    using Move = FingerCompareSolver::Move;
    const FingerCompareRounds& rounds = puzzle.getRounds();
    // Three rounds of at most three pages and a pick each.
    for (int guard = 0; guard < 20 && !rounds.isWon(); ++guard) {
        if (!game.runUntil([&] { return playable(game, puzzle); }, 3000)) {
            problem = "the card never came to rest";
            return false;
        }
        const Move move = FingerCompareSolver::nextMove(rounds);
        // Any move other than Pick presses Next; the cast gives both branches the type Widget*.
        Widget* target = move == Move::Pick ? static_cast<Widget*>(puzzle.getCard()) : puzzle.getNextButton();
        Point at;
        if (!target || !StepPlayerInput::pointOn(puzzle, *target, at)) {
            problem = move == Move::Pick ? "the card cannot be clicked" : "Next cannot be clicked";
            return false;
        }
        // Any one change from these values, or a settled round, counts as the click being taken.
        const int page = rounds.getPage(), round = rounds.getRound();
        game.click(at.x, at.y);
        ++clicks;
        const bool taken = game.runUntil(
            [&] { return rounds.getPage() != page || rounds.isRoundSettled() || rounds.getRound() != round; }, 1000);
        if (!taken) {
            problem = move == Move::Pick ? "the matching card was not taken" : "Next did not turn the card";
            return false;
        }
    }
    // This line is reached when the tries run out or when the loop ended won.
    if (!rounds.isWon()) problem = "three rounds were not settled";
    return rounds.isWon();
}

bool FingerCompareStepPlayer::play(GameScenario& game, std::string& problem) {
    MgFingerCompare* const puzzle = puzzleInPlay(game);
    if (!puzzle) {
        problem = "no print comparison on top";
        return false;
    }
    return runPuzzleStep(game, *puzzle, MgFingerCompare::kFlourishMs,
                         [&](std::string& reason) { return matchAllRounds(game, *puzzle, reason); }, problem);
}
