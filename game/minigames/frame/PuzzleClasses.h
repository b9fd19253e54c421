#pragma once

#include <string>

class GameState;

// One puzzle screen this game can build, by its class name.
struct PuzzleClass {
    const char* name;
    GameState* (*create)(int variant, bool popOnLeave, bool replayMode);
    // For puzzles made from a description file instead of a variant number.
    GameState* (*createDescribed)(const std::string& descriptionFile, bool popOnLeave, bool replayMode) = nullptr;

    // Whichever of the two the puzzle takes.
    GameState* build(int variant, const std::string& descriptionFile, bool popOnLeave, bool replayMode) const {
        return createDescribed ? createDescribed(descriptionFile, popOnLeave, replayMode)
                               : create(variant, popOnLeave, replayMode);
    }
};

// Every puzzle class the game has. The story's steps and the puzzles menu's
// tiles both build their puzzles from here, so a new puzzle is one line.
class PuzzleClasses final {
public:
    // Null for a class the game does not have (yet).
    static const PuzzleClass* find(const char* name);
    static const PuzzleClass* begin();
    static const PuzzleClass* end();
};
