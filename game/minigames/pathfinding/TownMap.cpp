/*
 * Answers lane and place-label questions about the town map by linear search over one point's
 * links or over all points.
 */
#include "game/minigames/pathfinding/TownMap.h"

#include <algorithm>

bool TownMap::linked(int a, int b) const {
    if (!contains(a) || !contains(b)) return false;
    const std::vector<int>& links = points[size_t(a)].links;
    return std::find(links.begin(), links.end(), b) != links.end();
}

int TownMap::pointOf(const std::string& finalLabel) const {
    // Refused because every crossing's label is empty and would match.
    if (finalLabel.empty()) return -1;
    for (int p = 0; p < size(); ++p)
        if (points[size_t(p)].final == finalLabel) return p;
    return -1;
}
