#pragma once

#include <vector>

#include "game/minigames/pathfinding/TownMap.h"

// A route being laid across the town map, point by point from the start, with
// the lamps and wheel tracks of one deal. A click on a point joined by a lane to
// the route's end, neither lit nor on the route already, takes the route on to
// it; a click on a point of the route cuts it back there (on its end, one lane
// back). The destination is taken only once every track is on the route, and
// then the route is complete.
class PathRoute final {
public:
    enum Verdict {
        Extends,        // the route goes on to the point
        CutsBack,       // the route is cut back to the point
        NotJoined,      // no lane from the route's end
        Lit,            // a lamp burns there
        TracksMissing,  // the destination, with tracks still off the route
        Closed,         // the route is complete, or the point is not on the map
    };

    PathRoute() = default;
    // The map is not owned and outlives the route; lamps and tracks hold one flag per point.
    PathRoute(const TownMap* map, int destination, std::vector<bool> lamps, std::vector<bool> tracks);

    Verdict judge(int point) const;
    // Applies a click; returns what it did (nothing unless Extends or CutsBack).
    Verdict click(int point);
    // Back to the start alone, the lamps and tracks kept.
    void clear();

    bool isComplete() const;
    bool onRoute(int point) const;
    bool isLit(int point) const { return flag(lamps, point); }
    bool hasTracks(int point) const { return flag(tracks, point); }
    int tracksOnRoute() const;
    int trackCount() const;
    int end() const { return route.empty() ? -1 : route.back(); }
    int getDestination() const { return destination; }
    const std::vector<int>& getRoute() const { return route; }
    const TownMap* getMap() const { return map; }
    int getMoves() const { return moves; }
    bool isValid() const { return map && map->contains(map->start) && map->contains(destination); }

private:
    bool flag(const std::vector<bool>& flags, int point) const {
        return point >= 0 && point < int(flags.size()) && flags[size_t(point)];
    }

    const TownMap* map = nullptr;
    int destination = -1;
    std::vector<bool> lamps;
    std::vector<bool> tracks;
    std::vector<int> route;
    int moves = 0;
};
