/*
 * Sets up the route puzzle with the wheel-track rule and its own tutorial.
 */
#include "game/minigames/pathfinding/MgPathFinding2.h"

MgPathFinding2::MgPathFinding2(int gameVariant, bool popWhenLeft, bool replay)
    : MgPathfinding(gameVariant, popWhenLeft, replay, PathRule::wheelTracks(), "MINIGAME_TUTORIAL_2_1_TRACKS") {}
