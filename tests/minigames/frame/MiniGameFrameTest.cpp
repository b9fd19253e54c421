/*
 * Tests the shared puzzle frame through a minimal puzzle that counts clicks on one board button
 * and can be won at once. Each fixture test puts a named screen beneath, launches the puzzle over
 * it, and dismisses its tutorial. The tests then read the recording exits' log to see where, and
 * how often, the frame handed control back. They cover the skip countdown against an immediate
 * cancel, every result code, clicks and focus changes during the fade-out or after a win, the help
 * button, and how a long mouse jump is split into smaller steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/CountdownButton.h"
#include "engine/gui/GlobalGamePauseScreen.h"
#include "engine/gui/StaticImageButton.h"
#include "game/minigames/frame/MiniGameBase.h"
#include "game/minigames/frame/MotionSubdivider.h"
#include "tests/minigames/frame/PuzzleStage.h"

namespace {

// The smallest puzzle: one board button that counts the moves it takes, a
// tutorial, and a way to solve it at once.
class ProbePuzzle final : public MiniGameBase {
public:
    // Only clicks from the button with this id are counted; every other id goes to the frame so
    // its own buttons keep working.
    static constexpr int kBoardButton = 7;
    static constexpr const char* kTutorial = "Probe tutorial";

    explicit ProbePuzzle(bool replay, bool popWhenLeft = false) : MiniGameBase(replay, popWhenLeft) {}

    void buttonEvent(int id, int kind) override {
        if (id == kBoardButton) {
            // moves shows whether the frame let a board click through to the puzzle.
            if (kind == ButtonClicked) ++moves;
            return;
        }
        MiniGameBase::buttonEvent(id, kind);
    }
    // Wins without any board play, by calling the frame's win handler directly.
    void solve() { onWon(); }
    using MiniGameBase::leave;

    StaticImageButton* board = nullptr;
    int moves = 0;

protected:
    void createWidgets() override {
        // The frame's own widgets are created first, then the board button is added.
        MiniGameBase::createWidgets();
        ResourceManager* global = GameApp::instance()->getResourceManager();
        board = new StaticImageButton(global->getTexture("GTEX_BTN_OVER"), global->getTexture("GTEX_BTN_OVER"), this,
                                      global->getTexture("GTEX_BTN"), kBoardButton);
        board->setRectangularHit(true);
        board->setPosition(400, 400);
        addWidget(board);
    }
    // The tutorial shown here is the message that start dismisses and that help shows again.
    void onEntered() override { showMessage(kTutorial); }
    // Restart builds the fresh puzzle from this; it keeps the replay and pop-on-leave settings.
    MiniGameBase* createFresh() const override { return new ProbePuzzle(replayMode, popOnLeave); }
};

class MiniGameFrame : public PuzzleStage {
protected:
    // A screen beneath, as the scene or the story screen the puzzle came from.
    ProbePuzzle* start(bool replay, bool popWhenLeft = false) {
        app->launchState(new DestinationScreen("BENEATH"));
        auto* puzzle = new ProbePuzzle(replay, popWhenLeft);
        app->launchState(puzzle);
        // A failed dismissal is recorded but the puzzle is still returned so the test can go on.
        if (!dismissMessage()) ADD_FAILURE() << "no tutorial to dismiss";
        return puzzle;
    }
    int probesOnStack() const {
        int n = 0;
        // Counts probes anywhere on the stack, so a puzzle left under another screen still counts.
        for (GameState* s : app->getStates()) n += dynamic_cast<ProbePuzzle*>(s) != nullptr;
        return n;
    }
    ProbePuzzle* probe() const { return dynamic_cast<ProbePuzzle*>(top()); }
};

TEST(MotionSubdivision, LongJumpsArriveInStepsThatEndOnTheRealPosition) {
    struct Case {
        int dx, dy;
        std::vector<int> stepsX, stepsY;
    };
    // Each case lists the expected dx and dy of every event; each list sums to the jump, e.g. 21 +
    // 21 + 21 + 2 = 65 and 20 + 20 + 0 = 40. A jump of 19 arrives as one event.
    const Case cases[] = {
        {65, 0, {21, 21, 21, 2}, {0, 0, 0, 0}},
        {19, 0, {19}, {0}},
        {-65, 0, {-21, -21, -21, -2}, {0, 0, 0, 0}},
        {0, 40, {0, 0, 0}, {20, 20, 0}},
        {50, -50, {16, 16, 16, 2}, {-16, -16, -16, -2}},
    };
    for (const Case& c : cases) {
        MouseEvent motion;
        motion.type = MouseEvent::Moved;
        motion.x = 500;
        motion.y = 300;
        motion.dx = c.dx;
        motion.dy = c.dy;
        motion.button = 3;
        motion.buttons = MouseEvent::Left;
        std::vector<int> xs, ys;
        // x and y start at the point before the jump, so adding each event's motion must reach its
        // own position and, at the end, 500 and 300.
        int x = 500 - c.dx, y = 300 - c.dy;
        MotionSubdivider::subdivide(motion, [&](MouseEvent& e) {
            xs.push_back(e.dx);
            ys.push_back(e.dy);
            x += e.dx;
            y += e.dy;
            EXPECT_EQ(e.x, x) << "each event's position follows its own motion";
            EXPECT_EQ(e.y, y);
            EXPECT_EQ(e.buttons, uint32_t(MouseEvent::Left)) << "a drag stays a drag";
            // Only when the jump is split must the events carry button 0; a single event is not
            // checked.
            if (c.stepsX.size() > 1) {
                EXPECT_EQ(e.button, 0);
            }
        });
        EXPECT_EQ(xs, c.stepsX) << c.dx << "," << c.dy;
        EXPECT_EQ(ys, c.stepsY) << c.dx << "," << c.dy;
        EXPECT_EQ(x, 500);
        EXPECT_EQ(y, 300);
    }
}

TEST_F(MiniGameFrame, SkipWaitsOutItsCountdownWhileCancelWorksAtOnce) {
    ProbePuzzle* story = start(false);
    ASSERT_NE(story->getSkipButton(), nullptr);
    EXPECT_EQ(story->getCancelButton(), nullptr);
    CountdownButton* skip = story->getSkipButton();
    // The skip button's right edge sits at 1018 and its top at 6.
    EXPECT_EQ(skip->getRect().x + skip->getRect().w, 1018);
    EXPECT_EQ(skip->getRect().y, 6);
    struct Moment {
        int atMs;
        bool enabled;
        std::string count;
    };
    // Counted from the dismissed tutorial; the countdown also ran during the 500 ms fade-in.
    const Moment moments[] = {{0, false, "41"}, {20000, false, "21"}, {40000, false, "1"}, {41100, true, "0"}};
    int elapsed = 0;
    for (const Moment& m : moments) {
        // Steps only the time since the last moment, so the moments are measured from one start.
        step(m.atMs - elapsed);
        elapsed = m.atMs;
        EXPECT_EQ(skip->isEnabled(), m.enabled) << m.atMs;
        if (!m.enabled) {
            EXPECT_EQ(skip->getCountText(), m.count) << m.atMs;
            clickCentre(skip->getRect());
            step(30);
            // A click on the disabled button must not start leaving.
            EXPECT_FALSE(story->isLeaving()) << "skip clicked at " << m.atMs;
        }
    }
    EXPECT_EQ(skip->getLabel(), "Skip");
    clickCentre(skip->getRect());
    ASSERT_TRUE(stepUntil([&] { return topName() == "story"; }, 1000));
    EXPECT_EQ(exits.log, std::vector<std::string>{"story"}) << "a skipped puzzle lets the story go on";

    ProbePuzzle* replay = start(true);
    ASSERT_NE(replay->getCancelButton(), nullptr);
    EXPECT_EQ(replay->getSkipButton(), nullptr);
    EXPECT_EQ(replay->getCancelButton()->getLabel(), "Back");
    clickCentre(replay->getCancelButton()->getRect());
    ASSERT_TRUE(stepUntil([&] { return topName() == "replay menu"; }, 1000));
}

// Every way out of a puzzle, where it leads, and that it is taken once.
TEST_F(MiniGameFrame, EachResultCodeHandsBackToItsPlaceOnce) {
    struct Case {
        const char* what;
        bool replay;
        bool popWhenLeft;
        int code;
        std::vector<std::string> made;
        std::string top;
    };
    const Case cases[] = {
        {"won or skipped in the story", false, false, MiniGameCode::Exit, {"story"}, "story"},
        {"story asked to go on", false, false, MiniGameCode::ContinueStory, {"story"}, "story"},
        {"story left", false, false, MiniGameCode::Leave, {"main menu"}, "main menu"},
        {"replay done", true, false, MiniGameCode::Exit, {"replay menu"}, "replay menu"},
        {"replay never moves the story", true, false, MiniGameCode::ContinueStory, {"replay menu"}, "replay menu"},
        {"over a scene", false, true, MiniGameCode::Exit, {}, "BENEATH"},
        {"restart", false, false, MiniGameCode::Restart, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearStack();
        exits.log.clear();
        ProbePuzzle* puzzle = start(c.replay, c.popWhenLeft);
        puzzle->leave(c.code);
        // Stepping past the fade length lets the leaving fade finish before the log is read.
        step(MiniGameBase::kFadeMs + 100);
        EXPECT_EQ(exits.log, c.made);
        if (c.code == MiniGameCode::Restart) {
            EXPECT_TRUE(stepUntil([&] { return message() != nullptr; }, 1500)) << "the tutorial again";
            EXPECT_EQ(probesOnStack(), 1);
            // Index 1 is just above the screen beneath; the fresh probe must sit there and not be
            // leaving.
            auto* fresh = dynamic_cast<ProbePuzzle*>(app->getStates().at(1));
            ASSERT_NE(fresh, nullptr);
            EXPECT_FALSE(fresh->isLeaving()) << "a fresh puzzle is dealt";
        } else {
            EXPECT_EQ(topName(), c.top);
            EXPECT_EQ(probesOnStack(), 0);
        }
    }
}

// Clicks that arrive while the puzzle fades out, even after a loss of focus
// gave its input back, neither restart it, nor open help, nor leave twice.
TEST_F(MiniGameFrame, ClicksDuringTheFadeOutNeverHandBackTwice) {
    ProbePuzzle* puzzle = start(true);
    const Rect cancel = puzzle->getCancelButton()->getRect();
    const Rect restart = puzzle->getRestartButton()->getRect();
    const Rect help = puzzle->getHelpButton()->getRect();
    // The second cancel click comes while the first leave is already under way.
    clickCentre(cancel);
    clickCentre(cancel);
    step(200);
    // Suspending and reactivating returns input to the puzzle, so the clicks below do reach it
    // while it fades.
    puzzle->suspend(*app);
    puzzle->activate(*app);
    for (const Rect& r : {cancel, cancel, restart, help}) clickCentre(r);
    clickCentre(puzzle->board->getRect());
    EXPECT_EQ(message(), nullptr);
    // None of the later clicks opened help or counted a move.
    EXPECT_EQ(puzzle->moves, 0);
    ASSERT_TRUE(stepUntil([&] { return probesOnStack() == 0; }, 1500));
    step(300);
    EXPECT_EQ(exits.log, std::vector<std::string>{"replay menu"});
    EXPECT_EQ(topName(), "replay menu");
    // The stack ends as the screen beneath plus one replay menu, so no second exit ran.
    EXPECT_EQ(app->getStates().size(), 2u) << "only the screen beneath and the menu";
}

// Help brings back the same tutorial text. After it is dismissed the board takes clicks again, and
// nothing is handed back.
TEST_F(MiniGameFrame, HelpShowsTheTutorialAgainAndPlayGoesOn) {
    ProbePuzzle* puzzle = start(false);
    clickCentre(puzzle->board->getRect());
    EXPECT_EQ(puzzle->moves, 1);
    clickCentre(puzzle->getHelpButton()->getRect());
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->getText(), ProbePuzzle::kTutorial);
    ASSERT_TRUE(dismissMessage());
    EXPECT_EQ(top(), puzzle);
    clickCentre(puzzle->board->getRect());
    EXPECT_EQ(puzzle->moves, 2);
    EXPECT_TRUE(exits.log.empty());
}

// Once won, the board never takes a move again: not behind the won message,
// not after it, and not when the window regains focus during the fade.
TEST_F(MiniGameFrame, AWonBoardTakesNoMoreMovesAndLeavesOnce) {
    ProbePuzzle* puzzle = start(false);
    puzzle->solve();
    EXPECT_TRUE(puzzle->isWon());
    clickCentre(puzzle->board->getRect());
    // The board click after winning counts no move; this frame step brings up the won message.
    step(30);
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->getText(), "Splendid work! The puzzle is solved.");
    ASSERT_TRUE(dismissMessage());
    EXPECT_EQ(top(), puzzle);
    // Dismissing the won message starts the leave while the puzzle is still on top.
    EXPECT_TRUE(puzzle->isLeaving());
    clickCentre(puzzle->board->getRect());
    puzzle->suspend(*app);
    puzzle->activate(*app);
    clickCentre(puzzle->board->getRect());
    clickCentre(puzzle->getHelpButton()->getRect());
    // No board click counted after the win, whether during the fade or after focus came back.
    EXPECT_EQ(puzzle->moves, 0);
    ASSERT_TRUE(stepUntil([&] { return topName() == "story"; }, 1500));
    EXPECT_EQ(exits.log, std::vector<std::string>{"story"});
}

// The window loses focus between the winning move and the next update, and the
// pause overlay comes and goes (or the puzzle is resumed at once): the won
// message must still come, and the puzzle leave only after it.
TEST_F(MiniGameFrame, FocusLostRightAfterTheWinningMoveStillShowsTheWonMessage) {
    // The overlay case pushes and pops the pause screen over the won puzzle; the other case
    // suspends and resumes it directly.
    for (bool overlay : {true, false}) {
        SCOPED_TRACE(overlay ? "pause overlay" : "suspended and resumed");
        // Each pass starts from an empty stack and log, so the second case cannot see the first
        // one's exit.
        clearStack();
        exits.log.clear();
        ProbePuzzle* puzzle = start(false);
        puzzle->solve();
        if (overlay) {
            app->launchState(new GlobalGamePauseScreen("FONT_MENU_LABEL_OVER", "LABEL_PAUSE"));
            step(30);
            app->popState();
        } else {
            puzzle->suspend(*app);
            puzzle->activate(*app);
        }
        ASSERT_TRUE(stepUntil([&] { return message() != nullptr; }, 1000)) << "the won message";
        EXPECT_EQ(message()->getText(), "Splendid work! The puzzle is solved.");
        // The exit must wait until the won message has been dismissed.
        EXPECT_TRUE(exits.log.empty()) << "nothing handed back yet";
        ASSERT_TRUE(dismissMessage());
        ASSERT_TRUE(stepUntil([&] { return topName() == "story"; }, 1500));
        EXPECT_EQ(exits.log, std::vector<std::string>{"story"});
    }
}

}  // namespace
