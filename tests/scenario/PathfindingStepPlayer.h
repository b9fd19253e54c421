#pragma once

#include <string>

#include "tests/scenario/StepPlayer.h"

class MgPathfinding;

// Plays either route puzzle with real SDL clicks: the tutorial answered, then
// a click on each point the solver names, each lane waited out until it is
// drawn; the won message answered once the trail has lit up, until the puzzle
// has left the stack.
class PathfindingStepPlayer final : public StepPlayer {
public:
    const char* name() const override { return "route on the town map"; }
    bool handles(GameScenario& game) const override;
    bool play(GameScenario& game, std::string& problem) override;

    // Lays the route to its destination; false (with `problem`) when a click is not taken.
    bool layRoute(GameScenario& game, MgPathfinding& puzzle, std::string& problem);
    int getClicks() const { return clicks; }

private:
    int clicks = 0;
};
