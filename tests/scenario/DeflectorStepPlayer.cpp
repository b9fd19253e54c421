/*
 * Finds a deflector puzzle that is on top of the stack or under its message screen, and plays it
 * by clicking, one at a time, the prism the puzzle's solver names until the board is lit. play
 * hands the tutorial, the flourish and the won message to runPuzzleStep and passes lightTheGoal in
 * as the solving step. Each turn waits for the board to take input, clicks, then waits for the
 * board's turn count to rise, adding one to clicks. Every failure writes a sentence into problem
 * and returns false.
 */
#include "tests/scenario/DeflectorStepPlayer.h"

#include "engine/gui/WidgetManager.h"
#include "game/minigames/deflector/DeflectorPiece.h"
#include "game/minigames/deflector/DeflectorShape.h"
#include "game/minigames/deflector/DeflectorSolver.h"
#include "game/minigames/deflector/MgDeflector.h"
#include "game/minigames/frame/MiniGameMessageScreen.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/PuzzleStepRun.h"
#include "tests/scenario/StepPlayerInput.h"

namespace {

// The puzzle still counts as in play while a message screen covers it, so handles stays true
// through the tutorial and the won message.
MgDeflector* puzzleInPlay(GameScenario& game) {
    ScreenBase* top = StepPlayerInput::topScreen(game);
    if (auto* puzzle = dynamic_cast<MgDeflector*>(top)) return puzzle;
    if (dynamic_cast<MiniGameMessageScreen*>(top)) return dynamic_cast<MgDeflector*>(StepPlayerInput::screenBelowTop(game));
    return nullptr;
}

// Clicks are only sent when the puzzle itself is on top, idle, accepting input and not in its win
// flourish.
bool playable(GameScenario& game, MgDeflector& puzzle) {
    return StepPlayerInput::topScreen(game) == &puzzle && puzzle.getPhase() == ScreenBase::Idle &&
           puzzle.getWidgetManager()->isInputEnabled() && !puzzle.isFlourishing();
}

}  // namespace

bool DeflectorStepPlayer::handles(GameScenario& game) const { return puzzleInPlay(game) != nullptr; }

bool DeflectorStepPlayer::lightTheGoal(GameScenario& game, MgDeflector& puzzle, std::string& problem) {
    // A deal asks at most maxQuarterTurns; a few more allow for nothing.
    const int bound = DeflectorShapes::of(puzzle.getVariant()).maxQuarterTurns + 5;
    // The loop ends as soon as the board is lit or after bound tries; for example, maxQuarterTurns
    // 6 allows 11 tries.
    for (int guard = 0; guard < bound && !puzzle.getBoard().isLit(); ++guard) {
        if (!game.runUntil([&] { return playable(game, puzzle); }, 2000)) {
            problem = "the board never took clicks";
            return false;
        }
        const int cell = DeflectorSolver::nextMove(puzzle.getBoard());
        DeflectorPiece* piece = puzzle.getPiece(cell);
        Point at;
        if (!piece || !StepPlayerInput::pointOn(puzzle, *piece, at)) {
            problem = "the prism in cell " + std::to_string(cell) + " cannot be clicked";
            return false;
        }
        // This is the turn count before the click; the click counts as taken only once getTurns
        // rises above it within 1000 ms.
        const int turns = puzzle.getBoard().getTurns();
        game.click(at.x, at.y);
        if (!game.runUntil([&] { return puzzle.getBoard().getTurns() > turns; }, 1000)) {
            problem = "the prism in cell " + std::to_string(cell) + " did not turn";
            return false;
        }
        ++clicks;
    }
    // This line is reached either when bound tries ran out or when the loop ended lit, possibly
    // with no click at all if the board started lit.
    if (!puzzle.getBoard().isLit()) problem = "the beam misses the goal after the solver's turns";
    return puzzle.getBoard().isLit();
}

bool DeflectorStepPlayer::play(GameScenario& game, std::string& problem) {
    MgDeflector* const puzzle = puzzleInPlay(game);
    if (!puzzle) {
        problem = "no deflector puzzle on top";
        return false;
    }
    return runPuzzleStep(game, *puzzle, MgDeflector::kFlourishMs,
                         [&](std::string& reason) { return lightTheGoal(game, *puzzle, reason); }, problem);
}
