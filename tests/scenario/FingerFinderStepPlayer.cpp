/*
 * Drives the powder puzzle with real mouse input, one decision at a time from FingerFinderSolver.
 * play finds the puzzle, on top or just beneath a message screen, and hands dustAndCheck to
 * runPuzzleStep along with the screen's flourish time. dustAndCheck loops: it waits until the
 * puzzle can take input, asks the solver for the next move, and either loads the brush and drags a
 * whole sweep path or clicks Check, Down or Up and waits for the board to react. The sweeps and
 * clicks counters build up on the player object and are not reset between calls; sweeps also caps
 * the dusting.
 */
#include "tests/scenario/FingerFinderStepPlayer.h"

#include <vector>

#include "engine/gui/StaticImageButton.h"
#include "engine/gui/WidgetManager.h"
#include "game/minigames/fingerfinder/FingerFinderArt.h"
#include "game/minigames/fingerfinder/FingerFinderScreen.h"
#include "game/minigames/fingerfinder/FingerFinderSolver.h"
#include "game/minigames/fingerfinder/PowderJar.h"
#include "game/minigames/fingerfinder/PowderSurface.h"
#include "game/minigames/frame/MiniGameMessageScreen.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/PuzzleStepRun.h"
#include "tests/scenario/StepPlayerInput.h"

namespace {

// Sweeps of the whole surface before giving up: one is enough with the brush
// as drawn; the rest allow for a lighter one.
constexpr int kMaxSweeps = 4;
// Passed to FingerFinderSolver::sweep with the surface and brush sizes. The path it returns is
// relative to the surface, which is why sweep adds kSurfaceX and kSurfaceY to each point.
constexpr int kSweepStep = 12;

// Returns the puzzle when it is the top screen, or when a message screen is on top and the puzzle
// lies directly under it. Otherwise it returns null. This keeps handles true while the tutorial or
// won message covers the puzzle.
FingerFinderScreen* puzzleInPlay(GameScenario& game) {
    ScreenBase* top = StepPlayerInput::topScreen(game);
    if (auto* puzzle = dynamic_cast<FingerFinderScreen*>(top)) return puzzle;
    if (dynamic_cast<MiniGameMessageScreen*>(top))
        return dynamic_cast<FingerFinderScreen*>(StepPlayerInput::screenBelowTop(game));
    return nullptr;
}

// All four conditions must hold before any input is sent: the puzzle is on top, Idle, has input
// enabled and is not settling.
bool playable(GameScenario& game, FingerFinderScreen& puzzle) {
    return StepPlayerInput::topScreen(game) == &puzzle && puzzle.getPhase() == ScreenBase::Idle &&
           puzzle.getWidgetManager()->isInputEnabled() && !puzzle.isSettling();
}

}  // namespace

bool FingerFinderStepPlayer::handles(GameScenario& game) const { return puzzleInPlay(game) != nullptr; }

// Fails without counting when the button is null or pointOn finds no point on it. After a click it
// runs one frame, so callers can read the click's effect straight away.
bool FingerFinderStepPlayer::clickOn(GameScenario& game, FingerFinderScreen& puzzle, StaticImageButton* button) {
    Point at;
    if (!button || !StepPlayerInput::pointOn(puzzle, *button, at)) return false;
    game.click(at.x, at.y);
    ++clicks;
    game.frame();
    return true;
}

bool FingerFinderStepPlayer::sweep(GameScenario& game, FingerFinderScreen& puzzle) {
    using namespace FingerFinderArt;
    // The path comes from the solver's geometry alone and not from the board, so each sweep covers
    // the same track.
    const std::vector<Point> path = FingerFinderSolver::sweep(kSurfaceWidth, kSurfaceHeight, kBrushSize, kSweepStep);
    // With an empty path nothing is pressed and the sweep is not counted.
    if (path.empty()) return false;
    // The button is pressed at the first point. Each later point is sent as a drag whose relative
    // motion is its offset from the previous point.
    Point last(kSurfaceX + path[0].x, kSurfaceY + path[0].y);
    game.moveMouse(last.x, last.y);
    game.mouseButton(last.x, last.y, true);
    for (size_t i = 1; i < path.size(); ++i) {
        const Point to(kSurfaceX + path[i].x, kSurfaceY + path[i].y);
        game.dragMouse(to.x, to.y, to.x - last.x, to.y - last.y);
        last = to;
        // A hand moves a few steps a frame.
        if (i % 4 == 0) game.frame();
    }
    // The release happens where the path ended, followed by two frames before the board is read
    // again.
    game.mouseButton(last.x, last.y, false);
    game.frame();
    game.frame();
    ++sweeps;
    return true;
}

bool FingerFinderStepPlayer::dustAndCheck(GameScenario& game, FingerFinderScreen& puzzle, std::string& problem) {
    using Move = FingerFinderSolver::Move;
    const FingerFinderBoard& board = puzzle.getBoard();
    // A sweep or so, at most two pages and one Check.
    for (int guard = 0; guard < kMaxSweeps + 6 && !board.isWon(); ++guard) {
        if (!game.runUntil([&] { return playable(game, puzzle); }, 3000)) {
            problem = "the puzzle did not take input";
            return false;
        }
        // The move is worked out again from the board on every pass, so after a sweep the solver
        // may ask for more dusting or move on to the cards.
        const Move move = FingerFinderSolver::nextMove(board);
        if (move == Move::Dust) {
            // Checked before loading the brush, so a fifth Dust request fails with the count in
            // the message.
            if (sweeps >= kMaxSweeps) {
                problem = "the prints did not show after " + std::to_string(sweeps) + " sweeps";
                return false;
            }
            // The jar is clicked only when the brush is empty. The second check catches a click
            // that landed but did not load the brush.
            if (!puzzle.getSurface()->isBrushLoaded() && !clickOn(game, puzzle, puzzle.getJarButton())) {
                problem = "the powder jar cannot be clicked";
                return false;
            }
            if (!puzzle.getSurface()->isBrushLoaded()) {
                problem = "the brush did not come out of the jar";
                return false;
            }
            sweep(game, puzzle);
            continue;
        }
        // Check and Down map to their own buttons; any other move value takes the Up button.
        StaticImageButton* button = move == Move::Check ? puzzle.getCheckButton()
                                    : move == Move::Down ? puzzle.getDownButton()
                                                         : puzzle.getUpButton();
        // The page before the click, so that a change of card can be seen.
        const int page = board.getPage();
        if (!clickOn(game, puzzle, button)) {
            problem = "a card control cannot be clicked";
            return false;
        }
        const bool taken =
            game.runUntil([&] { return board.getPage() != page || board.isWon() || puzzle.isSettling(); }, 1000);
        if (!taken) {
            problem = move == Move::Check ? "the matching card was not taken" : "the arrow did not turn the card";
            return false;
        }
    }
    // The guard ran out, or the loop exited, without a win.
    if (!board.isWon()) problem = "the match was not checked";
    return board.isWon();
}

bool FingerFinderStepPlayer::play(GameScenario& game, std::string& problem) {
    FingerFinderScreen* const puzzle = puzzleInPlay(game);
    if (!puzzle) {
        problem = "no powder puzzle on top";
        return false;
    }
    return runPuzzleStep(game, *puzzle, FingerFinderScreen::kFlourishMs,
                         [&](std::string& reason) { return dustAndCheck(game, *puzzle, reason); }, problem);
}
