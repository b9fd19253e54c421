#pragma once

#include <memory>

class GameState;

// Where a puzzle goes when it is left: on with the story, back to the main
// menu, or back to the menu the puzzle was replayed from. The game's own answer
// asks the story and the main menu; tests put in their own.
class PuzzleExits {
public:
    virtual ~PuzzleExits() = default;

    // The next step of the story (moving it on), or the main menu at its end.
    virtual std::unique_ptr<GameState> nextStoryScreen() = 0;
    // The story is left without finishing the puzzle.
    virtual std::unique_ptr<GameState> mainMenu() = 0;
    // A replayed puzzle is done with.
    virtual std::unique_ptr<GameState> replayMenu() = 0;

    static PuzzleExits& current();
    // Not owned; null brings back the game's own.
    static void replace(PuzzleExits* exits);
};
