/*
 * Deals and solves the route puzzles with three helpers. A breadth-first count of unlit lanes to
 * the destination gives the search a lower bound. A depth-first Search extends the route's end
 * through free unlit points and keeps the shortest way that reaches the destination with no tracks
 * left. A random walk that never crosses itself lays tracks on a route the cart could take. wayOn,
 * lanesToGo and nextClick each run a fresh Search, and deal keeps the deal whose answer is
 * longest.
 */
#include "game/minigames/pathfinding/PathSolver.h"

#include <algorithm>
#include <climits>

#include "engine/core/RandomSource.h"

namespace {

// Lanes from every point to the destination by unlit points, ignoring the
// route; a lower bound that keeps the search short.
std::vector<int> lanesToDestination(const PathRoute& route) {
    const TownMap& map = *route.getMap();
    // INT_MAX marks points that no unlit path joins to the destination; Search treats them as dead
    // ends.
    std::vector<int> lanes(size_t(map.size()), INT_MAX);
    std::vector<int> queue{route.getDestination()};
    lanes[size_t(route.getDestination())] = 0;
    // Breadth first from the destination, so each point gets its smallest lane count the first
    // time it is reached; lit points are never entered, but the destination is seeded without
    // checking its lamp.
    for (size_t head = 0; head < queue.size(); ++head) {
        const int p = queue[head];
        for (int q : map.points[size_t(p)].links) {
            if (lanes[size_t(q)] != INT_MAX || route.isLit(q)) continue;
            lanes[size_t(q)] = lanes[size_t(p)] + 1;
            queue.push_back(q);
        }
    }
    return lanes;
}

class Search {
public:
    explicit Search(const PathRoute& r) : route(r), map(*r.getMap()), bound(lanesToDestination(r)) {
        taken.assign(size_t(map.size()), false);
        // Points already on the route are taken, so no way found crosses the route.
        for (int p : route.getRoute()) taken[size_t(p)] = true;
        tracksLeft = route.trackCount() - route.tracksOnRoute();
    }

    std::vector<int> run() {
        // An end with no unlit path to the destination cannot be finished, so the search is
        // skipped and no way is returned.
        if (route.isComplete() || bound[size_t(route.end())] == INT_MAX) return {};
        step(route.end());
        return best;
    }


    bool found() const { return !best.empty(); }

private:
    void step(int at) {
        // The budget is shared by the whole search; once it is spent every call returns at once,
        // and run returns the best way found so far, possibly none.
        if (--budget <= 0) return;
        for (int next : map.points[size_t(at)].links) {
            if (taken[size_t(next)] || route.isLit(next) || bound[size_t(next)] == INT_MAX) continue;
            const int length = int(path.size()) + 1;
            // Prune: a way through next is at least length + bound[next] points long, so with a
            // best of 6 points, length 3 and bound 3 the branch cannot do better and is skipped.
            if (found() && length + bound[size_t(next)] >= int(best.size())) continue;
            const bool track = route.hasTracks(next);
            // The destination is never stepped through: it either closes a way, when no tracks are
            // left, or is passed over.
            if (next == route.getDestination()) {
                if (tracksLeft == 0) {
                    best = path;
                    best.push_back(next);
                }
                continue;
            }
            taken[size_t(next)] = true;
            // A bool adds as 0 or 1, so tracksLeft drops only for a track point, and it is
            // restored when the search backs out.
            tracksLeft -= track;
            path.push_back(next);
            step(next);
            path.pop_back();
            tracksLeft += track;
            taken[size_t(next)] = false;
        }
    }

    const PathRoute& route;
    const TownMap& map;
    std::vector<int> bound;
    std::vector<bool> taken;
    std::vector<int> path;
    std::vector<int> best;
    int tracksLeft = 0;
    // A map written to be hard could hold more routes than a moment can try.
    int budget = PathSolver::kSearchBudget;
};

// A route the cart might have taken: a walk from the start that never crosses
// itself, turning at random, until it reaches the destination.
bool cartRoute(const TownMap& map, const std::vector<bool>& lamps, int at, int destination, std::vector<bool>& taken,
               std::vector<int>& walk, int& budget) {
    // The budget counts calls across the whole walk, so a maze with many dead ends gives up
    // instead of stalling the deal.
    if (--budget <= 0) return false;
    walk.push_back(at);
    if (at == destination) return true;
    taken[size_t(at)] = true;
    std::vector<int> ways = map.points[size_t(at)].links;
    // Shuffles this point's lanes in place, swapping each with one at a position RandomSource
    // picks among the first i + 1, so each attempt tries them in a new order.
    for (size_t i = 1; i < ways.size(); ++i) std::swap(ways[i], ways[size_t(RandomSource::choose(int(i) + 1))]);
    for (int next : ways) {
        if (taken[size_t(next)] || lamps[size_t(next)]) continue;
        // Every place other than the destination ends a lane, so the walk never steps into one.
        if (map.isFinal(next) && next != destination) continue;
        if (cartRoute(map, lamps, next, destination, taken, walk, budget)) return true;
    }
    // A dead end: the point leaves the walk but stays taken, so later branches of this walk do not
    // try it again.
    walk.pop_back();
    return false;
}

std::vector<bool> tracksAlong(const TownMap& map, const std::vector<int>& walk, int count, const PathRoute& plain) {
    std::vector<bool> tracks(size_t(map.size()), false);
    // Tracks off the shortest dark route, where there are enough, make the detour count.
    const std::vector<int> shortest = PathSolver::wayOn(plain);
    std::vector<int> off, on;
    // The walk's first and last points, the start and the destination, never get tracks.
    for (size_t i = 1; i + 1 < walk.size(); ++i) {
        const bool inShortest = std::find(shortest.begin(), shortest.end(), walk[i]) != shortest.end();
        (inShortest ? on : off).push_back(walk[i]);
    }
    // Points off the shortest route are used up first, and points on it fill the rest of the count
    // only when there are too few; if both run out, fewer tracks are set and deal drops the
    // attempt.
    for (std::vector<int>* pool : {&off, &on})
        while (count > 0 && !pool->empty()) {
            const size_t pick = size_t(RandomSource::choose(int(pool->size())));
            tracks[size_t((*pool)[pick])] = true;
            pool->erase(pool->begin() + long(pick));
            --count;
        }
    return tracks;
}

}  // namespace

std::vector<int> PathSolver::wayOn(const PathRoute& route) {
    if (!route.isValid() || route.isComplete()) return {};
    return Search(route).run();
}

int PathSolver::lanesToGo(const PathRoute& route) {
    if (!route.isValid()) return -1;
    if (route.isComplete()) return 0;
    const std::vector<int> way = wayOn(route);
    // The way leaves out the end, so its size is the lane count: from the route 0,7 with the way
    // 8,9 there are 2 lanes to go.
    return way.empty() ? -1 : int(way.size());
}

int PathSolver::nextClick(const PathRoute& route) {
    if (!route.isValid() || route.isComplete()) return -1;
    const std::vector<int> way = wayOn(route);
    if (!way.empty()) return way.front();
    // A dead end: cut back to the last point from which the route can still be finished.
    PathRoute shorter = route;
    const std::vector<int> points = route.getRoute();
    // keep counts down from the point before the end to the start; each click on points[keep] is a
    // CutsBack, so shorter always ends at points[keep] when wayOn is asked.
    for (size_t keep = points.size() - 1; keep-- > 0;) {
        shorter.click(points[keep]);
        if (!wayOn(shorter).empty()) return points[keep];
    }
    return -1;
}

PathRoute PathSolver::deal(const TownMap& map, const PathRule& rule) {
    const int destination = map.pointOf(rule.destination);
    if (!map.contains(map.start) || destination < 0) return PathRoute();
    std::vector<int> crossings;
    for (int p = 0; p < map.size(); ++p)
        if (p != map.start && !map.isFinal(p)) crossings.push_back(p);
    PathRoute best;
    int bestLanes = -1;
    // Tries stop as soon as a deal's answer reaches minLanes; an unwinnable deal scores -1 and is
    // never kept, so when no deal can be won, best stays an invalid route.
    for (int attempt = 0; attempt < kDealTries && bestLanes < rule.minLanes; ++attempt) {
        for (size_t i = 1; i < crossings.size(); ++i)
            std::swap(crossings[i], crossings[size_t(RandomSource::choose(int(i) + 1))]);
        std::vector<bool> lamps(size_t(map.size()), false);
        // The first rule.lamps crossings of the shuffled list are lit; the start and the places
        // never are.
        for (int i = 0; i < rule.lamps && i < int(crossings.size()); ++i) lamps[size_t(crossings[size_t(i)])] = true;
        // plain carries no tracks; its shortest route is the one tracksAlong tries to keep tracks
        // off.
        const PathRoute plain(&map, destination, lamps, std::vector<bool>(size_t(map.size()), false));
        PathRoute dealt = plain;
        if (rule.tracks > 0) {
            std::vector<bool> taken(size_t(map.size()), false);
            std::vector<int> walk;
            int budget = kSearchBudget;
            // No cart walk within the budget: this attempt is dropped.
            if (!cartRoute(map, lamps, map.start, destination, taken, walk, budget)) continue;
            dealt = PathRoute(&map, destination, lamps, tracksAlong(map, walk, rule.tracks, plain));
            if (dealt.trackCount() < rule.tracks) continue;
        }
        const int lanes = lanesToGo(dealt);
        if (lanes > bestLanes) {
            best = dealt;
            bestLanes = lanes;
        }
    }
    return best;
}
