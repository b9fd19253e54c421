/*
 * Drives the memory puzzle with real clicks at the centres of widget rectangles, stepping frames
 * with runUntil until the game shows each click's effect. A message counts only while it is the
 * last state on the app's stack. dismissMessage waits for the message's button, clicks the first
 * one, then waits for the message to leave. matchAllPairs reads every card's value and asks the
 * solver for the pairs, then clicks them one pair at a time.
 */
#include "tests/scenario/MemoryPuzzlePlayer.h"

#include "engine/gui/MessageDialogSimple.h"
#include "engine/gui/StaticImageButton.h"
#include "game/minigames/frame/MiniGameMessageScreen.h"
#include "game/minigames/memory/MemoryDeal.h"
#include "game/minigames/memory/MemorySolver.h"
#include "game/minigames/memory/MgMemory.h"
#include "game/minigames/memory/MgMemoryItem.h"

namespace {
// Null when the stack is empty or its last state is not a message, so this can be polled every
// frame.
MiniGameMessageScreen* topMessage(GameScenario& game) {
    const auto& states = game.app().getStates();
    return states.empty() ? nullptr : dynamic_cast<MiniGameMessageScreen*>(states.back());
}
}  // namespace

bool MemoryPuzzlePlayer::waitForMessage(int maxMs) {
    return game.runUntil(
        [&] {
            MiniGameMessageScreen* m = topMessage(game);
            // Needs at least one button as well as content, since dismissMessage clicks the first
            // button as soon as this turns true.
            return m && m->getDialog() && m->getDialog()->isContentShown() && !m->getDialog()->getButtons().empty();
        },
        maxMs);
}

bool MemoryPuzzlePlayer::dismissMessage(int maxMs) {
    if (!waitForMessage(maxMs)) return false;
    // topMessage is not checked for null again: waitForMessage has just seen a message on top, and
    // no frame has run since then.
    const Rect ok = topMessage(game)->getDialog()->getButtons().front()->getRect();
    game.click(ok.x + ok.w / 2, ok.y + ok.h / 2);
    return game.runUntil([&] { return topMessage(game) == nullptr; }, maxMs);
}

void MemoryPuzzlePlayer::clickCard(MgMemory& puzzle, int index) {
    // Clicks the card's centre; a card at x 100 with width 150 is clicked at x 175.
    const Rect r = puzzle.getCards().at(size_t(index))->getRect();
    game.click(r.x + r.w / 2, r.y + r.h / 2);
}

bool MemoryPuzzlePlayer::matchAllPairs(MgMemory& puzzle) {
    MemorySolver::Table pictures{};
    for (int i = 0; i < MemoryDeal::kCards; ++i) pictures[size_t(i)] = puzzle.getCards().at(size_t(i))->getValue();
    for (const MemorySolver::Attempt& pair : MemorySolver::pairs(pictures)) {
        // Skips a pair whose first card is no longer face down.
        if (puzzle.getCards().at(size_t(pair.first))->getState() != MgMemoryItem::FaceDown) continue;
        const int pairsBefore = puzzle.getMatchedPairs();
        // Both cards in one frame, as a quick player clicks them.
        clickCard(puzzle, pair.first);
        clickCard(puzzle, pair.second);
        // Each pair gets 2000 ms to raise the matched count; one pair that fails ends the whole
        // call with false.
        if (!game.runUntil([&] { return puzzle.getMatchedPairs() > pairsBefore; }, 2000)) return false;
    }
    // Even with every pair clicked, the result is the puzzle's own won state.
    return puzzle.isWon();
}
