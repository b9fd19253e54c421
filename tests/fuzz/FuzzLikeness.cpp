/*
 * Fuzzes the doll-dressing description reader with two seeds, the shipped likeness file and a
 * small inline one, either byte-mutated or spliced with pieces of the format. A read that fails
 * must leave no categories and give a reason; one that succeeds must keep every count and index in
 * range, name only content paths, and, once dealt, be won by the solver within 2 * categories + 1
 * steps.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RandomSource.h"
#include "game/minigames/dressthedoll/DollDescriptionReader.h"
#include "game/minigames/dressthedoll/DollOutfit.h"
#include "game/minigames/dressthedoll/DollSolver.h"
#include "tests/fuzz/FuzzSeeds.h"
#include "tests/support/Mutator.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"

namespace {

// The shipped likeness, from the generator's authored data beside the test data.
std::string shippedLikeness() {
    // The path is taken relative to the seed folder; a missing file reads as an empty string and
    // stops the test at the check below.
    std::ifstream in(seedPath("../../tools/contentgen/data/content/config/minigames/dolldressing/1_4.xml"),
                     std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// One category with two items whose default, q, differs from the winning item, p.
const char* const kSmall =
    "<DressTheDolls tutorialLabel='T'><Background path='content/b.jpg'/>"
    "<Category id='a' x='1' y='2' layer='3'><Item id='p' path='content/p.jpg'/><Item id='q' path='content/q.jpg'/>"
    "</Category><Defaults><Item category='a' id='q'/></Defaults>"
    "<Winning><Condition category='a' item='p'/></Winning></DressTheDolls>";

// Pieces of the format, so mutations reach the reader's rules and not only the parser's.
const char* const kTokens[] = {
    "<Category id='a'>", "<Category id='b' layer='-2147483649'>", "</Category>", "<Item id='p' path='content/p.jpg'/>",
    "<Item id='r' path='content/../r.jpg'/>", "<Item id='s' path='/s.jpg'/>", "<Item id='' path='content/e.jpg'/>",
    "<Condition category='a' item='q'/>", "<Condition category='b' item='p'/>", "<Condition category='a'/>",
    "<Defaults>", "</Defaults>", "<Item category='a' id='p'/>", "<Winning>", "</Winning>", " x='99999999999999'",
    " y='-0x7fffffff'", "<", "/>", "'", "&#0;", "&amp;",
};

TEST(FuzzLikeness, EveryDescriptionThatLoadsCanBeWonAndNoneCrashes) {
    const std::unique_ptr<TempDir> folder = TempDir::inMemory("cv-fuzz-likeness");
    ASSERT_FALSE(folder->path().empty());
    const std::string file = folder->at("likeness.xml");
    const std::string shipped = shippedLikeness();
    ASSERT_FALSE(shipped.empty()) << "the shipped likeness is the first seed";
    const std::string seeds[] = {shipped, kSmall};

    Mutator mutator(Mutator::seed(4114));
    // RandomSource is seeded with the same value as the mutator so every run sees the same
    // sequence.
    RandomSource::seed(4114);
    int loaded = 0;
    const int iterations = Mutator::iterations(3000);
    for (int i = 0; i < iterations; ++i) {
        const std::string& seed = seeds[mutator.below(2)];
        std::vector<uint8_t> bytes(seed.begin(), seed.end());
        // One run in three flips bytes; the rest splice in one to four tokens at any offset, the
        // end included, since below gets size + 1.
        if (mutator.below(3) == 0) {
            bytes = mutator.mutate(bytes);
        } else {
            const uint32_t inserts = 1 + mutator.below(4);
            for (uint32_t k = 0; k < inserts; ++k) {
                const std::string token = kTokens[mutator.below(sizeof kTokens / sizeof kTokens[0])];
                bytes.insert(bytes.begin() + long(mutator.below(uint32_t(bytes.size()) + 1)), token.begin(), token.end());
            }
        }
        ASSERT_TRUE(ZipWriter::writeFile(file, bytes));
        DollDescription d;
        std::string why;
        // A rejected description must come back with no categories and a reason.
        if (!DollDescriptionReader::read(file, d, why)) {
            ASSERT_TRUE(d.categories.empty());
            ASSERT_FALSE(why.empty());
            continue;
        }
        ++loaded;
        const std::string text(bytes.begin(), bytes.end());
        const int categories = int(d.categories.size());
        ASSERT_GE(categories, 1) << text;
        ASSERT_LE(categories, DollDescriptionReader::kMaxCategories) << text;
        // Every category needs exactly one default and one wanted item, each a valid index into
        // its items.
        ASSERT_EQ(int(d.defaults.size()), categories) << text;
        ASSERT_EQ(int(d.wanted.size()), categories) << text;
        for (int c = 0; c < categories; ++c) {
            const int items = int(d.categories[size_t(c)].items.size());
            ASSERT_GE(items, 1) << text;
            ASSERT_LE(items, DollDescriptionReader::kMaxItems) << text;
            ASSERT_LT(d.wanted[size_t(c)], items) << text;
            ASSERT_LT(d.defaults[size_t(c)], items) << text;
        }
        for (const std::string& picture : d.pictures())
            ASSERT_TRUE(DollDescriptionReader::isContentPath(picture)) << picture;
        DollOutfit outfit(d);
        outfit.deal();
        // The solver gets 2 * categories + 1 steps; with three categories that is seven.
        DollSolver::solve(outfit, 2 * categories + 1);
        ASSERT_TRUE(outfit.isWon()) << text;
    }
    // At least a tenth of the runs must load, or the checks on loaded descriptions would rarely
    // run.
    EXPECT_GT(loaded, iterations / 10);
}

}  // namespace
