/*
 * Parses the town map from XML in two passes over the Point elements. The first pass counts them
 * and refuses too many or too few. The second fills each point's position, place label, links and
 * start flag. Every refusal resets the map and records the reason. Last, the links are made
 * two-way.
 */
#include "game/minigames/pathfinding/TownMapReader.h"

#include <tinyxml.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "engine/render/XmlFile.h"

namespace {

constexpr int kMapWidth = 1024;
constexpr int kMapHeight = 768;

bool refuse(TownMap& out, std::string& why, const std::string& reason) {
    out = TownMap();
    why = reason;
    return false;
}

// A whole decimal number from `text` at `at`, within [low, high]; false for anything else.
bool number(const char*& at, long low, long high, long& value) {
    char* end = nullptr;
    // errno is cleared first because strtol sets it only on failure, so an ERANGE left over from
    // before would refuse a good number.
    errno = 0;
    value = std::strtol(at, &end, 10);
    if (end == at || errno == ERANGE || value < low || value > high) return false;
    at = end;
    return true;
}

// "x,y" on the screen the map is drawn on.
bool position(const char* text, Point& out) {
    if (!text) return false;
    const char* at = text;
    long x = 0, y = 0;
    // Both coordinates must lie on the 1024 by 768 screen, and nothing may follow y: "12,34px" is
    // refused.
    if (!number(at, 0, kMapWidth - 1, x) || *at++ != ',' || !number(at, 0, kMapHeight - 1, y) || *at != '\0')
        return false;
    out = Point(int(x), int(y));
    return true;
}

// The lanes a point names; numbers beyond the map or the point itself are passed over.
void links(const char* text, int self, int count, std::vector<int>& out) {
    const char* at = text ? text : "";
    while (*at) {
        if (*at == ' ') {
            ++at;
            continue;
        }
        long other = 0;
        // A number above kMaxPoints, or any character other than a space or a digit, ends the
        // list, and the links already read are kept.
        if (!number(at, 0, TownMapReader::kMaxPoints, other)) return;
        // Self-links, indices past the last point and repeats are skipped, and no point takes more
        // than kMaxLinks links.
        if (other != self && other < count && int(out.size()) < TownMapReader::kMaxLinks &&
            std::find(out.begin(), out.end(), int(other)) == out.end())
            out.push_back(int(other));
    }
}

}  // namespace

bool TownMapReader::read(const std::string& path, TownMap& out, std::string& why) {
    TiXmlDocument doc;
    if (!loadXmlDocument(doc, path)) return refuse(out, why, "missing or not XML");
    return read(doc.RootElement(), out, why);
}

bool TownMapReader::read(const TiXmlElement* root, TownMap& out, std::string& why) {
    out = TownMap();
    if (!root || root->ValueStr() != "PathPoints") return refuse(out, why, "no PathPoints root");
    int count = 0;
    for (const TiXmlElement* e = root->FirstChildElement("Point"); e; e = e->NextSiblingElement("Point"))
        if (++count > kMaxPoints) return refuse(out, why, "more points than a map holds");
    if (count < 2) return refuse(out, why, "fewer than two points");
    out.points.resize(size_t(count));
    int index = 0;
    for (const TiXmlElement* e = root->FirstChildElement("Point"); e; e = e->NextSiblingElement("Point"), ++index) {
        MapPoint& point = out.points[size_t(index)];
        if (!position(e->Attribute("position"), point.position))
            return refuse(out, why, "point " + std::to_string(index) + " has no position on the map");
        if (const char* final = e->Attribute("final")) point.final = final;
        links(e->Attribute("links"), index, count, point.links);
        int start = 0;
        // Any nonzero start marks the start point; a second one refuses the file.
        if (e->QueryIntAttribute("start", &start) == TIXML_SUCCESS && start != 0) {
            if (out.start >= 0) return refuse(out, why, "two start points");
            out.start = index;
        }
    }
    if (out.start < 0) return refuse(out, why, "no start point");
    // A lane runs both ways, whichever end names it.
    for (int a = 0; a < count; ++a)
        for (int b : std::vector<int>(out.points[size_t(a)].links))
            if (!out.linked(b, a) && int(out.points[size_t(b)].links.size()) < kMaxLinks)
                out.points[size_t(b)].links.push_back(a);
    for (int a = 0; a < count; ++a) {
        std::vector<int>& own = out.points[size_t(a)].links;
        // Drops each link to b that b does not name back, so that linked(a, b) and linked(b, a)
        // always agree once the read succeeds.
        own.erase(std::remove_if(own.begin(), own.end(), [&](int b) { return !out.linked(b, a); }), own.end());
    }
    return true;
}
