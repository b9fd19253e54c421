/*
 * Keeps the route as a list of point indices that begins at the map's start whenever the route is
 * valid. judge sorts a click by completion, membership, lanes, lamps and tracks. click applies
 * only the two verdicts that change the route, and counts each of them as a move.
 */
#include "game/minigames/pathfinding/PathRoute.h"

#include <algorithm>
#include <utility>

PathRoute::PathRoute(const TownMap* townMap, int dest, std::vector<bool> lampFlags, std::vector<bool> trackFlags)
    : map(townMap), destination(dest), lamps(std::move(lampFlags)), tracks(std::move(trackFlags)) {
    route.reserve(map ? size_t(map->size()) : 0);
    // clear seeds the start point, so a valid route is never empty and end() is the start before
    // any click.
    clear();
}

void PathRoute::clear() {
    route.clear();
    if (isValid()) route.push_back(map->start);
}

bool PathRoute::onRoute(int point) const { return std::find(route.begin(), route.end(), point) != route.end(); }

bool PathRoute::isComplete() const { return isValid() && end() == destination; }

int PathRoute::tracksOnRoute() const {
    return int(std::count_if(route.begin(), route.end(), [&](int p) { return hasTracks(p); }));
}

int PathRoute::trackCount() const { return int(std::count(tracks.begin(), tracks.end(), true)); }

PathRoute::Verdict PathRoute::judge(int point) const {
    if (!isValid() || !map->contains(point) || isComplete()) return Closed;
    // Closed for the lone start keeps click from popping it, which would leave the route empty.
    if (onRoute(point)) return point == map->start && route.size() == 1 ? Closed : CutsBack;
    if (!map->linked(end(), point)) return NotJoined;
    if (isLit(point)) return Lit;
    // Tracks are counted on the route as it stands: with 3 tracks dealt and 2 on the route, the
    // destination is refused.
    if (point == destination && tracksOnRoute() < trackCount()) return TracksMissing;
    return Extends;
}

PathRoute::Verdict PathRoute::click(int point) {
    const Verdict verdict = judge(point);
    if (verdict == Extends) {
        route.push_back(point);
        ++moves;
    } else if (verdict == CutsBack) {
        // The end itself steps back one lane; an earlier point becomes the end.
        if (point == end()) route.pop_back();
        else route.erase(std::find(route.begin(), route.end(), point) + 1, route.end());
        ++moves;
    }
    return verdict;
}
