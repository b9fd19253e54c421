/*
 * Solves the finger-order puzzle by clicking, one slide at a time, the tile that
 * FingerOrderSolver::nextMove names. play finds the puzzle, on top or under a message screen, and
 * passes slideIntoOrder to runPuzzleStep with the puzzle's flourish time. Before each slide it
 * waits until the board is idle and accepts input. A slide counts only once the board's move count
 * has risen. The slides counter builds up on the player object.
 */
#include "tests/scenario/FingerOrderStepPlayer.h"

#include "engine/gui/WidgetManager.h"
#include "game/minigames/fingerorder/FingerOrderSolver.h"
#include "game/minigames/fingerorder/FingerTile.h"
#include "game/minigames/fingerorder/MgFingerOrder.h"
#include "game/minigames/frame/MiniGameMessageScreen.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/MemoryPuzzlePlayer.h"
#include "tests/scenario/PuzzleStepRun.h"
#include "tests/scenario/StepPlayerInput.h"

namespace {

// Returns the puzzle when it is on top, or directly under a message screen that is on top;
// otherwise null.
MgFingerOrder* puzzleInPlay(GameScenario& game) {
    ScreenBase* top = StepPlayerInput::topScreen(game);
    if (auto* puzzle = dynamic_cast<MgFingerOrder*>(top)) return puzzle;
    if (dynamic_cast<MiniGameMessageScreen*>(top)) return dynamic_cast<MgFingerOrder*>(StepPlayerInput::screenBelowTop(game));
    return nullptr;
}

// The puzzle must be on top, Idle, have input enabled and not be busy, so that no click is dropped
// mid-slide.
bool playable(GameScenario& game, MgFingerOrder& puzzle) {
    return StepPlayerInput::topScreen(game) == &puzzle && puzzle.getPhase() == ScreenBase::Idle &&
           puzzle.getWidgetManager()->isInputEnabled() && !puzzle.isBusy();
}

}  // namespace

bool FingerOrderStepPlayer::handles(GameScenario& game) const { return puzzleInPlay(game) != nullptr; }

bool FingerOrderStepPlayer::slideIntoOrder(GameScenario& game, MgFingerOrder& puzzle, std::string& problem) {
    // The solver's way is at most 21 slides; a few more allow for nothing.
    for (int guard = 0; guard < 30 && !puzzle.getBoard().isInOrder(); ++guard) {
        if (!game.runUntil([&] { return playable(game, puzzle); }, 2000)) {
            problem = "the board never rested";
            return false;
        }
        // The solver gives a place. tileAt turns it into the tile in that place, and getTile into
        // the widget to click; a null widget fails the run.
        const int place = FingerOrderSolver::nextMove(puzzle.getBoard());
        FingerTile* tile = puzzle.getTile(puzzle.getBoard().tileAt(place));
        Point at;
        if (!tile || !StepPlayerInput::pointOn(puzzle, *tile, at)) {
            problem = "the tile at place " + std::to_string(place) + " cannot be clicked";
            return false;
        }
        // The move count before the click; the slide is confirmed only when the count goes above
        // it within 1000 ms.
        const int moves = puzzle.getBoard().getMoves();
        game.click(at.x, at.y);
        if (!game.runUntil([&] { return puzzle.getBoard().getMoves() > moves; }, 1000)) {
            problem = "the tile at place " + std::to_string(place) + " did not slide";
            return false;
        }
        ++slides;
    }
    // The 30 passes were used up without reaching order.
    if (!puzzle.getBoard().isInOrder()) problem = "the board is not in order after the solver's slides";
    return puzzle.getBoard().isInOrder();
}

bool FingerOrderStepPlayer::play(GameScenario& game, std::string& problem) {
    MgFingerOrder* const puzzle = puzzleInPlay(game);
    if (!puzzle) {
        problem = "no finger-order puzzle on top";
        return false;
    }
    return runPuzzleStep(game, *puzzle, MgFingerOrder::kFlourishMs,
                         [&](std::string& reason) { return slideIntoOrder(game, *puzzle, reason); }, problem);
}
