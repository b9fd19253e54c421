/*
 * ChainPiecesStepPlayer drives the chain puzzle with real clicks. play finds the puzzle on top, or
 * just under a message screen, and hands it to runPuzzleStep with mendChain as the part that
 * solves the board. mendChain works greedily: before each press it waits until the puzzle takes
 * input, then takes the first press on a reachable piece that lowers ChainSolver::distance. It
 * clicks the piece if it is not already in hand, then clicks the arrow zone. When only covered
 * pieces can make progress, uncover first moves the covering piece one square aside. presses and
 * picks count only the clicks the board took.
 */
#include "tests/scenario/ChainPiecesStepPlayer.h"

#include <functional>
#include <utility>
#include <vector>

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

// A message screen on top still counts when the screen right below it is the puzzle.
MgChainPieces* puzzleInPlay(GameScenario& game) {
    ScreenBase* top = StepPlayerInput::topScreen(game);
    if (auto* puzzle = dynamic_cast<MgChainPieces*>(top)) return puzzle;
    if (dynamic_cast<MiniGameMessageScreen*>(top)) return dynamic_cast<MgChainPieces*>(StepPlayerInput::screenBelowTop(game));
    return nullptr;
}

// All of these must hold before a click: the puzzle on top, its phase Idle, input enabled, and no
// flourish running.
bool playable(GameScenario& game, MgChainPieces& puzzle) {
    return StepPlayerInput::topScreen(game) == &puzzle && puzzle.getPhase() == ScreenBase::Idle &&
           puzzle.getWidgetManager()->isInputEnabled() && !puzzle.isFlourishing();
}

// A turn wins over a step, and sideways wins over up and down. A step with dx and dy both 0 maps
// to Up.
int zoneFor(const ChainMove& move) {
    if (move.turn) return move.clockwise ? ChainArrowPad::Clockwise : ChainArrowPad::Anticlockwise;
    if (move.dx != 0) return move.dx > 0 ? ChainArrowPad::Right : ChainArrowPad::Left;
    return move.dy > 0 ? ChainArrowPad::Down : ChainArrowPad::Up;
}

}  // namespace

bool ChainPiecesStepPlayer::handles(GameScenario& game) const { return puzzleInPlay(game) != nullptr; }

namespace {

// The six presses one piece can take.
std::vector<ChainMove> pressesOf(int piece) {
    std::vector<ChainMove> out;
    // Two turns and four single-square steps: six presses in all.
    for (bool clockwise : {true, false}) out.push_back({piece, true, clockwise, 0, 0});
    for (const auto& [dx, dy] : {std::pair<int, int>{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        out.push_back({piece, false, false, dx, dy});
    return out;
}

// A press that brings the chain one press nearer whole, made on a piece a
// player can reach (`reachable`), `preferred` tried first; piece -1 when only
// hidden pieces have one.
ChainMove nearerMove(const ChainBoard& board, int preferred, const std::function<bool(int)>& reachable) {
    const int now = ChainSolver::distance(board);
    std::vector<int> order;
    // The preferred piece is tried first and the rest follow by index. For example, preferred 2
    // gives 2, 0, 1, 3, and so on.
    if (preferred >= 0) order.push_back(preferred);
    for (int p = 0; p < ChainBoard::kPieces; ++p)
        if (p != preferred) order.push_back(p);
    for (int piece : order) {
        if (!reachable(piece)) continue;
        for (const ChainMove& move : pressesOf(piece)) {
            // Each press is tried on a copy, so the real board is untouched. apply returning false
            // means the board refuses that press.
            ChainBoard after = board;
            if (ChainSolver::apply(after, move) && ChainSolver::distance(after) < now) return move;
        }
    }
    return ChainMove{};
}

}  // namespace

bool ChainPiecesStepPlayer::mendChain(GameScenario& game, MgChainPieces& puzzle, std::string& problem) {
    // The piece in hand counts as reachable even when covered, since the arrows act on it without
    // another click.
    auto reachable = [&](int piece) {
        Point at;
        const ChainPieceWidget* widget = puzzle.getPiece(piece);
        return piece == puzzle.getPicked() || (widget && StepPlayerInput::pointOn(puzzle, *widget, at));
    };
    int preferred = -1;
    // The solver's way from any deal is at most 40 presses; the rest allow for
    // moving a piece off another now and then.
    for (int guard = 0; guard < 80 && !puzzle.getBoard().isWhole(); ++guard) {
        // Waiting here keeps clicks from landing while the board is not taking input.
        if (!game.runUntil([&] { return playable(game, puzzle); }, 2000)) {
            problem = "the board never took input";
            return false;
        }
        const ChainMove move = nearerMove(puzzle.getBoard(), preferred, reachable);
        // A piece laid down over another hides it: a player moves it aside first.
        if (move.piece < 0) {
            // The solver's own next press names the piece that must be freed.
            const int hidden = ChainSolver::nextMove(puzzle.getBoard()).piece;
            if (!uncover(game, puzzle, hidden, problem)) return false;
            // The freed piece is tried first on the next pass.
            preferred = hidden;
            continue;
        }
        if (puzzle.getPicked() != move.piece) {
            Point at;
            // The result of pointOn is not checked: reachable has already found a point on this
            // piece.
            StepPlayerInput::pointOn(puzzle, *puzzle.getPiece(move.piece), at);
            game.click(at.x, at.y);
            if (!game.runUntil([&] { return puzzle.getPicked() == move.piece; }, 1000)) {
                problem = "piece " + std::to_string(move.piece) + " was not picked up";
                return false;
            }
            ++picks;
        }
        // Read before the click, so the wait below can see the count go up.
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
    // Reached when the 80-press guard runs out with the chain still broken.
    if (!puzzle.getBoard().isWhole()) problem = "the chain is not whole after the solver's presses";
    return puzzle.getBoard().isWhole();
}

bool ChainPiecesStepPlayer::uncover(GameScenario& game, MgChainPieces& puzzle, int hidden, std::string& problem) {
    const Rect r = puzzle.getPiece(hidden)->getRect();
    // Whatever widget answers at the centre of the hidden piece is taken as the one lying over it.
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
        // Each direction gets a 600 ms wait; a refused direction costs only that wait before the
        // next one is clicked.
        const int moves = puzzle.getBoard().getMoves();
        const Point arrow = puzzle.getMovePad()->zoneCentre(zone);
        game.click(arrow.x, arrow.y);
        if (game.runUntil([&] { return puzzle.getBoard().getMoves() > moves; }, 600)) {
            ++presses;
            // Success also needs the board to take input again, as mendChain's next press expects.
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
    // mendChain is bound to this puzzle, so runPuzzleStep calls it with only a string to fill.
    return runPuzzleStep(game, *puzzle, MgChainPieces::kFlourishMs,
                         [&](std::string& reason) { return mendChain(game, *puzzle, reason); }, problem);
}
