/*
 * Fuzzes the town-map reader with mutated copies of a small map, written to a scratch file and
 * read back each round. A map that fails to load must be left empty with a reason. One that loads
 * must contain its start, stay within the point limit and have only two-way links between distinct
 * existing points. Each loaded map is then dealt a route under two rules, and a dealt route with a
 * non-negative lane count is played out click by click until it is complete.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/RandomSource.h"
#include "game/minigames/pathfinding/PathSolver.h"
#include "game/minigames/pathfinding/TownMapReader.h"
#include "tests/support/Mutator.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"

namespace {

// Seven points with a single start; links refer to points by their order, counting from 0.
const char* const kSmall =
    "<PathPoints><Point position='10,10' start='1' links='1 2'/><Point position='50,10' links='3'/>"
    "<Point position='10,50' links='3 4'/><Point position='50,50' links='5'/><Point position='90,50' links='5'/>"
    "<Point position='90,90' final='MSG_PUB'/><Point position='90,10' final='MSG_CORVANES_HOUSE' links='1'/>"
    "</PathPoints>";

// Pieces of the format, so mutations reach the reader's rules and not only the parser's.
const char* const kTokens[] = {
    "<Point position='1,1'/>", "<Point position='1023,767' links='0 1 2 3 4 5 6 7 8 9'/>",
    "<Point position='5,5' start='1'/>", "<Point position='5,5' final='MSG_PUB' links='0'/>",
    " links='99999999999999999999'", " links='-1 0'", " position='-1,5'", " position='5'", " start='0'",
    " final=''", "<", "/>", "'", "&#0;", "&amp;",
};

TEST(FuzzTownMap, EveryMapThatLoadsIsWholeAndItsRoutesAreDealtAndWonOrRefused) {
    const std::unique_ptr<TempDir> folder = TempDir::inMemory("cv-fuzz-townmap");
    ASSERT_FALSE(folder->path().empty());
    const std::string file = folder->at("points.xml");
    Mutator mutator(Mutator::seed(2101));
    // RandomSource is seeded as well, so anything drawing from it repeats between runs, as the
    // mutations do.
    RandomSource::seed(2101);
    int loaded = 0, won = 0;
    const int iterations = Mutator::iterations(2000);
    for (int i = 0; i < iterations; ++i) {
        std::vector<uint8_t> bytes(kSmall, kSmall + std::char_traits<char>::length(kSmall));
        // One round in three takes a generic byte mutation. The other two splice 1 to 4 format
        // tokens into the text.
        if (mutator.below(3) == 0) {
            bytes = mutator.mutate(bytes);
        } else {
            const uint32_t inserts = 1 + mutator.below(4);
            for (uint32_t k = 0; k < inserts; ++k) {
                const std::string token = kTokens[mutator.below(sizeof kTokens / sizeof kTokens[0])];
                // The offset is drawn from 0 to size, so a token may land before the first byte or
                // after the last.
                bytes.insert(bytes.begin() + long(mutator.below(uint32_t(bytes.size()) + 1)), token.begin(), token.end());
            }
        }
        // The reader takes a path, so the bytes must reach disk first.
        ASSERT_TRUE(ZipWriter::writeFile(file, bytes));
        TownMap map;
        std::string why;
        const std::string text(bytes.begin(), bytes.end());
        // A refusal must leave no partial map behind and must say why.
        if (!TownMapReader::read(file, map, why)) {
            ASSERT_EQ(map.size(), 0) << text;
            ASSERT_FALSE(why.empty()) << text;
            continue;
        }
        ++loaded;
        ASSERT_TRUE(map.contains(map.start)) << text;
        ASSERT_LE(map.size(), TownMapReader::kMaxPoints) << text;
        // Every link must name another existing point, and the point it names must link back, so
        // no lane is one way only.
        for (int a = 0; a < map.size(); ++a)
            for (int b : map.points[size_t(a)].links) {
                ASSERT_TRUE(map.contains(b) && b != a) << text;
                ASSERT_TRUE(map.linked(b, a)) << text << ": lane " << a << "-" << b << " one way only";
            }
        // Both rules are tried on the same map. A route that cannot be dealt, or whose lane count
        // is negative, is skipped rather than failed.
        for (const PathRule& rule : {PathRule::darkLanes(), PathRule::wheelTracks()}) {
            PathRoute route = PathSolver::deal(map, rule);
            if (!route.isValid()) continue;
            const int lanes = PathSolver::lanesToGo(route);
            if (lanes < 0) continue;
            // Following nextClick must extend the route at each click and finish within the lane
            // count. For example, lanes = 3 allows at most three clicks before isComplete must
            // hold.
            for (int clicks = 0; clicks < lanes && !route.isComplete(); ++clicks)
                ASSERT_EQ(route.click(PathSolver::nextClick(route)), PathRoute::Extends) << text;
            ASSERT_TRUE(route.isComplete()) << text;
            ++won;
        }
    }
    // Most mutations break the XML or the one start; enough still load to reach the rules.
    EXPECT_GT(loaded, iterations / 50);
    // At least one route in the whole run must be played to completion, so the solver checks are
    // not skipped in every round.
    EXPECT_GT(won, 0);
}

}  // namespace
