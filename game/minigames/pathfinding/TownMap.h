#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

// One crossing or place on the town map: where it lies, the label of the place
// when it is one (a lane ends there), and the crossings a lane joins it to.
struct MapPoint {
    Point position;
    std::string final;
    std::vector<int> links;
};

// The town map the route puzzles are played on: its points, joined by lanes,
// and the one point every route starts from.
struct TownMap {
    std::vector<MapPoint> points;
    int start = -1;

    int size() const { return int(points.size()); }
    bool contains(int point) const { return point >= 0 && point < size(); }
    bool linked(int a, int b) const;
    bool isFinal(int point) const { return contains(point) && !points[size_t(point)].final.empty(); }
    // The point of the place with this label; -1 when the map has none.
    int pointOf(const std::string& finalLabel) const;
};
