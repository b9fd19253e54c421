#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "tests/scenario/StepPlayer.h"

class MgLetterPuzzle;

// Plays the tile puzzle with real SDL input, the way a player does: moves onto
// a piece where it can be taken hold of, clicks to pick it up, moves the mouse
// with the button up until the piece lies on its place, and clicks again to
// put it down. Then Continue, and OK on the won message, until the puzzle has
// left the stack. The pieces' places are read from the puzzle's own state.
class LetterPuzzleStepPlayer final : public StepPlayer {
public:
    const char* name() const override { return "tile puzzle"; }
    // The puzzle is on top, or one of its messages is over it.
    bool handles(GameScenario& game) const override;
    bool play(GameScenario& game, std::string& problem) override;

    // Picks up, carries and puts down every piece; false (with `problem`) when
    // a piece cannot be reached or does not stay on its place.
    bool placeAllPieces(GameScenario& game, MgLetterPuzzle& puzzle, std::string& problem);
    // Carries one piece so its corner ends at `to` and puts it down there.
    bool movePiece(GameScenario& game, MgLetterPuzzle& puzzle, int index, const Point& to, std::string& problem);

private:
    static MgLetterPuzzle* puzzleOf(GameScenario& game);
    // Frames until the puzzle is on top and takes input again.
    static bool waitForInput(GameScenario& game, MgLetterPuzzle& puzzle);
    void moveMouse(int x, int y);
    static void button(int x, int y, bool down);

    Point pointer;
};
