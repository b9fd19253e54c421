// The print comparison: its dealt rounds and rules, its solver on a thousand
// deals, and the screen played with clicks and drawn in a real window.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/RandomSource.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/render/GLGraphics.h"
#include "game/minigames/fingercompare/FingerCompareArt.h"
#include "game/minigames/fingercompare/FingerCompareRounds.h"
#include "game/minigames/fingercompare/FingerCompareSolver.h"
#include "game/minigames/fingercompare/MgFingerCompare.h"
#include "game/minigames/fingercompare/PrintTraits.h"
#include "game/minigames/fingercompare/RecordCard.h"
#include "tests/minigames/frame/PuzzleStage.h"

namespace {

using Rounds = FingerCompareRounds;
using Pick = FingerCompareRounds::Pick;

TEST(PrintTraits, EveryKindIsItsOwnCombination) {
    std::set<int> seen;
    for (int kind = 0; kind < PrintTraits::kKinds; ++kind) {
        const PrintTraits t = PrintTraits::ofKind(kind);
        EXPECT_EQ(t.kind(), kind);
        seen.insert(t.pattern * 100 + t.scar * 10 + t.fork);
    }
    EXPECT_EQ(seen.size(), size_t(PrintTraits::kKinds));
    EXPECT_EQ(PrintTraits::ofKind(0).differences(PrintTraits::ofKind(11)), 3);
    EXPECT_EQ(PrintTraits::ofKind(4).differences(PrintTraits::ofKind(5)), 1);
}

// What a dealt round must be, seed after seed: one card that matches, near
// misses that each differ, finer differences as the rounds go on.
TEST(FingerCompareRounds, AThousandDealsEachHaveOneMatchPerRoundAndTheSolverWinsThemAll) {
    // Counts, for each round index and summed over all thousand deals, the cards whose pattern
    // differs from the lifted print; the totals are checked after the seed loop.
    int plainMisses[Rounds::kRounds] = {};
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        // Reseeding before each deal makes the deal depend only on the seed, so a seed named in a
        // failure message can be replayed alone.
        RandomSource::seed(seed);
        Rounds rounds = Rounds::deal();
        // Collects each round's lifted print so that, once the deal is played out, a print lifted
        // twice shows up as a set smaller than kRounds.
        std::set<int> lifted;
        for (int r = 0; r < Rounds::kRounds; ++r) {
            // The round must match the loop index, so the move applied at the end of each
            // iteration has to advance exactly one round.
            ASSERT_EQ(rounds.getRound(), r);
            lifted.insert(rounds.liftedPrint());
            const PrintTraits like = PrintTraits::ofKind(rounds.liftedPrint());
            std::set<int> prints, suspects;
            int matches = 0;
            for (int c = 0; c < Rounds::kCards; ++c) {
                const Rounds::Card& card = rounds.card(c);
                prints.insert(card.print);
                suspects.insert(card.suspect);
                ASSERT_GE(card.suspect, 0);
                ASSERT_LT(card.suspect, FingerCompareArt::kSuspects);
                // A freshly dealt round starts with no card struck off.
                ASSERT_FALSE(card.struckOff);
                const PrintTraits t = PrintTraits::ofKind(card.print);
                // The bool comparison adds 0 or 1, so matches counts the cards that carry the
                // lifted print.
                matches += card.print == rounds.liftedPrint();
                // A card with a different pattern must keep the lifted print's scar and fork;
                // cards with the same pattern may differ in scar or fork and are not counted here.
                if (t.pattern != like.pattern) {
                    ++plainMisses[r];
                    EXPECT_FALSE(t.scar != like.scar || t.fork != like.fork) << "a plain miss differs in its pattern only";
                }
            }
            // ASSERT stops at the first bad seed instead of repeating the failure for every later
            // round.
            ASSERT_EQ(matches, 1) << "seed " << seed << " round " << r;
            // Distinct prints and distinct suspects mean every card in a round is a different
            // combination and a different person.
            EXPECT_EQ(prints.size(), size_t(Rounds::kCards)) << "no two cards alike";
            EXPECT_EQ(suspects.size(), size_t(Rounds::kCards)) << "four different people";

            // The condition calls nextMove twice and the body a third time on an unchanged state,
            // so the loop relies on nextMove giving the same answer each time; the bound of kCards
            // moves means the solver never needs more than one move per card.
            int moves = 0;
            while (FingerCompareSolver::nextMove(rounds) != FingerCompareSolver::Move::NextRound &&
                   FingerCompareSolver::nextMove(rounds) != FingerCompareSolver::Move::None) {
                FingerCompareSolver::apply(rounds, FingerCompareSolver::nextMove(rounds));
                ASSERT_LE(++moves, Rounds::kCards) << "seed " << seed;
            }
            // The loop may only stop once the round is settled, since a NextRound move has to
            // follow the match.
            ASSERT_TRUE(rounds.isRoundSettled());
            // After the final round the solver is expected to answer None, as checked below, so
            // applying that move here must leave the won deal as it is.
            FingerCompareSolver::apply(rounds, FingerCompareSolver::nextMove(rounds));
        }
        EXPECT_TRUE(rounds.isWon()) << "seed " << seed;
        // The solver only ever picks the matching card, so no wrong pick is recorded.
        EXPECT_EQ(rounds.getWrongPicks(), 0);
        EXPECT_EQ(FingerCompareSolver::nextMove(rounds), FingerCompareSolver::Move::None);
        EXPECT_EQ(lifted.size(), size_t(Rounds::kRounds)) << "a new print each round";
    }
    // Each total covers 1000 deals: 2000 averages two pattern-only misses per deal in round one,
    // 1000 averages one in round two, and 0 leaves only scars and forks to tell cards apart in the
    // last round.
    EXPECT_EQ(plainMisses[0], 2000) << "round one: two cards differ in their pattern";
    EXPECT_EQ(plainMisses[1], 1000);
    EXPECT_EQ(plainMisses[2], 0) << "round three: only scars and forks tell them apart";
}

// Seed 9 fixes the deal, so the same pages hold the match and the wrong card on every run.
TEST(FingerCompareRounds, WrongCardsAreStruckOffOnceAndPagingGoesRound) {
    RandomSource::seed(9);
    Rounds rounds = Rounds::deal();
    const int match = rounds.matchingCard();
    // The card just after the match, wrapping: with the match on the last page, wrong is page 0.
    const int wrong = (match + 1) % Rounds::kCards;
    // Paging wraps both ways.
    rounds.previousPage();
    // From page 0, previousPage wraps to the last page, and nextPage then brings it back to 0.
    EXPECT_EQ(rounds.getPage(), Rounds::kCards - 1);
    rounds.nextPage();
    EXPECT_EQ(rounds.getPage(), 0);
    while (rounds.getPage() != wrong) rounds.nextPage();
    // The first pick of a wrong card answers Mismatch and strikes that card off at once.
    EXPECT_EQ(rounds.pick(), Pick::Mismatch);
    EXPECT_TRUE(rounds.shownCard().struckOff);
    EXPECT_EQ(rounds.pick(), Pick::Ignored) << "a struck-off card counts once";
    EXPECT_EQ(rounds.getWrongPicks(), 1);
    // nextRound refuses and returns false while the round has no match.
    EXPECT_FALSE(rounds.nextRound()) << "the round is not settled";
    while (rounds.getPage() != match) rounds.nextPage();
    EXPECT_EQ(rounds.pick(), Pick::Match);
    // Once matched, the round is settled and takes no more picks.
    EXPECT_EQ(rounds.pick(), Pick::Ignored);
    rounds.nextPage();
    EXPECT_EQ(rounds.getPage(), match) << "a settled round no longer pages";
    // Advancing resets the page to 0 and brings in cards with none struck off.
    EXPECT_TRUE(rounds.nextRound());
    EXPECT_EQ(rounds.getRound(), 1);
    EXPECT_EQ(rounds.getPage(), 0);
    for (int c = 0; c < Rounds::kCards; ++c) EXPECT_FALSE(rounds.card(c).struckOff) << "a fresh deck";
    // Plays the remaining rounds by paging to each match; nextRound is skipped after the last pick
    // because no round follows it.
    for (int r = 1; r < Rounds::kRounds; ++r) {
        while (rounds.getPage() != rounds.matchingCard()) rounds.nextPage();
        rounds.pick();
        if (r < Rounds::kRounds - 1) rounds.nextRound();
    }
    EXPECT_TRUE(rounds.isWon());
    EXPECT_FALSE(rounds.nextRound()) << "nothing after the last round";
}

// Drives MgFingerCompare through PuzzleStage's click, step and message helpers, giving each test a
// puzzle already past its tutorial.
class FingerCompareScreen : public PuzzleStage {
protected:
    // Seeds before constructing the puzzle so its deal is fixed, expects a tutorial message to
    // dismiss, then waits up to 1000 for the puzzle to be on top and Idle.
    MgFingerCompare* start(bool replay = false, unsigned seed = 11) {
        RandomSource::seed(seed);
        auto* puzzle = new MgFingerCompare(0, false, replay);
        app->launchState(puzzle);
        if (!dismissMessage()) ADD_FAILURE() << "no tutorial";
        stepUntil([&] { return top() == puzzle && puzzle->getPhase() == ScreenBase::Idle; }, 1000);
        return puzzle;
    }
    void pressNext(MgFingerCompare* puzzle) {
        clickCentre(puzzle->getNextButton()->getRect());
        // Steps past the card's slide time plus a margin, so the next card has come to rest before
        // anything else is clicked.
        step(RecordCard::kSlideMs + 30);
    }
    void clickCard(MgFingerCompare* puzzle) {
        clickCentre(puzzle->getCard()->getRect());
        step(30);
    }
    void pageTo(MgFingerCompare* puzzle, int page) {
        // Pages forward at most kCards times, so a page that never comes up ends the loop instead
        // of hanging the test.
        for (int i = 0; i < FingerCompareRounds::kCards && puzzle->getRounds().getPage() != page; ++i) pressNext(puzzle);
    }
};

TEST_F(FingerCompareScreen, NextShowsTheNextCardAndAWrongCardIsStruckOff) {
    MgFingerCompare* puzzle = start();
    EXPECT_EQ(puzzle->getMessage(), app->getLabelManager()->getLabel("MINIGAME_TUTORIAL_1_2"));
    const FingerCompareRounds& rounds = puzzle->getRounds();
    // Before any paging, the record card shows card 0.
    EXPECT_EQ(puzzle->getCard()->getPrint(), rounds.card(0).print);
    clickCentre(puzzle->getNextButton()->getRect());
    step(30);
    // Only 30 has passed, so the new card is still partway through its slide.
    EXPECT_TRUE(puzzle->getCard()->isSliding()) << "the new card slides in";
    step(RecordCard::kSlideMs);
    // After the full slide time the page has moved to 1, and the card shows card 1's print and
    // suspect.
    EXPECT_EQ(rounds.getPage(), 1);
    EXPECT_EQ(puzzle->getCard()->getPrint(), rounds.card(1).print);
    EXPECT_EQ(puzzle->getCard()->getSuspect(), rounds.card(1).suspect);
    clickCentre(puzzle->getPreviousButton()->getRect());
    step(RecordCard::kSlideMs + 30);
    EXPECT_EQ(rounds.getPage(), 0);

    // Pages to the card just after the match, which wraps round and is never the match, then picks
    // it.
    pageTo(puzzle, (rounds.matchingCard() + 1) % FingerCompareRounds::kCards);
    clickCard(puzzle);
    EXPECT_TRUE(rounds.shownCard().struckOff);
    EXPECT_EQ(rounds.getWrongPicks(), 1);
    // A wrong pick strikes the card off but starts no settle, so the round stays at 0.
    EXPECT_FALSE(puzzle->isSettling());
    EXPECT_EQ(rounds.getRound(), 0);
}

// Replay mode, so winning is expected to exit to the replay menu.
TEST_F(FingerCompareScreen, ThreeMatchesWinAfterTheLastCardHasGlowed) {
    MgFingerCompare* puzzle = start(true);
    for (int r = 0; r < FingerCompareRounds::kRounds; ++r) {
        ASSERT_EQ(puzzle->getRounds().getRound(), r);
        pageTo(puzzle, puzzle->getRounds().matchingCard());
        clickCard(puzzle);
        // A match starts the settle, during which the matched card glows.
        EXPECT_TRUE(puzzle->isSettling()) << "round " << r;
        // While the matched card glows, paging is not taken.
        const int page = puzzle->getRounds().getPage();
        clickCentre(puzzle->getNextButton()->getRect());
        // No step follows the click, so the page is checked right after it and must be unchanged.
        EXPECT_EQ(puzzle->getRounds().getPage(), page);
        // Before the last round, waits out the settle and then the next round's card sliding in;
        // after the last match it does not wait, so the flourish can be checked.
        if (r < FingerCompareRounds::kRounds - 1) {
            step(MgFingerCompare::kSettleMs + 30);
            EXPECT_FALSE(puzzle->isSettling());
            step(RecordCard::kSlideMs);
        }
    }
    EXPECT_FALSE(puzzle->isWon()) << "the flourish comes first";
    // Win only follows kFlourishMs after the last match; the margin of 30 covers the step
    // granularity.
    step(MgFingerCompare::kFlourishMs + 30);
    EXPECT_TRUE(puzzle->isWon());
    ASSERT_TRUE(dismissMessage());
    stepUntil([&] { return !exits.log.empty(); }, 2000);
    EXPECT_EQ(exits.log, std::vector<std::string>{"replay menu"});
}

// Story mode with seed 5, after one round has been won.
TEST_F(FingerCompareScreen, RestartDealsThreeNewRoundsInPlace) {
    MgFingerCompare* puzzle = start(false, 5);
    pageTo(puzzle, puzzle->getRounds().matchingCard());
    clickCard(puzzle);
    // Settle plus slide plus a margin of 60 brings the second round fully in.
    step(MgFingerCompare::kSettleMs + RecordCard::kSlideMs + 60);
    ASSERT_EQ(puzzle->getRounds().getRound(), 1);
    clickCentre(puzzle->getRestartButton()->getRect());
    step(30);
    // Restart keeps the same puzzle on top rather than launching a new one, and returns it to
    // round 0, page 0, showing card 0.
    EXPECT_EQ(top(), puzzle);
    EXPECT_EQ(puzzle->getRounds().getRound(), 0);
    EXPECT_EQ(puzzle->getRounds().getPage(), 0);
    EXPECT_EQ(puzzle->getCard()->getPrint(), puzzle->getRounds().card(0).print);
}

TEST_F(FingerCompareScreen, TheLiftedPrintAndTheCardAreDrawn) {
    MgFingerCompare* puzzle = start();
    GLGraphics g;
    // Sets up a 1024 by 768 GL target so the state stack can be drawn into the test window.
    g.initialise(1024, 768, 1000);
    g.clear();
    for (GameState* s : app->getStates()) s->draw(g);
    // glFinish blocks until GL has finished drawing, so readPixel sees the finished frame.
    glFinish();
    // Both prints show dark ridges on pale ground: many dark and many pale pixels.
    auto ridges = [&](int x0, int y0) {
        int dark = 0, pale = 0;
        for (int y = y0 + 60; y < y0 + 150; y += 2)
            for (int x = x0 + 40; x < x0 + 130; x += 2) {
                const Color c = window->readPixel(x, y);
                (c.r + c.g + c.b < 330 ? dark : pale) += 1;
            }
        // Returning the smaller count means a solid dark or solid pale square scores low; only a
        // mix of ridges and ground passes 300.
        return std::min(dark, pale);
    };
    EXPECT_GT(ridges(MgFingerCompare::kLiftedX, MgFingerCompare::kLiftedY), 300) << "the lifted print";
    // The card's print is found at the card's position plus the print's offset within the card
    // art.
    EXPECT_GT(ridges(MgFingerCompare::kCardX + FingerCompareArt::kCardPrintX,
                     MgFingerCompare::kCardY + FingerCompareArt::kCardPrintY),
              300)
        << "the print on the card";
    const Color card = window->readPixel(MgFingerCompare::kCardX + 30, MgFingerCompare::kCardY + 300);
    // A point low on the card must be bright, with an r+g+b sum over 500.
    EXPECT_GT(card.r + card.g + card.b, 500) << "the record card's paper";
    (void)puzzle;
}

}  // namespace
