#pragma once

#include <string>

#include "game/minigames/pathfinding/TownMap.h"

class TiXmlElement;

// Reads the town map of the route puzzles (root "PathPoints", one "Point" per
// crossing in order, with "position" as "x,y", "links" naming the points a lane
// joins it to by their order, "final" the label of a place and "start" set on
// the point routes start from). A damaged file is refused with the reason and
// leaves the map empty; the puzzle then shows no board rather than a wrong one.
class TownMapReader final {
public:
    static constexpr int kMaxPoints = 64;
    static constexpr int kMaxLinks = 8;

    static bool read(const std::string& path, TownMap& out, std::string& why);
    static bool read(const TiXmlElement* root, TownMap& out, std::string& why);
};
