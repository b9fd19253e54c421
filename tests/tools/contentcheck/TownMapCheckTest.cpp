// The route puzzles' part of contentcheck on small hand-written trees: a map
// the game's reader refuses, a place without a label and a map on which no
// route can be dealt are each reported.
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tools/contentcheck/TownMapCheck.h"

namespace {

// Creates each parent folder first, ignoring mkdir failures. The paths here are absolute, so the
// first slash is at 0 and the first mkdir gets an empty name; that call fails harmlessly.
void write(const std::string& path, const std::string& text) {
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0700);
    std::ofstream(path, std::ios::binary) << text;
}

TEST(TownMapCheck, ReportsARefusedMapAnUnknownPlaceAndRoutesThatCannotBeDealt) {
    const struct {
        const char* what;
        std::string points;
        std::vector<std::string> expected;
    } cases[] = {
        {"refused", "<PathPoints><Point position='1,1'/></PathPoints>",
         {"town map refused: points.xml (fewer than two points)"}},
        {"no places the routes go to",
         "<PathPoints><Point position='1,1' start='1' links='1'/><Point position='5,5' final='MSG_NOWHERE'/></PathPoints>",
         {"unknown label: MSG_NOWHERE (points.xml)", "no route can be dealt: points.xml (to MSG_PUB)",
          "no route can be dealt: points.xml (to MSG_CORVANES_HOUSE)"}},
    };
    // Each case gets a fresh tree, so no file from one case reaches the next.
    for (const auto& c : cases) {
        TempDir tree("cv-townmapcheck");
        const std::string labels = tree.path() + "/Labels.xml", points = tree.path() + "/points.xml";
        // Only these two labels exist. The second case expects "no route can be dealt" for each of
        // them, with its single goal point naming MSG_NOWHERE instead.
        write(labels, "<Strings><Label MSG_PUB='p'/><Label MSG_CORVANES_HOUSE='c'/></Strings>");
        write(points, c.points);
        std::vector<std::string> report;
        TownMapCheck::Hooks hooks;
        // Shortens the temporary path to "points.xml" in both the path and the detail, so the
        // expected lines do not depend on where the tree was made.
        hooks.problem = [&](const std::string& what, const std::string& path, const std::string& detail) {
            const std::string shown = path == points ? "points.xml" : path;
            const std::string where = detail == points ? "points.xml" : detail;
            report.push_back(what + ": " + shown + (where.empty() ? "" : " (" + where + ")"));
        };
        hooks.counted = [] {};
        TownMapCheck(hooks).run(points, labels);
        EXPECT_EQ(report, c.expected) << c.what;
    }
}

}  // namespace
