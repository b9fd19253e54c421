/*
 * Opens an OkDialogScreen with full, partial and no animation files and checks three things: its
 * text waits for the opening animation, the text stays until OK is clicked, and the screen then
 * closes and leaves the stack. `animation` generates the animation files so that no picture is
 * needed, and `frames` runs the stack in 20 ms frames as the main loop would.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/AnimationPlayer.h"
#include "engine/gui/WidgetListeners.h"
#include "game/story/OkDialogScreen.h"
#include "tests/story/StoryTestSupport.h"
#include "tests/support/TestApp.h"

namespace {

// An animation of one invisible sprite, so no picture is needed.
std::string animation(const StoryFiles& files, const std::string& name, int length, bool loop) {
    const std::string key = "TypeInterpolator=\"0\" Type=\"0\" x=\"0\" y=\"0\" z=\"0\" ScaleX=\"100\" ScaleY=\"100\" "
                            "Angle=\"0\" Red=\"255\" Green=\"255\" Blue=\"255\" Alpha=\"255\"";
    // The scene's length and loop flag come from the arguments, and its single key frame at time 0
    // keeps the sprite still.
    return files.write(name, "<Scene name=\"" + name + "\" loop=\"" + (loop ? "1" : "0") + "\" length=\"" +
                                 std::to_string(length) +
                                 "\"><Screen Width=\"10\" Height=\"10\"/><Object file=\"\" type=\"1\">"
                                 "<KeyFrame TimeStamp=\"0\" " + key + "/></Object></Scene>");
}

void frames(TestApp& app, int ms) {
    // Runs whole 20 ms frames: a request of 400 ms runs 20 of them, and a request that is not a
    // multiple of 20 is rounded up.
    for (int t = 0; t < ms; t += 20) {
        app.advance(20);
        const std::vector<GameState*> states = app.getStates();
        for (GameState* s : states)
            if (s->isActive()) s->update(20);
        app.endFrame();
    }
}

TEST(OkDialogScreen, OpensShowsItsTextUntilOkThenClosesAndRemovesItself) {
    struct Case {
        const char* what;
        bool withAnimations;
        bool withIdle;
    };
    const Case cases[] = {{"appear, idle, disappear", true, true},
                          {"no idle", true, false},
                          {"no animation files at all", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp app;
        StoryFiles files;
        OkDialogDescription description;
        description.text = "The puzzle is solved.";
        description.textRect = Rect(300, 300, 400, 100);
        description.buttonRect = Rect(450, 420, 120, 40);
        // Cases without animations pass a path to a file that does not exist for appear and
        // disappear, and an empty path for idle.
        const std::string missing = files.folder().at("missing.xml");
        description.appearAnimation = c.withAnimations ? animation(files, "Appear.xml", 200, false) : missing;
        description.idleAnimation = c.withIdle ? animation(files, "Idle.xml", 300, true) : "";
        description.disappearAnimation = c.withAnimations ? animation(files, "Disappear.xml", 200, false) : missing;
        auto* screen = new OkDialogScreen(description);
        app.launchState(screen);

        if (c.withAnimations) {
            EXPECT_FALSE(screen->isShowingText()) << "the text waits for the window to open";
            // 400 ms covers the 200 ms appear animation.
            frames(app, 400);
        }
        ASSERT_TRUE(screen->isShowingText());
        // The idle animation plays only when the case gives one.
        EXPECT_EQ(screen->getPlayer().isPlaying(AnimatedScreen::IdleAnimation), c.withIdle);
        frames(app, 1000);
        EXPECT_EQ(app.getStates().size(), 1u) << "the message stays until OK";

        screen->buttonEvent(OkDialogScreen::OkButton, ButtonEntered);
        // Only a click starts closing; hovering does not.
        EXPECT_FALSE(screen->isClosing());
        screen->buttonEvent(OkDialogScreen::OkButton, ButtonClicked);
        EXPECT_TRUE(screen->isClosing());
        EXPECT_FALSE(screen->isShowingText());
        // A second click while closing must not disturb the close; 600 ms later, past the 200 ms
        // disappear animation, the stack is empty.
        screen->buttonEvent(OkDialogScreen::OkButton, ButtonClicked);
        frames(app, 600);
        EXPECT_TRUE(app.getStates().empty());
    }
}

}  // namespace
