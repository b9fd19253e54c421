/*
 * Checks the memory puzzle at two levels: MemoryDeal's shuffle and card layout on their own, then
 * a live MgMemory screen driven through PuzzleStage with centre clicks and a clock that moves only
 * when stepped. The fixture seeds the random source, launches variant 2 and dismisses its tutorial
 * message, so each test starts on a face-down table of twenty cards. Tests click cards, step by
 * kTurnMs or the flip-back delay, and read card states (FaceDown, FaceUp, Vanishing, Gone), the
 * two selected indices and the matched-pair count. Leaving the puzzle is seen through the
 * RecordingExits log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/RandomSource.h"
#include "engine/gui/StaticImageButton.h"
#include "game/minigames/memory/MemoryDeal.h"
#include "game/minigames/memory/MgMemory.h"
#include "game/minigames/memory/MgMemoryItem.h"
#include "tests/minigames/frame/PuzzleStage.h"

namespace {

// Long enough for a card to finish turning (300 ms and the sequence's steps).
constexpr int kTurnMs = 400;

TEST(MemoryDeal, EveryPictureLiesOnExactlyTwoCardsInEveryDeal) {
    // Each seed is set before its deal, so a failure names a deal that can be replayed; every
    // picture index from 0 to kPairs - 1 must appear exactly twice.
    for (unsigned seed : {1u, 2u, 77u, 12345u}) {
        RandomSource::seed(seed);
        const auto values = MemoryDeal::shuffledValues();
        for (int picture = 0; picture < MemoryDeal::kPairs; ++picture)
            EXPECT_EQ(std::count(values.begin(), values.end(), picture), 2) << "seed " << seed;
    }
    // After one seed the source moves on, so two deals in a row must differ.
    RandomSource::seed(5);
    const auto first = MemoryDeal::shuffledValues();
    EXPECT_NE(first, MemoryDeal::shuffledValues()) << "a new deal is a new layout";
}

TEST(MemoryDeal, CardsLieInFourRowsOfFive) {
    struct Case {
        int index;
        Rect at;
    };
    // Index 0 sits at (123, 84) and index 4, the last of the first row, at 751, so columns are
    // (751 - 123) / 4 = 157 apart; index 5 opens row two 150 lower, and index 19 ends row four at
    // y = 84 + 3 * 150 = 534.
    const Case cases[] = {{0, {123, 84, 150, 150}}, {4, {751, 84, 150, 150}}, {5, {123, 234, 150, 150}},
                          {19, {751, 534, 150, 150}}};
    for (const Case& c : cases) {
        const Rect r = MemoryDeal::cardRect(c.index);
        EXPECT_EQ(std::vector<int>({r.x, r.y, r.w, r.h}), std::vector<int>({c.at.x, c.at.y, c.at.w, c.at.h}))
            << c.index;
    }
}

class MemoryPuzzle : public PuzzleStage {
protected:
    void SetUp() override {
        PuzzleStage::SetUp();
        // Seeding before the puzzle is built fixes the deal the tests play on.
        RandomSource::seed(42);
        memory = new MgMemory(2, false, false);
        app->launchState(memory);
        ASSERT_TRUE(dismissMessage());
        // Only with the tutorial gone does the puzzle itself take the clicks.
        ASSERT_EQ(top(), memory);
    }
    // at() throws on an index outside the table instead of reading past it.
    MgMemoryItem* card(int index) const { return memory->getCards().at(size_t(index)); }
    void clickCard(int index) { clickCentre(card(index)->getRect()); }
    // A card that does not pair with `index`.
    int strangerOf(int index) const {
        // Returns the first card that is neither `index` nor its partner; -1 only when no such
        // card exists.
        for (int i = 0; i < MemoryDeal::kCards; ++i)
            if (i != index && i != memory->pairedCard(index)) return i;
        return -1;
    }
    // The lowest card of each pair still on the table.
    std::vector<int> openPairs() const {
        std::vector<int> firsts;
        // A card counts only while face down and paired with a higher index, so each open pair is
        // listed once; on a fresh table that gives ten entries.
        for (int i = 0; i < MemoryDeal::kCards; ++i)
            if (card(i)->getState() == MgMemoryItem::FaceDown && memory->pairedCard(i) > i) firsts.push_back(i);
        return firsts;
    }
    void matchPair(int index) {
        clickCard(index);
        clickCard(memory->pairedCard(index));
        // Both cards are clicked within one frame, then a full turn lets the match register.
        step(kTurnMs);
    }

    MgMemory* memory = nullptr;
};

TEST_F(MemoryPuzzle, TheTutorialOfEachVariantIsItsOwn) {
    EXPECT_EQ(memory->getMessage(), "Turn the cards over two at a time and find the matching pairs. A matched pair is "
                                    "cleared from the table.");
    // Variants 0 to 3 map to their own label keys; variant 3 has none.
    const std::vector<std::string> labels = {MgMemory::tutorialLabel(0), MgMemory::tutorialLabel(1),
                                             MgMemory::tutorialLabel(2), MgMemory::tutorialLabel(3)};
    EXPECT_EQ(labels, (std::vector<std::string>{"MINIGAME_TUTORIAL_2_3", "MINIGAME_TUTORIAL_5_2",
                                                "MINIGAME_TUTORIAL_1_1", ""}));
}

// Scripts of clicks on a fresh table and what the cards and the selection
// show afterwards.
TEST_F(MemoryPuzzle, TurningCardsFollowsTheRulesOfAnAttempt) {
    // c starts at 0 and climbs past a, b and a's partner, so it is an uninvolved card.
    const int a = 0;
    const int pairOfA = memory->pairedCard(a);
    const int b = strangerOf(a);
    int c = 0;
    while (c == a || c == b || c == pairOfA) ++c;

    // A face-up first card clicked again stays the only one.
    clickCard(a);
    step(kTurnMs);
    EXPECT_EQ(card(a)->getState(), MgMemoryItem::FaceUp);
    // Clicking the face-up first card again must not make it the second choice.
    clickCard(a);
    step(30);
    EXPECT_EQ(memory->getSecondIndex(), -1);
    EXPECT_TRUE(card(b)->isEnabled()) << "with one card up the others can still be turned";

    // A third card clicked while two are up does nothing.
    clickCard(b);
    step(kTurnMs);
    EXPECT_EQ(card(b)->getState(), MgMemoryItem::FaceUp);
    // With two cards up, a third is disabled and left face down, and the selection keeps a and b.
    clickCard(c);
    step(30);
    EXPECT_EQ(card(c)->getState(), MgMemoryItem::FaceDown);
    EXPECT_FALSE(card(c)->isEnabled());
    EXPECT_FALSE(memory->requestFlip(c)) << "the puzzle refuses it too";
    EXPECT_EQ(memory->getFirstIndex(), a);
    EXPECT_EQ(memory->getSecondIndex(), b);

    // The mismatch turns back after its pause, and the table is open again.
    step(MgMemory::kFlipBackDelayMs - 100);
    EXPECT_EQ(card(a)->getState(), MgMemoryItem::FaceUp) << "still shown during the pause";
    step(100 + kTurnMs);
    for (int i : {a, b}) EXPECT_EQ(card(i)->getState(), MgMemoryItem::FaceDown) << i;
    EXPECT_EQ(memory->getFirstIndex(), -1);
    EXPECT_EQ(memory->getSecondIndex(), -1);
    EXPECT_TRUE(card(c)->isEnabled());
    EXPECT_EQ(memory->getMatchedPairs(), 0);
}

// Both cards of a pair clicked within one frame finish turning in the same
// update; whichever reports first, the pair is found.
TEST_F(MemoryPuzzle, AMatchFadesAwayWhateverOrderItsCardsFinishIn) {
    const std::vector<int> pairs = openPairs();
    // The second pair is clicked partner first, so the higher index is first card.
    const int clickedOrders[2][2] = {{pairs[0], memory->pairedCard(pairs[0])},
                                     {memory->pairedCard(pairs[1]), pairs[1]}};
    int found = 0;
    for (const auto& order : clickedOrders) {
        clickCard(order[0]);
        clickCard(order[1]);
        step(kTurnMs);
        ++found;
        EXPECT_EQ(memory->getMatchedPairs(), found);
        // Right after the match the other cards are already enabled.
        EXPECT_TRUE(card(pairs[2])->isEnabled()) << "the next attempt may start during the fade";
        // 100 ms into the fade both cards are Vanishing and partly transparent; 200 ms more and
        // they are Gone.
        step(100);
        for (int i : order) {
            EXPECT_EQ(card(i)->getState(), MgMemoryItem::Vanishing) << i;
            EXPECT_LT(card(i)->getAlpha(), 255) << i;
        }
        step(200);
        for (int i : order) EXPECT_EQ(card(i)->getState(), MgMemoryItem::Gone) << i;
        clickCard(order[0]);
        EXPECT_EQ(memory->getFirstIndex(), -1) << "a gone card cannot be turned";
    }
}

TEST_F(MemoryPuzzle, TheTenthPairWinsOnceAndTheWonMessageLeadsOn) {
    std::vector<int> pairs = openPairs();
    ASSERT_EQ(pairs.size(), 10u);
    // Nine pairs matched by matchPair leave the last pair for a timed check.
    for (size_t i = 0; i + 1 < pairs.size(); ++i) matchPair(pairs[i]);
    EXPECT_EQ(memory->getMatchedPairs(), 9);
    EXPECT_FALSE(memory->isWon());
    const int last = pairs.back();
    clickCard(last);
    clickCard(memory->pairedCard(last));
    // 200 ms in, the second card is still turning, so the win waits; the rest of kTurnMs completes
    // it.
    step(200);
    EXPECT_FALSE(memory->isWon()) << "not before the second card is up";
    step(kTurnMs - 200);
    EXPECT_TRUE(memory->isWon());
    EXPECT_EQ(memory->getMatchedPairs(), 10);
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->getText(), "Splendid work! The puzzle is solved.");
    ASSERT_TRUE(dismissMessage());
    ASSERT_TRUE(stepUntil([&] { return topName() == "story"; }, 1500));
    // Exactly one "story" entry shows the win leads on once.
    EXPECT_EQ(exits.log, std::vector<std::string>{"story"});
}

TEST_F(MemoryPuzzle, RestartDealsANewTableAndShowsTheTutorialAgain) {
    const std::string tutorial = memory->getMessage();
    std::vector<int> before;
    for (const MgMemoryItem* c : memory->getCards()) before.push_back(c->getValue());
    clickCard(0);
    step(kTurnMs);
    clickCentre(memory->getRestartButton()->getRect());
    // Restart goes through the tutorial message again, with the same text as at launch.
    ASSERT_TRUE(stepUntil([&] { return message() != nullptr; }, 2000));
    EXPECT_EQ(message()->getText(), tutorial);
    ASSERT_TRUE(dismissMessage());
    // The restart puts a new MgMemory on top, checked for face-down cards, a new deal, variant 2
    // and no exit taken.
    auto* fresh = dynamic_cast<MgMemory*>(top());
    ASSERT_NE(fresh, nullptr);
    std::vector<int> after;
    for (const MgMemoryItem* c : fresh->getCards()) {
        after.push_back(c->getValue());
        EXPECT_EQ(c->getState(), MgMemoryItem::FaceDown);
    }
    EXPECT_NE(before, after);
    EXPECT_EQ(fresh->getVariant(), 2);
    EXPECT_TRUE(exits.log.empty()) << "a restart is not a way out";
}

}  // namespace
