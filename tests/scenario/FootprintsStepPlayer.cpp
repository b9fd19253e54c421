/*
 * Solves the footprints picture with real clicks, as TurnSolver::nextMove directs. play finds the
 * puzzle, on top or under a message screen, and passes turnUpright to runPuzzleStep. The time it
 * allows is the flourish plus one part's turn. Each move waits until the puzzle is idle and takes
 * input. It chooses the solver's part by clicking it, if it is not already chosen, then clicks the
 * arrow for the direction. The turn counts once the board's move count rises. The turns and clicks
 * counters build up on the player object.
 */
#include "tests/scenario/FootprintsStepPlayer.h"

#include "engine/gui/WidgetManager.h"
#include "game/minigames/footprints/MgFootprints.h"
#include "game/minigames/footprints/PicturePart.h"
#include "game/minigames/footprints/TurnArrow.h"
#include "game/minigames/footprints/TurnSolver.h"
#include "game/minigames/frame/MiniGameMessageScreen.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/PuzzleStepRun.h"
#include "tests/scenario/StepPlayerInput.h"

namespace {

MgFootprints* puzzleInPlay(GameScenario& game) {
    ScreenBase* top = StepPlayerInput::topScreen(game);
    if (auto* puzzle = dynamic_cast<MgFootprints*>(top)) return puzzle;
    if (dynamic_cast<MiniGameMessageScreen*>(top)) return dynamic_cast<MgFootprints*>(StepPlayerInput::screenBelowTop(game));
    return nullptr;
}

// The puzzle must be on top, Idle, have input enabled and not be busy.
bool playable(GameScenario& game, MgFootprints& puzzle) {
    return StepPlayerInput::topScreen(game) == &puzzle && puzzle.getPhase() == ScreenBase::Idle &&
           puzzle.getWidgetManager()->isInputEnabled() && !puzzle.isBusy();
}

}  // namespace

bool FootprintsStepPlayer::handles(GameScenario& game) const { return puzzleInPlay(game) != nullptr; }

// A null widget, or one pointOn finds no point on, fails with a generic problem that callers
// replace with their own. Unlike the powder player's click, no frame is run here.
bool FootprintsStepPlayer::clickOn(GameScenario& game, MgFootprints& puzzle, const Widget* target,
                                   std::string& problem) {
    Point at;
    if (!target || !StepPlayerInput::pointOn(puzzle, *target, at)) {
        problem = "nothing to click";
        return false;
    }
    game.click(at.x, at.y);
    ++clicks;
    return true;
}

bool FootprintsStepPlayer::turnUpright(GameScenario& game, MgFootprints& puzzle, std::string& problem) {
    // The solver's way is at most 15 turns on the shingle, 14 on the rotator.
    for (int guard = 0; guard < 24 && !puzzle.getBoard().isSolved(); ++guard) {
        if (!game.runUntil([&] { return playable(game, puzzle); }, 2000)) {
            problem = "the picture never rested";
            return false;
        }
        const TurnSolver::Move move = TurnSolver::nextMove(puzzle.getBoard());
        const std::string which = "part " + std::to_string(move.part);
        // A part click is made only when the chosen part differs from the solver's, so consecutive
        // turns of one part cost one arrow click each.
        if (puzzle.getChosen() != move.part) {
            if (!clickOn(game, puzzle, puzzle.getPart(move.part), problem) ||
                !game.runUntil([&] { return puzzle.getChosen() == move.part; }, 1000)) {
                problem = which + " could not be chosen";
                return false;
            }
        }
        // The move count before the arrow click; the turn is confirmed only when the count goes
        // above it within 1000 ms.
        const int moves = puzzle.getBoard().getMoves();
        if (!clickOn(game, puzzle, puzzle.getArrow(move.direction), problem) ||
            !game.runUntil([&] { return puzzle.getBoard().getMoves() > moves; }, 1000)) {
            problem = which + " did not turn";
            return false;
        }
        ++turns;
    }
    if (!puzzle.getBoard().isSolved()) problem = "the picture is not upright after the solver's turns";
    return puzzle.getBoard().isSolved();
}

bool FootprintsStepPlayer::play(GameScenario& game, std::string& problem) {
    MgFootprints* const puzzle = puzzleInPlay(game);
    if (!puzzle) {
        problem = "no footprints puzzle on top";
        return false;
    }
    // The time passed to runPuzzleStep adds one turn's duration to the flourish, covering the last
    // turn's animation before the win.
    return runPuzzleStep(game, *puzzle, MgFootprints::kFlourishMs + PicturePart::kTurnMs,
                         [&](std::string& reason) { return turnUpright(game, *puzzle, reason); }, problem);
}
