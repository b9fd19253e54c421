#pragma once

#include <vector>

#include "game/minigames/pathfinding/PathRoute.h"
#include "game/minigames/pathfinding/PathRule.h"

// Deals and solves the route puzzles. A deal lights lamps at random crossings
// and, where the rule asks for tracks, lays them on a route the cart could have
// taken, so every deal has an answer; it is kept only when its shortest answer
// is at least the rule's lanes long. The solver searches the routes on from the
// route's end (a map of a few dozen points, searched depth first with the best
// length found as the bound).
class PathSolver final {
public:
    // A route at the start of a fresh deal; invalid when the map lacks the
    // start or the rule's destination or no deal can be won.
    static PathRoute deal(const TownMap& map, const PathRule& rule);
    // The fewest lanes from the route's end to a complete route; -1 when none.
    static int lanesToGo(const PathRoute& route);
    // The points of the shortest way on from the route's end, the end not included.
    static std::vector<int> wayOn(const PathRoute& route);
    // The point to click next: the next point of the shortest way on, or, from
    // a route that cannot be finished, the last point of it that can; -1 when complete.
    static int nextClick(const PathRoute& route);

    static constexpr int kDealTries = 200;
    // Points a search may visit before it settles for the best route found so
    // far: far more than the shipped map needs, little enough that a map built
    // to be hard cannot hold up entering the puzzle.
    static constexpr int kSearchBudget = 100000;
};
