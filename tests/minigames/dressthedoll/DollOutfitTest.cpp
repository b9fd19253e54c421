// The likeness rules without a window: moves, comparisons and crosses, the
// deal, and the solver on a thousand seeded starts of every likeness shipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/RandomSource.h"
#include "game/minigames/dressthedoll/DollDescriptionReader.h"
#include "game/minigames/dressthedoll/DollOutfit.h"
#include "game/minigames/dressthedoll/DollSolver.h"
#include "game/minigames/dressthedoll/ShippedLikenesses.h"

namespace {

// Three drawers of three items; the witness describes hat 2 and coat 1 and
// says nothing of the boots.
DollDescription threeDrawers() {
    DollDescription d;
    for (const char* id : {"hat", "coat", "boots"}) {
        DollCategory c;
        c.id = id;
        for (int i = 0; i < 3; ++i) c.items.push_back({id + std::to_string(i), "", "content/x.jpg"});
        d.categories.push_back(c);
    }
    d.defaults = {0, DollDescription::kNoItem, DollDescription::kNoItem};
    d.wanted = {2, 1, DollDescription::kNoItem};
    return d;
}

struct SeedScope {
    ~SeedScope() { RandomSource::seed(unsigned(std::time(nullptr))); }
};

TEST(DollOutfit, MovesChangeOnlyTheOpenDrawerAndComparisonCrossesWhatDoesNotFit) {
    const DollDescription d = threeDrawers();
    DollOutfit outfit(d);
    EXPECT_EQ(outfit.openDrawer(), 0);
    EXPECT_EQ(outfit.wornItem(0), 0) << "the default";
    EXPECT_FALSE(outfit.wear(0)) << "already worn";
    EXPECT_FALSE(outfit.wear(3));
    EXPECT_FALSE(outfit.wear(-1));
    EXPECT_FALSE(outfit.openCategory(3));
    EXPECT_FALSE(outfit.openCategory(-1));
    EXPECT_EQ(outfit.openDrawer(), 0);

    // Hat wrong, coat wrong (item 0), boots anything.
    EXPECT_EQ(outfit.compare(), 2);
    EXPECT_TRUE(outfit.isMarkedWrong(0));
    EXPECT_TRUE(outfit.isMarkedWrong(1));
    EXPECT_FALSE(outfit.isMarkedWrong(2)) << "the witness said nothing of the boots";
    EXPECT_FALSE(outfit.isWon());

    // Changing a crossed part takes its cross away, even to another wrong item.
    EXPECT_TRUE(outfit.wear(1));
    EXPECT_FALSE(outfit.isMarkedWrong(0));
    EXPECT_TRUE(outfit.isMarkedWrong(1)) << "only the open drawer changed";
    EXPECT_EQ(outfit.compare(), 2);
    EXPECT_TRUE(outfit.isMarkedWrong(0));

    EXPECT_TRUE(outfit.wear(2));
    EXPECT_TRUE(outfit.openCategory(1));
    EXPECT_TRUE(outfit.wear(1));
    EXPECT_TRUE(outfit.isLikeness());
    EXPECT_FALSE(outfit.isWon()) << "only a comparison wins";
    EXPECT_EQ(outfit.compare(), 0);
    EXPECT_TRUE(outfit.isWon());
    EXPECT_EQ(outfit.getComparisons(), 3);

    // A won likeness stays as it is.
    EXPECT_FALSE(outfit.openCategory(2));
    EXPECT_FALSE(outfit.wear(0));
    EXPECT_EQ(outfit.wornItem(1), 1);
}

TEST(DollOutfit, ADealKeepsTheDefaultsShufflesTheTraysAndNeverStartsWon) {
    SeedScope restore;
    DollDescription d = threeDrawers();
    // Defaults that are the answer: the deal must still leave something to do.
    d.defaults = {2, 1, DollDescription::kNoItem};
    std::vector<int> hatTrayFirsts(3, 0);
    for (unsigned seed = 0; seed < 300; ++seed) {
        RandomSource::seed(seed);
        DollOutfit outfit(d);
        outfit.deal();
        EXPECT_FALSE(outfit.isLikeness()) << "seed " << seed;
        EXPECT_EQ(outfit.wornItem(1), 1) << "the coat's default";
        for (int c = 0; c < 3; ++c) {
            std::vector<int> tray = outfit.trayOrder(c);
            std::sort(tray.begin(), tray.end());
            EXPECT_EQ(tray, (std::vector<int>{0, 1, 2})) << "seed " << seed;
        }
        ++hatTrayFirsts[size_t(outfit.trayOrder(0).front())];
    }
    for (int count : hatTrayFirsts) EXPECT_GT(count, 50) << "trays come in every order";
}

TEST(DollSolver, DressesEveryShippedLikenessFromAThousandSeededStarts) {
    SeedScope restore;
    const char* env = std::getenv("CV_CONTENT");
    const std::string content = env && *env ? env : "../content";
    const std::string root = content.substr(0, content.find_last_of('/') + 1);
    ASSERT_FALSE(ShippedLikenesses::files().empty());
    for (const std::string& file : ShippedLikenesses::files()) {
        SCOPED_TRACE(file);
        DollDescription d;
        std::string why;
        ASSERT_TRUE(DollDescriptionReader::read(root + file, d, why)) << why;
        const int categories = int(d.categories.size());
        int longest = 0, total = 0;
        for (unsigned seed = 1; seed <= 1000; ++seed) {
            RandomSource::seed(seed);
            DollOutfit outfit(d);
            outfit.deal();
            const int moves = DollSolver::solve(outfit, 100);
            ASSERT_TRUE(outfit.isWon()) << "seed " << seed;
            EXPECT_EQ(outfit.getComparisons(), 1) << "seed " << seed;
            EXPECT_EQ(DollSolver::nextMove(outfit).kind, DollMove::None);
            // Each drawer opened and dressed at most once, then Compare.
            ASSERT_LE(moves, 2 * categories + 1) << "seed " << seed;
            ASSERT_GE(moves, 2) << "never a single click";
            longest = std::max(longest, moves);
            total += moves;
        }
        // The first likeness starts in the wrong hat and coat: about eight to
        // ten clicks for one who knows the answer, never a trivial few.
        EXPECT_GE(total / 1000, 2 * categories - 2);
        EXPECT_GE(longest, 2 * categories);
    }
}

TEST(DollSolver, OpensADrawerBeforeDressingItAndComparesLast) {
    const DollDescription d = threeDrawers();
    DollOutfit outfit(d);
    struct Step {
        DollMove::Kind kind;
        int category, item;
    };
    const Step expected[] = {
        {DollMove::Wear, 0, 2}, {DollMove::OpenCategory, 1, -1}, {DollMove::Wear, 1, 1}, {DollMove::Compare, -1, -1}};
    for (const Step& s : expected) {
        const DollMove move = DollSolver::nextMove(outfit);
        EXPECT_EQ(move.kind, s.kind);
        if (s.category >= 0) {
            EXPECT_EQ(move.category, s.category);
        }
        if (s.item >= 0) {
            EXPECT_EQ(move.item, s.item);
        }
        DollSolver::solve(outfit, 1);
    }
    EXPECT_TRUE(outfit.isWon());
}

}  // namespace
