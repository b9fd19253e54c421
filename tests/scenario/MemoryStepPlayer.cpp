/*
 * Handles a memory-puzzle story step. handles accepts a puzzle on top, or one that sits directly
 * under its own message. play drives a MemoryPuzzlePlayer through the tutorial, the pairs, the won
 * message and the puzzle's exit. It stops at the first stage that fails and writes that stage into
 * problem.
 */
#include "tests/scenario/MemoryStepPlayer.h"

#include "game/minigames/frame/MiniGameMessageScreen.h"
#include "game/minigames/memory/MgMemory.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/MemoryPuzzlePlayer.h"
#include "tests/scenario/StepPlayerInput.h"

namespace {

// The puzzle on top, or under its own message.
MgMemory* memoryInPlay(GameScenario& game) {
    ScreenBase* top = StepPlayerInput::topScreen(game);
    if (auto* puzzle = dynamic_cast<MgMemory*>(top)) return puzzle;
    // With a message on top, the puzzle counts only if it is the screen directly beneath the
    // message.
    if (dynamic_cast<MiniGameMessageScreen*>(top)) return dynamic_cast<MgMemory*>(StepPlayerInput::screenBelowTop(game));
    return nullptr;
}

}  // namespace

bool MemoryStepPlayer::handles(GameScenario& game) const { return memoryInPlay(game) != nullptr; }

bool MemoryStepPlayer::play(GameScenario& game, std::string& problem) {
    MgMemory* const puzzle = memoryInPlay(game);
    if (!puzzle) {
        problem = "no memory puzzle on top";
        return false;
    }
    // Recorded before anything can fail, so getLastVariant names the puzzle even after a failed
    // play.
    lastVariant = puzzle->getVariant();
    MemoryPuzzlePlayer player(game);
    auto gone = [&] { return game.count<MgMemory>() == 0; };
    // Every variant opens with its tutorial once the puzzle has faded in.
    if (!player.dismissMessage()) {
        problem = "the tutorial message did not come or would not go";
        return false;
    }
    // The cards are clicked only once the puzzle itself is on top again.
    if (!game.runUntil([&] { return StepPlayerInput::topScreen(game) == puzzle; }, 3000)) {
        problem = "the puzzle did not come back after its tutorial";
        return false;
    }
    if (!player.matchAllPairs(*puzzle)) {
        // The matched count in the message shows how far the pairs got.
        problem = "a pair did not go (" + std::to_string(puzzle->getMatchedPairs()) + " matched)";
        return false;
    }
    if (!player.dismissMessage()) {
        problem = "no won message to answer";
        return false;
    }
    // Success needs every MgMemory gone from the stack, not just the won message answered.
    if (!game.runUntil(gone, 5000)) {
        problem = "the won puzzle did not leave";
        return false;
    }
    return true;
}
