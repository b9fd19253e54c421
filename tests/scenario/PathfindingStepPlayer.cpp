/*
 * Plays a route puzzle through real clicks for the scenario runner. handles and play find the
 * puzzle either on top or just under its message screen; play hands it to runPuzzleStep, which
 * answers the tutorial and won messages around layRoute and allows kGrowMs plus kFlourishMs for
 * the won message. layRoute waits until the puzzle is playable, clicks the point PathSolver names,
 * and counts the click once the route's move count rises.
 */
#include "tests/scenario/PathfindingStepPlayer.h"

#include "engine/gui/WidgetManager.h"
#include "game/minigames/frame/MiniGameMessageScreen.h"
#include "game/minigames/pathfinding/MgPathfinding.h"
#include "game/minigames/pathfinding/PathPointWidget.h"
#include "game/minigames/pathfinding/PathSolver.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/PuzzleStepRun.h"
#include "tests/scenario/StepPlayerInput.h"

namespace {

MgPathfinding* puzzleInPlay(GameScenario& game) {
    ScreenBase* top = StepPlayerInput::topScreen(game);
    if (auto* puzzle = dynamic_cast<MgPathfinding*>(top)) return puzzle;
    // While a message covers the puzzle, the puzzle is the screen just under it.
    if (dynamic_cast<MiniGameMessageScreen*>(top)) return dynamic_cast<MgPathfinding*>(StepPlayerInput::screenBelowTop(game));
    return nullptr;
}

// Besides top, Idle and not busy, input must be enabled on the widget manager, or a click would be
// dropped.
bool playable(GameScenario& game, MgPathfinding& puzzle) {
    return StepPlayerInput::topScreen(game) == &puzzle && puzzle.getPhase() == ScreenBase::Idle &&
           puzzle.getWidgetManager()->isInputEnabled() && !puzzle.isBusy();
}

}  // namespace

bool PathfindingStepPlayer::handles(GameScenario& game) const { return puzzleInPlay(game) != nullptr; }

bool PathfindingStepPlayer::layRoute(GameScenario& game, MgPathfinding& puzzle, std::string& problem) {
    if (!puzzle.hasBoard()) {
        problem = "the puzzle has no board";
        return false;
    }
    // Every point of the map at most once, and a few cuts back.
    for (int guard = 0; guard < puzzle.getMap().size() + 8 && !puzzle.getRoute().isComplete(); ++guard) {
        if (!game.runUntil([&] { return playable(game, puzzle); }, 2000)) {
            problem = "the route never came to rest";
            return false;
        }
        const int point = PathSolver::nextClick(puzzle.getRoute());
        PathPointWidget* widget = puzzle.getPoint(point);
        Point at;
        // pointOn finds a screen point on the widget; a null widget or no such point stops the
        // run.
        if (!widget || !StepPlayerInput::pointOn(puzzle, *widget, at)) {
            problem = "point " + std::to_string(point) + " cannot be clicked";
            return false;
        }
        const int moves = puzzle.getRoute().getMoves();
        game.click(at.x, at.y);
        // A click counts only once the move count rises within a second.
        if (!game.runUntil([&] { return puzzle.getRoute().getMoves() > moves; }, 1000)) {
            problem = "point " + std::to_string(point) + " did not take the click";
            return false;
        }
        ++clicks;
    }
    if (!puzzle.getRoute().isComplete()) problem = "the route did not arrive after the solver's clicks";
    return puzzle.getRoute().isComplete();
}

bool PathfindingStepPlayer::play(GameScenario& game, std::string& problem) {
    MgPathfinding* const puzzle = puzzleInPlay(game);
    if (!puzzle) {
        problem = "no route puzzle on top";
        return false;
    }
    return runPuzzleStep(game, *puzzle, MgPathfinding::kGrowMs + MgPathfinding::kFlourishMs,
                         [&](std::string& reason) { return layRoute(game, *puzzle, reason); }, problem);
}
