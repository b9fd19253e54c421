// The route puzzles' rules: the town map's reader against damaged files, the
// route's verdicts, and the dealer and solver on a thousand seeded deals of
// both rules on the shipped map.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/RandomSource.h"
#include "game/minigames/pathfinding/PathRoute.h"
#include "game/minigames/pathfinding/PathSolver.h"
#include "game/minigames/pathfinding/TownMapReader.h"

namespace {

// Reseeds the shared random source with 1 when it goes out of scope, so a test's own seed does not
// carry into later tests.
struct SeedScope {
    ~SeedScope() { RandomSource::seed(1); }
};

// Text with no root element gives read a null element, which the refusal cases expect it to
// reject.
bool readText(const std::string& xml, TownMap& map, std::string& why) {
    TiXmlDocument doc;
    doc.Parse(xml.c_str());
    return TownMapReader::read(doc.RootElement(), map, why);
}

std::string shippedMapPath() {
    // CV_CONTENT when set and not empty, otherwise "../content" relative to the working directory.
    const char* env = std::getenv("CV_CONTENT");
    const std::string content = env && *env ? env : "../content";
    return content + "/config/minigames/path/points.xml";
}

// A row of four points, 0 the start and 3 the place "END", and a side point 4 off point 1.
TownMap rowMap() {
    // Lanes 0-1, 1-2, 1-4 and 2-3; the read's result is not checked, since the tests using the map
    // rely on its shape.
    TownMap map;
    std::string why;
    readText(R"(<PathPoints>
        <Point position="10,10" start="1" links="1"/>
        <Point position="20,10" links="2 4"/>
        <Point position="30,10" links="3"/>
        <Point position="40,10" final="END"/>
        <Point position="20,20"/>
    </PathPoints>)",
             map, why);
    return map;
}

std::vector<bool> flags(int count, std::initializer_list<int> set) {
    // Every listed index must lie in [0, count).
    std::vector<bool> out(size_t(count), false);
    for (int p : set) out[size_t(p)] = true;
    return out;
}

TEST(TownMapReader, RefusesDamagedMapsWithAReason) {
    const std::string manyPoints = [] {
        std::string xml = "<PathPoints>";
        // The bool is printed as 1 for the first point and 0 for the rest, so only the point count
        // can be at fault.
        for (int i = 0; i <= TownMapReader::kMaxPoints; ++i) xml += "<Point position=\"1,1\" start=\"" + std::to_string(i == 0) + "\"/>";
        return xml + "</PathPoints>";
    }();
    const struct {
        const char* what;
        std::string xml;
    } cases[] = {
        {"empty", ""},
        {"not XML", "<PathPoints><Point"},
        {"another root", "<FacePoints><Point position=\"1,1\" start=\"1\"/><Point position=\"2,2\"/></FacePoints>"},
        {"one point", "<PathPoints><Point position=\"1,1\" start=\"1\"/></PathPoints>"},
        {"no position", "<PathPoints><Point start=\"1\"/><Point position=\"2,2\"/></PathPoints>"},
        {"position off the screen", "<PathPoints><Point position=\"1,1\" start=\"1\"/><Point position=\"2000,2\"/></PathPoints>"},
        {"negative position", "<PathPoints><Point position=\"-4,1\" start=\"1\"/><Point position=\"2,2\"/></PathPoints>"},
        {"trailing text", "<PathPoints><Point position=\"1,1,\" start=\"1\"/><Point position=\"2,2\"/></PathPoints>"},
        {"huge number", "<PathPoints><Point position=\"99999999999999999999,1\" start=\"1\"/><Point position=\"2,2\"/></PathPoints>"},
        {"no start", "<PathPoints><Point position=\"1,1\"/><Point position=\"2,2\"/></PathPoints>"},
        {"two starts", "<PathPoints><Point position=\"1,1\" start=\"1\"/><Point position=\"2,2\" start=\"1\"/></PathPoints>"},
        {"too many points", manyPoints},
    };
    // Each refusal must give a reason and leave the map with no points.
    for (const auto& c : cases) {
        TownMap map;
        std::string why;
        EXPECT_FALSE(readText(c.xml, map, why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
        EXPECT_EQ(map.size(), 0) << c.what << ": a refused map is left empty";
    }
    TownMap map;
    std::string why;
    // A missing file and a null element are refused in the same way.
    EXPECT_FALSE(TownMapReader::read("content/no/such/points.xml", map, why));
    EXPECT_FALSE(TownMapReader::read(nullptr, map, why));
}

TEST(TownMapReader, KeepsOnlyLanesBetweenTwoPointsOfTheMapBothWays) {
    TownMap map;
    std::string why;
    ASSERT_TRUE(readText(R"(<PathPoints>
        <Point position="1,1" start="1" links="1 1 0 7 -2 x 2"/>
        <Point position="2,2" links="999999999999999999999"/>
        <Point position="3,3"/>
    </PathPoints>)",
                         map, why))
        << why;
    // From "1 1 0 7 -2 x 2" only 1 stays: the repeat 1, 0 itself, 7 and -2 outside the three
    // points are dropped, and reading stops at x, so 2 is lost. Point 1's oversized link is
    // dropped too.
    EXPECT_EQ(map.points[0].links, (std::vector<int>{1}))
        << "a repeat, itself, a point beyond the map and what follows a word are passed over";
    EXPECT_TRUE(map.linked(1, 0)) << "a lane named at one end runs both ways";
    EXPECT_FALSE(map.linked(0, 2));
    EXPECT_EQ(map.start, 0);
}

TEST(TownMapReader, ReadsTheShippedMap) {
    TownMap map;
    std::string why;
    ASSERT_TRUE(TownMapReader::read(shippedMapPath(), map, why)) << why;
    EXPECT_TRUE(map.contains(map.start));
    for (const char* place : {"MSG_DOCKS", "MSG_PUB", "MSG_SHORELINE", "MSG_HARDWARE_STORE", "MSG_DRUGSTORE",
                              "MSG_POST_OFFICE", "MSG_CORVANES_HOUSE"}) {
        // Each named place must exist and hang at the end of a single lane.
        const int p = map.pointOf(place);
        ASSERT_GE(p, 0) << place;
        EXPECT_EQ(map.points[size_t(p)].links.size(), 1u) << place << " is at the end of one lane";
    }
}

TEST(PathRoute, JudgesEachClickByTheRules) {
    const TownMap map = rowMap();
    const struct {
        const char* what;
        std::initializer_list<int> lamps, tracks, clicks;
        int point;
        PathRoute::Verdict verdict;
    } cases[] = {
        {"on along a lane", {}, {}, {}, 1, PathRoute::Extends},
        {"no lane from the end", {}, {}, {}, 2, PathRoute::NotJoined},
        {"a lit crossing", {1}, {}, {}, 1, PathRoute::Lit},
        {"the start alone", {}, {}, {}, 0, PathRoute::Closed},
        {"back onto the route", {}, {}, {1, 2}, 0, PathRoute::CutsBack},
        {"the end again", {}, {}, {1, 2}, 2, PathRoute::CutsBack},
        {"the destination with a track off the route", {}, {4}, {1, 2}, 3, PathRoute::TracksMissing},
        {"the destination, tracks on the route", {}, {2}, {1, 2}, 3, PathRoute::Extends},
        {"after arriving", {}, {}, {1, 2, 3}, 4, PathRoute::Closed},
        {"off the map", {}, {}, {}, 9, PathRoute::Closed},
    };
    for (const auto& c : cases) {
        // A new route per case, with destination 3, keeps clicks from carrying over between cases.
        PathRoute route(&map, 3, flags(map.size(), c.lamps), flags(map.size(), c.tracks));
        for (int p : c.clicks) route.click(p);
        EXPECT_EQ(route.judge(c.point), c.verdict) << c.what;
    }
}

TEST(PathRoute, CutsBackToAnEarlierPointOrOneLaneFromTheEnd) {
    const TownMap map = rowMap();
    PathRoute route(&map, 3, flags(map.size(), {}), flags(map.size(), {}));
    // Trace: 1 and 2 extend to {0,1,2}; clicking the end 2 cuts back to {0,1}; 2 again extends; 0
    // cuts back to {0}; 2 is then not joined to 0 and is refused, leaving five moves.
    for (int p : {1, 2}) EXPECT_EQ(route.click(p), PathRoute::Extends);
    EXPECT_EQ(route.click(2), PathRoute::CutsBack);
    EXPECT_EQ(route.getRoute(), (std::vector<int>{0, 1}));
    route.click(2);
    EXPECT_EQ(route.click(0), PathRoute::CutsBack);
    EXPECT_EQ(route.getRoute(), (std::vector<int>{0}));
    EXPECT_EQ(route.click(2), PathRoute::NotJoined);
    EXPECT_EQ(route.getMoves(), 5) << "refused clicks are not moves";
    for (int p : {1, 2, 3}) route.click(p);
    EXPECT_TRUE(route.isComplete());
}

TEST(PathSolver, CutsBackFromADeadEndAndAnInvalidRouteHasNoMove) {
    const TownMap map = rowMap();
    PathRoute route(&map, 3, flags(map.size(), {}), flags(map.size(), {}));
    // Route 0-1-4 ends at 4, whose only lane leads back to 1, so the solver's next click cuts back
    // to 1.
    route.click(1);
    route.click(4);
    EXPECT_EQ(PathSolver::nextClick(route), 1) << "point 4 leads nowhere";
    // A default route has nothing to click, so the solver gives -1.
    EXPECT_EQ(PathSolver::nextClick(PathRoute()), -1);
    // A lamp on 2 blocks the only way from 1 to the destination, so no lane count exists.
    const PathRoute blocked(&map, 3, flags(map.size(), {2}), flags(map.size(), {}));
    EXPECT_EQ(PathSolver::lanesToGo(blocked), -1);
    TownMap noDestination = map;
    // Without a place named "END" the dealer finds no destination and deals an invalid route.
    noDestination.points[3].final.clear();
    EXPECT_FALSE(PathSolver::deal(noDestination, PathRule::darkLanes()).isValid());
}

// The most lanes a file may give: 56 crossings in 7 rows, each joined to all
// eight neighbours, the start and the place "END" at the ends of one lane each.
TownMap denseMap() {
    TownMap map;
    constexpr int kRows = 7, kColumns = 8;
    // Indices 0 to 55 are crossings, 56 the start and 57 the end.
    map.points.resize(kRows * kColumns + 2);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            MapPoint& p = map.points[size_t(r * kColumns + c)];
            p.position = Point(100 + c * 100, 100 + r * 80);
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc)
                    if ((dr || dc) && r + dr >= 0 && r + dr < kRows && c + dc >= 0 && c + dc < kColumns)
                        p.links.push_back((r + dr) * kColumns + c + dc);
        }
    const int start = kRows * kColumns, end = start + 1;
    map.start = start;
    // The map is built without the reader, so both directions of the start and end lanes are added
    // by hand.
    map.points[size_t(start)].links = {0};
    map.points[0].links.push_back(start);
    map.points[size_t(end)].final = "END";
    map.points[size_t(end)].links = {kColumns - 1};
    map.points[kColumns - 1].links.push_back(end);
    return map;
}

TEST(PathSolver, AMapBuiltToBeHardCannotHoldTheSearchUp) {
    const TownMap map = denseMap();
    // End is 57, and crossing 7 is the only one joined to it.
    const int end = map.size() - 1, gate = 7;
    // The route has taken the one crossing before the place and gone on into the
    // crowd of lanes: every way on from there is a dead end, and there are more
    // of them than could ever be tried.
    PathRoute route(&map, end, flags(map.size(), {}), flags(map.size(), {}));
    // The route runs along the top row to the gate and then turns away to 15, deeper in the grid.
    for (int p : {0, 1, 2, 3, 4, 5, 6, gate, 15}) ASSERT_EQ(route.click(p), PathRoute::Extends) << p;
    EXPECT_EQ(PathSolver::nextClick(route), gate) << "back to the crossing before the place";
    PathRule rule{"END", 10, 4, 1};
    // Declared before seeding so seed 3 is undone when the test ends.
    SeedScope restore;
    RandomSource::seed(3);
    PathRoute dealt = PathSolver::deal(map, rule);
    ASSERT_TRUE(dealt.isValid());
    // Capping the clicks at the point count stops a looping solver from hanging the test; every
    // click must extend the route.
    for (int clicks = 0; clicks < map.size() && !dealt.isComplete(); ++clicks)
        ASSERT_EQ(dealt.click(PathSolver::nextClick(dealt)), PathRoute::Extends);
    EXPECT_TRUE(dealt.isComplete()) << "the best route found in the time given still arrives";
}

TEST(PathSolver, WinsAThousandSeededDealsOfBothRulesOnTheShippedMapByTheShortestRoute) {
    SeedScope restore;
    TownMap map;
    std::string why;
    ASSERT_TRUE(TownMapReader::read(shippedMapPath(), map, why)) << why;
    // For each shipped rule and each of 1000 seeds, the dealt route must be valid, carry the
    // rule's tracks, need at least minLanes, keep lamps off the start and final places, and be won
    // by the solver in exactly lanesToGo clicks.
    for (const PathRule& rule : {PathRule::darkLanes(), PathRule::wheelTracks()}) {
        SCOPED_TRACE(rule.destination);
        int longest = 0, total = 0;
        for (unsigned seed = 1; seed <= 1000; ++seed) {
            RandomSource::seed(seed);
            PathRoute route = PathSolver::deal(map, rule);
            ASSERT_TRUE(route.isValid()) << "seed " << seed;
            EXPECT_EQ(route.trackCount(), rule.tracks) << "seed " << seed;
            const int lanes = PathSolver::lanesToGo(route);
            ASSERT_GE(lanes, rule.minLanes) << "seed " << seed;
            for (int p = 0; p < map.size(); ++p)
                if (route.isLit(p)) ASSERT_FALSE(p == map.start || map.isFinal(p)) << "seed " << seed;
            int clicks = 0;
            // The loop allows one click past lanes, so a solver taking a longer route fails the
            // count below instead of running on.
            while (!route.isComplete() && clicks <= lanes) {
                ASSERT_EQ(route.click(PathSolver::nextClick(route)), PathRoute::Extends) << "seed " << seed;
                ++clicks;
            }
            ASSERT_TRUE(route.isComplete()) << "seed " << seed;
            EXPECT_EQ(clicks, lanes) << "seed " << seed;
            EXPECT_EQ(route.tracksOnRoute(), rule.tracks);
            longest = std::max(longest, lanes);
            total += lanes;
        }
        // The move bounds the docs quote.
        EXPECT_LE(longest, rule.tracks ? 15 : 12);
        // Averages are recorded with integer division and printed to one decimal place.
        RecordProperty(std::string(rule.destination) + "_average_lanes", total / 1000);
        std::printf("%s: shortest routes %d to %d lanes, %.1f on average\n", rule.destination, rule.minLanes, longest,
                    total / 1000.0);
    }
}

}  // namespace
