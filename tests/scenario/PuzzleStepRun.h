#pragma once

#include <functional>
#include <string>

#include "engine/gui/ScreenBase.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/MemoryPuzzlePlayer.h"
#include "tests/scenario/StepPlayerInput.h"

// What every puzzle's step player does around its own moves: the tutorial
// answered when it is still to come, the puzzle solved by `solve`, its won
// message answered once the flourish is over, and the puzzle gone.
template <typename Puzzle>
bool runPuzzleStep(GameScenario& game, Puzzle& puzzle, int flourishMs,
                   const std::function<bool(std::string& problem)>& solve, std::string& problem) {
    MemoryPuzzlePlayer messages(game);
    const bool tutorialToCome = StepPlayerInput::topScreen(game) != &puzzle || puzzle.getPhase() != ScreenBase::Idle;
    if (tutorialToCome && !messages.dismissMessage()) {
        problem = "the tutorial message did not come or would not go";
        return false;
    }
    if (!solve(problem)) return false;
    if (!messages.dismissMessage(flourishMs + 5000)) {
        problem = "no won message to answer";
        return false;
    }
    if (!game.runUntil([&] { return game.count<Puzzle>() == 0; }, 5000)) {
        problem = "the won puzzle did not leave";
        return false;
    }
    return true;
}
