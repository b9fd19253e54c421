// The likeness screen over the generated content: its tutorial, the drawers and
// the tray driven through the buttons, the verdict of a comparison, the stamp
// before the won message, restart, and description files that are missing,
// damaged or name pictures that are not there.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/app/MouseEvent.h"
#include "engine/gui/WidgetListeners.h"
#include "game/minigames/dressthedoll/DollItemSlot.h"
#include "game/minigames/dressthedoll/DollSolver.h"
#include "game/minigames/dressthedoll/MgDressTheDoll.h"
#include "tests/minigames/frame/PuzzleStage.h"
#include "tests/support/TempDir.h"

namespace {

// Relative to the working directory; the damaged-file test also reads it as raw text.
const char* const kFirstLikeness = "content/config/minigames/dolldressing/1_4.xml";

class LikenessStage : public PuzzleStage {
protected:
    // Launches without dismissing the tutorial, for tests that look at it.
    MgDressTheDoll* start(const std::string& file, bool replay = true) {
        auto* puzzle = new MgDressTheDoll(file, false, replay);
        app->launchState(puzzle);
        return puzzle;
    }
    MgDressTheDoll* startPlaying() {
        MgDressTheDoll* puzzle = start(kFirstLikeness);
        if (!dismissMessage()) ADD_FAILURE() << "no tutorial";
        stepUntil([&] { return puzzle->getPhase() == ScreenBase::Idle && top() == puzzle; }, 1000);
        return puzzle;
    }
    // Calls the button handler directly, skipping mouse hit testing.
    void press(MgDressTheDoll* puzzle, int id) { puzzle->buttonEvent(id, ButtonPressed); }
    // Makes the solver's move through the puzzle's own buttons.
    void play(MgDressTheDoll* puzzle, const DollMove& move) {
        if (move.kind == DollMove::OpenCategory) press(puzzle, MgDressTheDoll::kTabIdBase + move.category);
        if (move.kind == DollMove::Wear) press(puzzle, puzzle->slotShowing(move.item)->getId());
        if (move.kind == DollMove::Compare) press(puzzle, MgDressTheDoll::kCompareId);
    }
    // Clicks all over the puzzle, then leaves it with its cancel button.
    void playBlindly(MgDressTheDoll* puzzle) {
        // Gives a load or message time to appear before clicking.
        step(1500);
        if (dynamic_cast<MiniGameMessageScreen*>(top())) dismissMessage();
        // A grid of clicks 70 pixels apart across and 60 down.
        for (int y = 10; y < 768; y += 60)
            for (int x = 10; x < 1024; x += 70) {
                // Restart and Cancel are tried by the tests of their own.
                if (puzzle->getRestartButton()->contains(x, y) || puzzle->getCancelButton()->contains(x, y)) continue;
                click(x, y);
                step(30);
                // Help opens its message over the puzzle: answered, and on.
                if (message()) dismissMessage();
                // Stops once anything else covers the puzzle or it has gone.
                if (top() != puzzle) return;
            }
        clickCentre(puzzle->getCancelButton()->getRect());
        step(1000);
    }
    // Each test gets its own scratch folder for the files it writes.
    TempDir scratch{"cv-likeness-files"};
};

TEST_F(LikenessStage, TheTutorialStatesTheGoalAndTheCardHoldsTheWitnessesWords) {
    MgDressTheDoll* puzzle = start(kFirstLikeness);
    ASSERT_TRUE(puzzle->isLoaded()) << puzzle->getProblem();
    ASSERT_TRUE(stepUntil([&] { return message() != nullptr; }, 2000));
    EXPECT_NE(puzzle->getMessage().find("witness"), std::string::npos) << puzzle->getMessage();
    ASSERT_TRUE(dismissMessage());
    EXPECT_EQ(top(), puzzle);
    // The open drawer's tray shows its four pieces, the worn one named below.
    const DollOutfit& outfit = *puzzle->getOutfit();
    int shown = 0;
    // Six slots are checked, and only four should show.
    for (int i = 0; i < 6; ++i) shown += puzzle->getSlot(i)->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(puzzle->getCaption(), app->getLabelManager()->getLabel(
                                        puzzle->getDescription().categories[0].items[size_t(outfit.wornItem(0))].label));
}

TEST_F(LikenessStage, AWrongComparisonGivesAVerdictAndTheRightOneStampsBeforeTheWonMessage) {
    MgDressTheDoll* puzzle = startPlaying();
    const DollOutfit& outfit = *puzzle->getOutfit();
    // Compare right after the deal, which should not be on the answer.
    press(puzzle, MgDressTheDoll::kCompareId);
    EXPECT_FALSE(outfit.isWon());
    EXPECT_FALSE(puzzle->getFeedback().empty());
    EXPECT_EQ(top(), puzzle) << "a wrong likeness is no message, only a verdict on the board";

    // Drawers and tray through the buttons, as the solver would.
    for (int moves = 0; moves < 20 && !outfit.isWon(); ++moves) play(puzzle, DollSolver::nextMove(outfit));
    ASSERT_TRUE(outfit.isWon());
    EXPECT_TRUE(puzzle->isFlourishing());
    EXPECT_TRUE(puzzle->getFeedback().empty());
    // The stamp comes down first; the board takes nothing meanwhile.
    const int worn = outfit.wornItem(0);
    // A tab and a slot pressed during the flourish must not change what is worn.
    press(puzzle, MgDressTheDoll::kTabIdBase);
    press(puzzle, puzzle->getSlot(0)->getId());
    EXPECT_EQ(outfit.wornItem(0), worn);
    step(MgDressTheDoll::kFlourishMs / 2);
    EXPECT_EQ(top(), puzzle);
    EXPECT_FALSE(puzzle->isWon());
    // The message must come within the other half of the flourish.
    ASSERT_TRUE(stepUntil([&] { return message() != nullptr; }, MgDressTheDoll::kFlourishMs));
    EXPECT_TRUE(puzzle->isWon());
    ASSERT_TRUE(dismissMessage());
    ASSERT_TRUE(stepUntil([&] { return topName() == "replay menu"; }, 2000));
    EXPECT_EQ(exits.log, (std::vector<std::string>{"replay menu"}));
}

TEST_F(LikenessStage, RestartDealsTheSameLikenessAgain) {
    MgDressTheDoll* puzzle = startPlaying();
    clickCentre(puzzle->getRestartButton()->getRect());
    // Unlike the deflector, restart here puts a new state on top.
    ASSERT_TRUE(stepUntil([&] { return top() != puzzle; }, 2000));
    auto* fresh = dynamic_cast<MgDressTheDoll*>(top());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getDescriptionFile(), kFirstLikeness);
    EXPECT_TRUE(fresh->isReplayMode());
    EXPECT_TRUE(fresh->isLoaded());
    // Restart logs no exit.
    EXPECT_TRUE(exits.log.empty());
}

TEST_F(LikenessStage, DamagedOrMissingDescriptionsNeverCrashAndCanBeLeft) {
    std::ifstream in(kFirstLikeness, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(whole.empty());
    std::string elsewhere = whole;
    // Replaces the 12 characters of the folder name everywhere so the pictures point elsewhere;
    // the new name does not contain the old one, so the loop ends.
    for (size_t at; (at = elsewhere.find("1_4_likeness")) != std::string::npos;)
        elsewhere.replace(at, 12, "no_such_folder");
    const std::vector<std::pair<std::string, std::string>> files = {
        {"empty.xml", ""},
        {"half.xml", whole.substr(0, whole.size() / 2)},
        {"pictures-missing.xml", elsewhere},
        {"hostile.xml", "<DressTheDolls witnessLabel='%s%n%s'><Background path='/dev/zero'/>"
                        "<Category id='a' x='-2147483648' y='2147483647'>"
                        "<Item id='b' path='content/../../../../dev/zero'/>"
                        "<Item id='c' path='content/config/config.xml'/></Category>"
                        "<Winning><Condition category='a' item='c'/></Winning></DressTheDolls>"},
    };
    for (const auto& [name, bytes] : files) std::ofstream(scratch.at(name), std::ios::binary) << bytes;
    struct Case {
        std::string file;
        bool loads;
    };
    const Case cases[] = {
        {scratch.at("missing.xml"), false},
        {scratch.at("empty.xml"), false},
        {scratch.at("half.xml"), false},
        {scratch.at("pictures-missing.xml"), true},
        {scratch.at("hostile.xml"), true},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        exits.log.clear();
        MgDressTheDoll* puzzle = start(c.file);
        EXPECT_EQ(puzzle->isLoaded(), c.loads) << puzzle->getProblem();
        playBlindly(puzzle);
        // Loaded or not, every case must leave through Cancel to the replay menu.
        EXPECT_EQ(exits.log, (std::vector<std::string>{"replay menu"})) << "left by Cancel";
        clearStack();
    }
}

}  // namespace
