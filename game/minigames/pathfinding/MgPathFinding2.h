#pragma once

#include "game/minigames/pathfinding/MgPathfinding.h"

// The route puzzle of chapter two: the cart's wheel tracks were seen at some
// crossings, and the route must pass every one of them on its way by unlit
// lanes from the boathouse to Corvane's house, a longer way than the first.
class MgPathFinding2 final : public MgPathfinding {
public:
    MgPathFinding2(int variant, bool popOnLeave, bool replayMode);
};
