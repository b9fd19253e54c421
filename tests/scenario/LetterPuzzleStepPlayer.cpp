/*
 * Plays the tile puzzle by pushing SDL mouse events into the queue and letting GameScenario frames
 * deliver them. `play` finds the puzzle, dismisses the tutorial if it is still to come, and waits
 * for input. `placeAllPieces` then carries each piece with `movePiece`, after which `play` clicks
 * Continue, dismisses the won message and waits until no MgLetterPuzzle is left. The `pointer`
 * field holds the last position sent, so each motion event can carry its relative move.
 */
#include "tests/scenario/LetterPuzzleStepPlayer.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/gui/DraggableImageWidget.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/WidgetManager.h"
#include "game/minigames/frame/MiniGameMessageScreen.h"
#include "game/minigames/tiles/MgLetterPuzzle.h"
#include "tests/minigames/frame/PieceGrip.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/MemoryPuzzlePlayer.h"

namespace {
// A hand moves the mouse a few pixels per event; a frame takes several.
constexpr int kStepPixels = 12;
// For example, a 100-pixel carry makes 8 motions: one frame after the sixth, and one after the
// last.
constexpr int kMotionsPerFrame = 6;

std::string pieceName(int index) { return "piece " + std::to_string(index); }
}  // namespace

// A puzzle counts only when it is on top, or directly under a MiniGameMessageScreen; an empty
// stack, a deeper puzzle or any other top state gives null.
MgLetterPuzzle* LetterPuzzleStepPlayer::puzzleOf(GameScenario& game) {
    const auto& states = game.app().getStates();
    if (states.empty()) return nullptr;
    if (auto* puzzle = dynamic_cast<MgLetterPuzzle*>(states.back())) return puzzle;
    if (states.size() >= 2 && dynamic_cast<MiniGameMessageScreen*>(states.back()))
        return dynamic_cast<MgLetterPuzzle*>(states[states.size() - 2]);
    return nullptr;
}

bool LetterPuzzleStepPlayer::handles(GameScenario& game) const { return puzzleOf(game) != nullptr; }

// All three must hold at once within 3000 ms: puzzle on top, Idle phase, and its widget manager
// accepting input.
bool LetterPuzzleStepPlayer::waitForInput(GameScenario& game, MgLetterPuzzle& puzzle) {
    return game.runUntil(
        [&] {
            return game.app().topState() == &puzzle && puzzle.getPhase() == ScreenBase::Idle &&
                   puzzle.getWidgetManager()->isInputEnabled();
        },
        3000);
}

// The relative move is measured from the last position this player sent, not from where the game's
// mouse is. Coordinates are cast to Uint16.
void LetterPuzzleStepPlayer::moveMouse(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = Uint16(x);
    e.motion.y = Uint16(y);
    e.motion.xrel = Sint16(x - pointer.x);
    e.motion.yrel = Sint16(y - pointer.y);
    SDL_PushEvent(&e);
    pointer = Point(x, y);
}

// Static and leaves `pointer` as it is; a press and a release at the same spot make one click.
void LetterPuzzleStepPlayer::button(int x, int y, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = Uint16(x);
    e.button.y = Uint16(y);
    SDL_PushEvent(&e);
}

bool LetterPuzzleStepPlayer::movePiece(GameScenario& game, MgLetterPuzzle& puzzle, int index, const Point& to,
                                       std::string& problem) {
    DraggableImageWidget* piece = puzzle.getPieces().at(size_t(index)).widget;
    Point grip;
    if (!pieceGrip(*piece, *puzzle.getWidgetManager(), grip)) {
        problem = pieceName(index) + " cannot be reached";
        return false;
    }
    // The pointer is sent to the grip and a frame run before the press, so the press arrives where
    // the motion already put the mouse.
    moveMouse(grip.x, grip.y);
    game.frame();
    // One click picks it up; the release leaves it in hand.
    button(grip.x, grip.y, true);
    button(grip.x, grip.y, false);
    game.frame();
    if (!puzzle.isHolding()) {
        problem = pieceName(index) + " was not picked up";
        return false;
    }
    const Rect& r = piece->getRect();
    // Keeps the grip's offset from the piece's corner, so the corner lands on `to`: corner
    // (100,50), grip (130,70) and `to` (400,300) give end (430,320).
    const Point end(to.x + grip.x - r.x, to.y + grip.y - r.y);
    const int dx = end.x - grip.x, dy = end.y - grip.y;
    // One motion per 12 pixels, at least one: dx 300 and dy 400 give 500 / 12 = 41 steps. At s ==
    // steps the point is exactly `end`.
    const int steps = std::max(1, int(std::sqrt(double(dx) * dx + double(dy) * dy)) / kStepPixels);
    for (int s = 1; s <= steps; ++s) {
        moveMouse(grip.x + dx * s / steps, grip.y + dy * s / steps);
        if (s % kMotionsPerFrame == 0) game.frame();
    }
    game.frame();
    // The next click puts it down.
    button(end.x, end.y, true);
    button(end.x, end.y, false);
    game.frame();
    // Still holding after the second click means the drop was refused.
    if (puzzle.isHolding()) {
        problem = pieceName(index) + " was not put down";
        return false;
    }
    return true;
}

// Runs up to `count` rounds. Each round tries every unplaced piece that `pieceGrip` can reach, so
// a covered piece waits until the pieces over it are gone. It stops early once all are placed, and
// fails at once on a failed carry or on a piece not marked placed.
bool LetterPuzzleStepPlayer::placeAllPieces(GameScenario& game, MgLetterPuzzle& puzzle, std::string& problem) {
    const int count = int(puzzle.getPieces().size());
    // Pieces lying under others are taken once those have gone to their places.
    for (int round = 0; round < count && puzzle.getPlacedCount() < count; ++round) {
        for (int i = 0; i < count; ++i) {
            const MgLetterPuzzle::Piece& p = puzzle.getPieces()[size_t(i)];
            Point grip;
            if (p.placed || !pieceGrip(*p.widget, *puzzle.getWidgetManager(), grip)) continue;
            if (!movePiece(game, puzzle, i, p.target, problem)) return false;
            if (!puzzle.getPieces()[size_t(i)].placed) {
                problem = pieceName(i) + " did not snap into its place";
                return false;
            }
        }
    }
    // A round with nothing reachable adds no placements, so unreached pieces end here as a
    // failure.
    if (puzzle.getPlacedCount() < count) problem = "some pieces stayed out of reach";
    return puzzle.getPlacedCount() == count;
}

bool LetterPuzzleStepPlayer::play(GameScenario& game, std::string& problem) {
    MgLetterPuzzle* puzzle = puzzleOf(game);
    if (!puzzle) {
        problem = "no tile puzzle on top";
        return false;
    }
    MemoryPuzzlePlayer messages(game);
    // A puzzle still fading in shows its tutorial once it is in: that message
    // comes first, whether it is up yet or not.
    const bool tutorialToCome = game.app().topState() != puzzle || puzzle->getPhase() != ScreenBase::Idle;
    if (tutorialToCome && !messages.dismissMessage()) {
        problem = "the message over the puzzle did not go";
        return false;
    }
    if (!waitForInput(game, *puzzle)) {
        problem = "the puzzle never took input";
        return false;
    }
    if (!placeAllPieces(game, *puzzle, problem)) return false;
    StaticImageButton* next = puzzle->getContinueButton();
    if (!next || !next->isVisible()) {
        problem = "Continue did not appear";
        return false;
    }
    const Rect r = next->getRect();
    // Set to the spot `game.click` uses, so later relative moves start from there.
    pointer = Point(r.x + r.w / 2, r.y + r.h / 2);
    game.click(pointer.x, pointer.y);
    game.frame();
    // Checked after one frame: the won state must follow the Continue click, and then its message
    // is dismissed.
    if (!puzzle->isWon() || !messages.dismissMessage()) {
        problem = "Continue did not win";
        return false;
    }
    // Counts MgLetterPuzzle states anywhere on the stack, not only on top.
    if (!game.runUntil([&] { return game.count<MgLetterPuzzle>() == 0; }, 3000)) {
        problem = "the won puzzle did not leave";
        return false;
    }
    return true;
}
