/*
 * Checks the potion bench minigame at two levels: the PotionMix colour rule on its own, then whole
 * MgPotionMixing screens run through the PuzzleStage fixture. The fixture launches a bench,
 * dismisses any tutorial and waits for the Idle phase. After that, pours are sent as button
 * presses whose id is the liquid index 0, 1 or 2. The screen tests check when the win comes, what
 * restart resets, and, on variant 2, the petal jar that must follow the right colour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/ActiveFadingImageWidget.h"
#include "engine/gui/ImageWidget.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/WidgetListeners.h"
#include "game/minigames/potion/MgPotionMixing.h"
#include "game/minigames/potion/PotionMix.h"
#include "tests/minigames/frame/PuzzleStage.h"

namespace {

// Turns a colour into a vector so that EXPECT_EQ compares all four channels at once and prints
// them on failure.
std::vector<int> rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }

TEST(PotionMix, EachLiquidTakesAwayTheOtherColours) {
    struct Case {
        int r, g, b;
        std::vector<int> color;
    };
    // The table fits each channel being 255 minus half the sum of the other two liquids, rounded
    // up. For 153,204,102, red is 255 - (204 + 102) / 2 = 102 and green is 255 - 127.5, shown as
    // 128.
    const Case cases[] = {
        {0, 0, 0, {255, 255, 255, 255}},     {255, 255, 255, {0, 0, 0, 255}},
        {255, 0, 0, {255, 128, 128, 255}},   {153, 204, 102, {102, 128, 77, 255}},
        {51, 153, 255, {51, 102, 153, 255}},
    };
    for (const Case& c : cases) {
        PotionMix mix;
        mix.red = c.r;
        mix.green = c.g;
        mix.blue = c.b;
        EXPECT_EQ(rgba(mix.color()), c.color) << c.r << "," << c.g << "," << c.b;
    }
    // Each measure adds 51, so the recipe 3,4,2 yields the same 153,204,102 mix as the table row
    // above.
    EXPECT_EQ(rgba(PotionMix::ofRecipe(3, 4, 2)), (std::vector<int>{102, 128, 77, 255}));
    EXPECT_EQ(rgba(PotionMix::ofRecipe(1, 3, 5)), (std::vector<int>{51, 102, 153, 255}));

    PotionMix mix;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(mix.pour(1));
    EXPECT_FALSE(mix.pour(1)) << "a bottle gives five measures at most";
    EXPECT_EQ(mix.green, 255);
    // An index past the three liquids is refused as well.
    EXPECT_FALSE(mix.pour(3));
}

class PotionBench : public PuzzleStage {
protected:
    // Variant 0 opens straight onto the bench, while any other variant must show a tutorial
    // message to dismiss. The wait for Idle is bounded so that a stuck intro ends the test.
    MgPotionMixing* start(int variant) {
        auto* puzzle = new MgPotionMixing(variant, false, false);
        app->launchState(puzzle);
        // The plain bench has no tutorial; the others show theirs first.
        if (variant != 0 && !dismissMessage()) ADD_FAILURE() << "no tutorial";
        stepUntil([&] { return puzzle->getPhase() == ScreenBase::Idle; }, 1000);
        return puzzle;
    }
    void pour(MgPotionMixing* puzzle, int liquid, int times = 1) {
        for (int i = 0; i < times; ++i) puzzle->buttonEvent(liquid, ButtonPressed);
    }
};

TEST_F(PotionBench, TheRecipeWinsOnItsLastPourInAnyOrder) {
    struct Case {
        int variant;
        std::vector<int> pours;
    };
    // Variant 0 pours three of liquid 0, four of liquid 1 and two of liquid 2; variant 1 pours 1,
    // 3 and 5. The pours are shuffled, and the win may come only with the final one.
    const Case cases[] = {
        {0, {2, 0, 1, 0, 1, 2, 1, 0, 1}},
        {1, {2, 2, 1, 2, 0, 1, 2, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        clearStack();
        MgPotionMixing* puzzle = start(c.variant);
        for (size_t i = 0; i < c.pours.size(); ++i) {
            EXPECT_FALSE(puzzle->isWon()) << "before pour " << i;
            pour(puzzle, c.pours[i]);
        }
        EXPECT_TRUE(puzzle->isWon());
        EXPECT_EQ(rgba(puzzle->getFlaskColor()), rgba(puzzle->getTargetColor()));
    }
}

TEST_F(PotionBench, OverpouringIsUndoneOnlyByRestart) {
    MgPotionMixing* puzzle = start(0);
    EXPECT_NE(puzzle->getMessage(), "") << "help has instructions though no tutorial opened the bench";
    // Five measures fill red to 255 and the sixth press is refused. That leaves 5,4,2, which no
    // later pour can lower.
    pour(puzzle, 0, 6);
    EXPECT_EQ(puzzle->getMix().red, 255) << "the sixth press pours nothing";
    pour(puzzle, 1, 4);
    pour(puzzle, 2, 2);
    EXPECT_FALSE(puzzle->isWon());
    // Restart empties the flask back to white on the same screen, after which the exact recipe
    // wins.
    clickCentre(puzzle->getRestartButton()->getRect());
    step(30);
    EXPECT_EQ(rgba(puzzle->getFlaskColor()), (std::vector<int>{255, 255, 255, 255}));
    EXPECT_EQ(top(), puzzle) << "reset in place";
    pour(puzzle, 0, 3);
    pour(puzzle, 1, 4);
    pour(puzzle, 2, 2);
    EXPECT_TRUE(puzzle->isWon());
}

// The last bench wants the petals too: the colour alone opens the jar, the
// finished pour wins, and a restart puts the closed jar back where it stood.
TEST_F(PotionBench, ThePetalJarEndsTheLastBench) {
    // Variant 2 wants 3,4,2 like variant 0. The right colour only swaps the closed jar for a jar
    // button and locks all three bottles.
    MgPotionMixing* puzzle = start(2);
    ASSERT_NE(puzzle->getClosedJar(), nullptr);
    const Rect jarAt = puzzle->getClosedJar()->getRect();
    pour(puzzle, 0, 3);
    pour(puzzle, 1, 4);
    pour(puzzle, 2, 2);
    EXPECT_FALSE(puzzle->isWon());
    ASSERT_NE(puzzle->getJarButton(), nullptr);
    EXPECT_EQ(puzzle->getClosedJar(), nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(puzzle->getBottle(i)->isEnabled()) << i;

    step(30);
    clickCentre(puzzle->getRestartButton()->getRect());
    step(30);
    ASSERT_NE(puzzle->getClosedJar(), nullptr);
    EXPECT_EQ(puzzle->getClosedJar()->getRect().x, jarAt.x);
    EXPECT_EQ(puzzle->getClosedJar()->getRect().y, jarAt.y);
    EXPECT_EQ(puzzle->getJarButton(), nullptr);
    EXPECT_TRUE(puzzle->getBottle(0)->isEnabled());

    pour(puzzle, 0, 3);
    pour(puzzle, 1, 4);
    pour(puzzle, 2, 2);
    // Two presses on the jar start the petals, which run for kPetalsMs. The flask darkens below
    // the target red of 102, and the bench is won only once they finish, with the flask black.
    puzzle->buttonEvent(MgPotionMixing::Jar, ButtonPressed);
    puzzle->buttonEvent(MgPotionMixing::Jar, ButtonPressed);
    EXPECT_TRUE(puzzle->isPouringPetals());
    step(MgPotionMixing::kPetalsMs / 2);
    EXPECT_FALSE(puzzle->isWon());
    EXPECT_LT(puzzle->getFlaskColor().r, 102) << "the flask darkens while the petals fall";
    step(MgPotionMixing::kPetalsMs);
    EXPECT_TRUE(puzzle->isWon());
    EXPECT_EQ(rgba(puzzle->getFlaskColor()), (std::vector<int>{0, 0, 0, 255}));
}

}  // namespace
