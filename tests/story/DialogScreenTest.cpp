/*
 * Drives a DialogScreen through the test application's frame loop and checks its darkening
 * overlay, its continue button and its finish listener. Each test launches the screen, steps
 * frames with `frame`, presses buttons through `buttonEvent`, and waits until the state stack
 * empties, so the listener's tag and the number of screens left show how the screen ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/gui/StaticImageButton.h"
#include "engine/gui/WidgetListeners.h"
#include "game/story/Dialog.h"
#include "game/story/DialogScreen.h"
#include "tests/story/StoryTestSupport.h"
#include "tests/support/TestApp.h"

namespace {

// One frame of the main loop for the screens on the stack.
void frame(TestApp& app, int ms) {
    app.advance(uint32_t(ms));
    // The states are copied into a local vector before updating, so a screen that leaves the stack
    // during its own update does not disturb the loop.
    const std::vector<GameState*> states = app.getStates();
    for (GameState* s : states)
        if (s->isActive()) s->update(ms);
    app.endFrame();
}

TEST(DialogScreenOverlay, DarkensTheSceneThenClearsItAndOnlyRemovesItself) {
    TestApp app;
    StoryFiles files;
    auto* screen = new DialogScreen(files.dialog("<Talk character=\"0\" textLabel=\"L1\" continue=\"click\"/>"), true);
    std::vector<int> told;
    screen->setFinishListener([&told](int value) { told.push_back(value); }, 42);
    app.launchState(screen);
    ASSERT_NE(screen->getDialog(), nullptr);
    EXPECT_FALSE(screen->getDialog()->isPaused());
    EXPECT_FALSE(screen->getContinueButton()->isVisible()) << "nothing to continue before the first step";

    int peak = 0;
    for (int t = 0; t < 700; t += 20) {
        frame(app, 20);
        // Tracking the largest alpha seen over 35 frames of 20 ms shows that the overlay never
        // rises past its target on the way in.
        peak = std::max(peak, screen->getOverlayAlpha());
    }
    EXPECT_EQ(screen->getOverlayAlpha(), DialogScreen::kOverlayAlpha);
    EXPECT_EQ(peak, DialogScreen::kOverlayAlpha);
    ASSERT_TRUE(screen->getDialog()->isWaitingForClick());
    EXPECT_TRUE(screen->getContinueButton()->isVisible());
    EXPECT_TRUE(screen->getContinueButton()->isEnabled());

    // Events other than a click do not continue.
    screen->buttonEvent(DialogScreen::ContinueButton, ButtonEntered);
    frame(app, 20);
    EXPECT_TRUE(screen->getDialog()->isWaitingForClick());
    screen->buttonEvent(DialogScreen::ContinueButton, ButtonClicked);
    EXPECT_FALSE(screen->getContinueButton()->isVisible());
    frame(app, 20);
    EXPECT_TRUE(screen->getDialog()->isFinished());

    // The darkening goes over 500 ms before the screen starts to leave.
    frame(app, 250);
    EXPECT_GT(screen->getOverlayAlpha(), 0);
    EXPECT_LT(screen->getOverlayAlpha(), DialogScreen::kOverlayAlpha);
    EXPECT_EQ(app.getStates().size(), 1u);
    // Stops as soon as the stack empties, after at most 75 frames.
    for (int t = 0; t < 1500 && !app.getStates().empty(); t += 20) frame(app, 20);
    EXPECT_TRUE(app.getStates().empty()) << "an overlay dialog must not start the next story step";
    EXPECT_EQ(told, std::vector<int>{42});
}

TEST(DialogScreenOverlay, AFinishRequestWhileLeavingIsIgnored) {
    TestApp app;
    StoryFiles files;
    auto* screen = new DialogScreen(files.dialog(""), false);
    int told = 0;
    screen->setFinishListener([&told](int) { ++told; }, 0);
    app.launchState(screen);
    frame(app, 20);
    ASSERT_TRUE(screen->getDialog()->isFinished());
    screen->buttonEvent(DialogScreen::FinishButton, ButtonClicked);
    // The finish click arrives after the dialog has already ended, and the listener still fires
    // exactly once.
    for (int t = 0; t < 1500 && !app.getStates().empty(); t += 20) frame(app, 20);
    EXPECT_TRUE(app.getStates().empty());
    EXPECT_EQ(told, 1);
}

}  // namespace
