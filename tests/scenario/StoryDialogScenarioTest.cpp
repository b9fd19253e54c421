/*
 * Plays a new game from its first story step through the first dialog, starting it the way the
 * main menu would. The morning paper screen gives way by itself. The dialog then shows its
 * background and its seven characters. Each line is waited for, read and clicked through, and the
 * first line is also photographed and checked for visible ink. The test ends when the dialog
 * screen goes, expecting exactly five lines and the flow at step two.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/StaticImageButton.h"
#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/story/Dialog.h"
#include "game/story/DialogScreen.h"
#include "tests/scenario/GameScenario.h"

namespace {

// Dark ink of the dialog font on the light paper panel.
int inkPixels(const Shot& shot, const Rect& box) {
    // A pixel counts only when all three channels are dark at once. Bright or coloured pixels in
    // the box are therefore left out.
    return shot.count(box, [](const Color& c) { return c.r < 90 && c.g < 80 && c.b < 70; });
}

TEST(StoryDialogScenario, NewGameOpensTheFirstDialogAndItsClicksLeadToTheNextStep) {
    GameScenario game;
    ASSERT_TRUE(game.booted());
    ASSERT_GT(GameFlow::instance().stepCount(), 1);
    // The morning paper goes by itself, and then the first dialog comes.
    ASSERT_EQ(GameFlow::instance().getStep(0)->type, "StaticImageScreen");
    ASSERT_EQ(GameFlow::instance().getStep(1)->type, "StoryDialog");

    // What the main menu does for a new game.
    if (!PlayerProfiles::instance().activeProfile()) PlayerProfiles::instance().addProfile("Tess");
    // The screen on top is popped and the flow restarted. The screen that advance returns is then
    // launched, and ownership passes through release.
    game.app().popState();
    GameFlow::instance().startNewGame();
    game.app().launchState(GameFlow::instance().advance(false).release());
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("DIALOG"); }, 8000)) << "the paper did not give way";
    DialogScreen* screen = game.find<DialogScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isOverlay());
    const Dialog& dialog = *screen->getDialog();
    ASSERT_NE(dialog.getBackground(), nullptr);
    ASSERT_EQ(dialog.getCharacters().size(), 7u) << "everyone in Characters.xml, chapter two's people too";

    int lines = 0;
    // The guard caps the loop at 40 lines, so a dialog that never ends fails instead of hanging.
    // The loop also stops once a different DialogScreen, or none, is found.
    for (int guard = 0; guard < 40 && game.find<DialogScreen>() == screen; ++guard) {
        const bool waiting = game.runUntil(
            [&] { return game.find<DialogScreen>() != screen || screen->getContinueButton()->isVisible(); }, 5000);
        ASSERT_TRUE(waiting) << "the dialog stopped without asking for a click";
        if (game.find<DialogScreen>() != screen) break;
        // Let the line come up fully before reading it.
        game.run(1200);
        const DialogCharacter* talker = dialog.getTalker();
        ASSERT_NE(talker, nullptr);
        // An alpha of 255 means the line has fully faded in after the 1200 ms wait.
        EXPECT_EQ(talker->getTextAlpha(), 255);
        EXPECT_EQ(talker->getLine().find("error::"), std::string::npos) << talker->getLine();
        // Only the first line is photographed. At least 300 dark pixels in the text box and 30 in
        // the name box are taken as readable.
        if (lines == 0) {
            const Shot shot = game.screenshot();
            ASSERT_TRUE(shot.valid());
            EXPECT_GT(inkPixels(shot, talker->getTextBox()), 300) << "the line is not readable";
            EXPECT_GT(inkPixels(shot, talker->getNameBox()), 30) << "no name over the line";
            game.keepShot("dialog");
        }
        ++lines;
        const Rect button = screen->getContinueButton()->getRect();
        game.click(button.x + button.w / 2, button.y + button.h / 2);
        // One frame is run after the click so it is handled before the next wait looks at the
        // continue button again.
        game.frame();
    }
    EXPECT_EQ(lines, 5);
    ASSERT_TRUE(game.runUntil([&] { return game.find<DialogScreen>() == nullptr; }, 5000));
    EXPECT_EQ(GameFlow::instance().getCurrentStep(), 2) << "the story moved on past the paper and the dialog";
    EXPECT_FALSE(game.screens().empty()) << "something follows the dialog";
}

}  // namespace
