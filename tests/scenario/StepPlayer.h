#pragma once

#include <string>

class GameScenario;
class StoryPlayer;

// One kind of story screen the automated player knows how to get through with
// real input. The story player asks each in turn whether it handles the screen
// now on top, and lets the first that does play it to its end.
class StepPlayer {
public:
    virtual ~StepPlayer() = default;

    // Short name for failure messages ("dialog", "scene", "memory", ...).
    virtual const char* name() const = 0;
    // True when the screen on top of the stack is one this player plays.
    virtual bool handles(GameScenario& game) const = 0;
    // Plays that screen until it has left the stack; false when it got stuck,
    // with the reason in `problem`.
    virtual bool play(GameScenario& game, std::string& problem) = 0;
    // Told once it plays for `story`, whose players it may hand screens to
    // (the dialog or puzzle a scene shows over itself).
    virtual void joinStory(StoryPlayer& story) { (void)story; }
};
