#include "tests/scenario/ChainPiecesStepPlayer.h"

#include "engine/gui/WidgetManager.h"
#include "game/minigames/chainpieces/ChainArrowPad.h"
#include "game/minigames/chainpieces/ChainPieceWidget.h"
#include "game/minigames/chainpieces/ChainSolver.h"
#include "game/minigames/chainpieces/MgChainPieces.h"
#include "game/minigames/frame/MiniGameMessageScreen.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/PuzzleStepRun.h"
#include "tests/scenario/StepPlayerInput.h"

namespace {

MgChainPieces* puzzleInPlay(GameScenario& game) {
    ScreenBase* top = StepPlayerInput::topScreen(game);
    if (auto* puzzle = dynamic_cast<MgChainPieces*>(top)) return puzzle;
    if (dynamic_cast<MiniGameMessageScreen*>(top)) return dynamic_cast<MgChainPieces*>(StepPlayerInput::screenBelowTop(game));
    return nullptr;
}

bool playable(GameScenario& game, MgChainPieces& puzzle) {
    return StepPlayerInput::topScreen(game) == &puzzle && puzzle.getPhase() == ScreenBase::Idle &&
           puzzle.getWidgetManager()->isInputEnabled() && !puzzle.isFlourishing();
}

int zoneFor(const ChainMove& move) {
    if (move.turn) return move.clockwise ? ChainArrowPad::Clockwise : ChainArrowPad::Anticlockwise;
    if (move.dx != 0) return move.dx > 0 ? ChainArrowPad::Right : ChainArrowPad::Left;
    return move.dy > 0 ? ChainArrowPad::Down : ChainArrowPad::Up;
}

}  // namespace

bool ChainPiecesStepPlayer::handles(GameScenario& game) const { return puzzleInPlay(game) != nullptr; }

bool ChainPiecesStepPlayer::mendChain(GameScenario& game, MgChainPieces& puzzle, std::string& problem) {
    // The solver's way from any deal is at most 40 presses; the rest allow for
    // moving a piece off another now and then.
    for (int guard = 0; guard < 80 && !puzzle.getBoard().isWhole(); ++guard) {
        if (!game.runUntil([&] { return playable(game, puzzle); }, 2000)) {
            problem = "the board never took input";
            return false;
        }
        const ChainMove move = ChainSolver::nextMove(puzzle.getBoard());
        if (puzzle.getPicked() != move.piece) {
            ChainPieceWidget* piece = puzzle.getPiece(move.piece);
            Point at;
            // A piece laid down over another hides it: a player moves it aside first.
            if (piece && !StepPlayerInput::pointOn(puzzle, *piece, at)) {
                if (!uncover(game, puzzle, move.piece, problem)) return false;
                continue;
            }
            if (!piece) {
                problem = "piece " + std::to_string(move.piece) + " cannot be clicked";
                return false;
            }
            game.click(at.x, at.y);
            if (!game.runUntil([&] { return puzzle.getPicked() == move.piece; }, 1000)) {
                problem = "piece " + std::to_string(move.piece) + " was not picked up";
                return false;
            }
            ++picks;
        }
        const int moves = puzzle.getBoard().getMoves();
        ChainArrowPad* pad = move.turn ? puzzle.getTurnPad() : puzzle.getMovePad();
        const Point arrow = pad->zoneCentre(zoneFor(move));
        game.click(arrow.x, arrow.y);
        if (!game.runUntil([&] { return puzzle.getBoard().getMoves() > moves; }, 1000)) {
            problem = "the arrow for piece " + std::to_string(move.piece) + " was not taken";
            return false;
        }
        ++presses;
    }
    if (!puzzle.getBoard().isWhole()) problem = "the chain is not whole after the solver's presses";
    return puzzle.getBoard().isWhole();
}

bool ChainPiecesStepPlayer::uncover(GameScenario& game, MgChainPieces& puzzle, int hidden, std::string& problem) {
    const Rect r = puzzle.getPiece(hidden)->getRect();
    const Widget* over = puzzle.getWidgetManager()->widgetAt(r.x + r.w / 2, r.y + r.h / 2);
    int cover = -1;
    for (int p = 0; p < ChainBoard::kPieces; ++p)
        if (p != hidden && puzzle.getPiece(p) == over) cover = p;
    Point at;
    if (cover < 0 || !StepPlayerInput::pointOn(puzzle, *puzzle.getPiece(cover), at)) {
        problem = "piece " + std::to_string(hidden) + " cannot be clicked, and nothing lies over it";
        return false;
    }
    if (puzzle.getPicked() != cover) {
        game.click(at.x, at.y);
        if (!game.runUntil([&] { return puzzle.getPicked() == cover; }, 1000)) {
            problem = "piece " + std::to_string(cover) + " over piece " + std::to_string(hidden) + " was not picked up";
            return false;
        }
        ++picks;
    }
    // One square in the first direction the board allows.
    for (int zone : {ChainArrowPad::Up, ChainArrowPad::Down, ChainArrowPad::Left, ChainArrowPad::Right}) {
        const int moves = puzzle.getBoard().getMoves();
        const Point arrow = puzzle.getMovePad()->zoneCentre(zone);
        game.click(arrow.x, arrow.y);
        if (game.runUntil([&] { return puzzle.getBoard().getMoves() > moves; }, 600)) {
            ++presses;
            return game.runUntil([&] { return playable(game, puzzle); }, 2000);
        }
    }
    problem = "piece " + std::to_string(cover) + " over piece " + std::to_string(hidden) + " cannot be moved aside";
    return false;
}

bool ChainPiecesStepPlayer::play(GameScenario& game, std::string& problem) {
    MgChainPieces* const puzzle = puzzleInPlay(game);
    if (!puzzle) {
        problem = "no chain puzzle on top";
        return false;
    }
    return runPuzzleStep(game, *puzzle, MgChainPieces::kFlourishMs,
                         [&](std::string& reason) { return mendChain(game, *puzzle, reason); }, problem);
}
