#pragma once

#include "tests/scenario/GameScenario.h"

class MgMemory;

// Plays the memory puzzle through real SDL clicks, reading from the puzzle's
// own state which cards pair, the way the automated player will.
class MemoryPuzzlePlayer final {
public:
    explicit MemoryPuzzlePlayer(GameScenario& game) : game(game) {}

    // Waits until a puzzle message on top shows its text and OK button.
    bool waitForMessage(int maxMs = 5000);
    // Presses OK on the puzzle message on top once it shows its button; false
    // when none comes within `maxMs` or it does not go away.
    bool dismissMessage(int maxMs = 5000);
    // Turns every pair on the table; false when a pair does not go.
    bool matchAllPairs(MgMemory& puzzle);

private:
    void clickCard(MgMemory& puzzle, int index);

    GameScenario& game;
};
