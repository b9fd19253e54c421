/*
 * Checks the game's start from a fresh boot: the logo sequence, the intro whose texts fade in,
 * then the main menu, and that clicks skip both. Further tests cover focus losses, which must
 * leave exactly one pause screen, and quit requests, which ask once through a QuitDialogScreen.
 * Each test boots its own GameScenario, and screens are found by name on the stack or by type.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/gui/GlobalGamePauseScreen.h"
#include "game/menus/QuitDialogScreen.h"
#include "game/story/IntroScreen.h"
#include "game/story/LogoSeqManager.h"
#include "tests/scenario/GameScenario.h"

namespace {

// Reads the whole file as bytes. A missing or unreadable file gives an empty vector.
std::vector<char> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Light text over the darkened band; the night pictures have nothing this pale there.
int textPixels(const Shot& shot) {
    // Counts pixels in the intro's text box with red above 200, green above 190 and blue above
    // 150.
    return shot.count(IntroScreen::textBox(),
                      [](const Color& c) { return c.r > 200 && c.g > 190 && c.b > 150; });
}

const char* const kMainMenu = "MAIN_MENU";

TEST(StartupScenario, LogosThenIntroWithItsTextsThenTheMainMenu) {
    GameScenario game;
    ASSERT_TRUE(game.booted());
    // Right after boot the logo sequence is the only screen.
    EXPECT_EQ(game.screens(), std::vector<std::string>{"LOGO_SEQUENCE"});
    game.run(1000);
    const Shot logo = game.screenshot();
    ASSERT_TRUE(logo.valid());
    // The studio card is paper-light in the middle of a black screen.
    EXPECT_GT(logo.pixel(512, 210).r, 180) << "card";
    EXPECT_LT(logo.pixel(40, 40).r, 10) << "black around the card";

    // The logos must hand over to the intro within 6000 ms and leave the stack.
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("INTRO"); }, 6000)) << "the logo never ended";
    IntroScreen* intro = game.find<IntroScreen>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(game.screens().size(), 1u) << "the logos left the stack";
    EXPECT_EQ(intro->getSettings().backgroundParts.size(), 4u);

    // Before the first text and while it is fully shown.
    const Shot before = game.screenshot();
    // The screenshot before is taken while the first text is not yet fully opaque. It may hold
    // fewer than 20 pale pixels, while the one at full alpha must hold more than 400.
    ASSERT_TRUE(game.runUntil([&] { return intro->textAlpha(0) == 255; }, 5000));
    const Shot during = game.screenshot();
    EXPECT_LT(textPixels(before), 20);
    EXPECT_GT(textPixels(during), 400) << "the first text is not readable";

    // Each remaining text, from the second on, must reach full alpha within 10 s of the one
    // before.
    for (int i = 1; i < IntroScreen::kTextCount; ++i)
        EXPECT_TRUE(game.runUntil([&] { return intro->textAlpha(i) == 255; }, 10000)) << "text " << i + 1;
    ASSERT_TRUE(game.runUntil([&] { return game.onTop(kMainMenu); }, 12000)) << "no hand-over at the end";
    EXPECT_EQ(game.screens(), std::vector<std::string>{kMainMenu});
}

TEST(StartupScenario, ClicksSkipTheLogoAndTheIntro) {
    GameScenario game;
    ASSERT_TRUE(game.booted());
    game.run(300);
    // A single frame after this click is enough for the intro to be on top.
    game.click(512, 384);
    game.frame();
    EXPECT_TRUE(game.onTop("INTRO")) << "a click passes over the logo";
    game.run(300);
    game.click(100, 100);
    ASSERT_TRUE(game.runUntil([&] { return game.onTop(kMainMenu); }, 2000)) << "a click ends the intro";
    EXPECT_EQ(game.screens().size(), 1u);
}

TEST(StartupScenario, OnePauseScreenWhateverTheFocusLossesAndTheStoreIsSavedOnExit) {
    GameScenario game;
    ASSERT_TRUE(game.booted());
    // The store written at first start, kept for comparison after exit.
    const std::vector<char> defaults = bytesOf(game.storePath());
    ASSERT_FALSE(defaults.empty()) << "the first start writes the store";

    struct Step {
        bool gained;
        int pauseScreens;
    };
    // Repeated losses still give one pause screen. A gain removes it, and a second gain in a row
    // adds nothing.
    const Step steps[] = {{false, 1}, {false, 1}, {true, 0}, {false, 1}, {true, 0}, {true, 0}};
    for (const Step& step : steps) {
        game.focus(step.gained);
        game.frame();
        EXPECT_EQ(game.count<GlobalGamePauseScreen>(), step.pauseScreens) << (step.gained ? "gain" : "loss");
        EXPECT_EQ(game.count<LogoSeqManager>(), 1) << "the logo stays beneath";
    }
    EXPECT_TRUE(game.onTop("LOGO_SEQUENCE"));

    // Deleted before quitting, so an equal file afterwards proves the exit wrote it again.
    std::remove(game.storePath().c_str());
    game.closeWindow();
    game.run(1000);
    ASSERT_EQ(game.count<QuitDialogScreen>(), 1) << "a window-close request asks first";
    // Return answers yes.
    game.press(SDLK_RETURN);
    ASSERT_TRUE(game.runUntil([&] { return game.ended(); }, 2000)) << "yes ends the game";
    EXPECT_EQ(bytesOf(game.storePath()), defaults) << "the store is written again on exit, unchanged";
}

// Every way out asks once: more requests while the question is up add nothing,
// "no" leaves the game as it was, and the next request asks again.
TEST(StartupScenario, QuitRequestsAskOnceAndNoKeepsPlaying) {
    GameScenario game;
    ASSERT_TRUE(game.booted());
    game.run(300);
    const std::vector<std::string> before = game.screens();

    // A window close, Alt+F4 and a second close while the question is up must together give one
    // dialog.
    game.closeWindow();
    game.press(SDLK_F4, KMOD_LALT);
    game.run(1000);
    game.closeWindow();
    game.frame();
    EXPECT_EQ(game.count<QuitDialogScreen>(), 1);

    // Escape answers no and must leave the stack exactly as it was before the requests.
    game.press(SDLK_ESCAPE);
    ASSERT_TRUE(game.runUntil([&] { return game.count<QuitDialogScreen>() == 0; }, 2000)) << "no takes it away";
    EXPECT_FALSE(game.ended());
    EXPECT_EQ(game.screens(), before);

    game.closeWindow();
    game.run(1000);
    EXPECT_EQ(game.count<QuitDialogScreen>(), 1) << "asked again after a no";
    game.press(SDLK_RETURN);
    EXPECT_TRUE(game.runUntil([&] { return game.ended(); }, 2000));
}

}  // namespace
