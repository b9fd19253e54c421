// The whole game on a 1920 x 1080 display (this test runs under an Xvfb of that
// size of its own): full screen at the desktop's size with the picture scaled
// and centred, clicks at the scaled places, Alt+Return back and forth, and a
// window resized by the player.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/LetterboxMapping.h"
#include "engine/gui/MenuButton.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/menus/MainMenu.h"
#include "game/menus/OptionsMenu.h"
#include "tests/scenario/GameScenario.h"
#include "tests/support/GLTestWindow.h"

namespace {

void push(SDL_Event e) { SDL_PushEvent(&e); }

// A click where the player's pointer really is: window pixels.
void clickWindow(const Point& at) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = Uint16(at.x);
    motion.motion.y = Uint16(at.y);
    push(motion);
    for (bool down : {true, false}) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = Uint16(at.x);
        e.button.y = Uint16(at.y);
        push(e);
    }
}

void resize(int w, int h) {
    SDL_Event e{};
    e.type = SDL_VIDEORESIZE;
    e.resize.w = w;
    e.resize.h = h;
    push(e);
}

bool dark(const Color& c) { return c.r + c.g + c.b < 24; }

// The main menu, with a detective registered, ready for clicks.
bool reachMenu(GameScenario& game) {
    if (!game.reachMainMenu()) return false;
    if (!game.runUntil([&] { return game.onTop("PLAYER_NAME_ENTRY"); }, 3000)) return false;
    game.type("Ann");
    game.run(300);
    game.press(SDLK_RETURN);
    if (!game.runUntil([&] { return game.onTop("MAIN_MENU"); }, 3000)) return false;
    game.run(600);
    return true;
}

// The options button, clicked at its place in the window; true when the options open.
bool optionsOpenFromTheirScaledButton(GameScenario& game) {
    MainMenu* menu = game.find<MainMenu>();
    if (!menu || !menu->getButton(MainMenu::OptionsButton)) return false;
    const Rect r = menu->getButton(MainMenu::OptionsButton)->getRect();
    clickWindow(game.app().getPlacement().toWindow(Point(r.x + r.w / 2, r.y + r.h / 2)));
    if (!game.runUntil([&] { return game.count<OptionsMenu>() == 1; }, 2000)) return false;
    game.run(900);
    OptionsMenu* options = game.find<OptionsMenu>();
    if (!options || !options->getButton(OptionsMenu::OkButton)) return false;
    const Rect ok = options->getButton(OptionsMenu::OkButton)->getRect();
    clickWindow(game.app().getPlacement().toWindow(Point(ok.x + ok.w / 2, ok.y + ok.h / 2)));
    game.runUntil([&] { return game.count<OptionsMenu>() == 0; }, 2000);
    return game.onTop("MAIN_MENU");
}

// Pixels that differ clearly between two shots of the same size.
int differences(const Shot& a, const Shot& b) {
    int n = 0;
    for (int y = 0; y < a.height(); y += 3)
        for (int x = 0; x < a.width(); x += 3) {
            const Color p = a.pixel(x, y), q = b.pixel(x, y);
            n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
        }
    return n;
}

class DisplayScenario : public testing::Test {
protected:
    void SetUp() override { forget(); }
    void TearDown() override { forget(); }
    static void forget() {
        PlayerProfiles::instance().clear();
        GameFlow::instance().startNewGame();
    }
};

// The first start fills the desktop: the picture spans its height, centred
// between black bars, and answers clicks at its scaled buttons.
void fullScreenFillsTheDesktop(GameScenario& game) {
    ASSERT_TRUE(game.app().isFullScreen()) << "a first start is full screen";
    ASSERT_EQ(game.app().getDesktopSize(), Point(1920, 1080)) << "run under an Xvfb of 1920 x 1080";
    const LetterboxMapping& placement = game.app().getPlacement();
    EXPECT_EQ(placement.windowWidth(), 1920);
    EXPECT_EQ(placement.windowHeight(), 1080);
    EXPECT_EQ(placement.picture(), Rect(240, 0, 1440, 1080));
    EXPECT_EQ(game.app().getWidth(), 1024) << "screens still work in logical pixels";
    EXPECT_EQ(game.app().getHeight(), 768);

    // Read back: black bars at both sides, the study's picture between them.
    game.frame();
    int barPixels = 0, barDark = 0, picturePixels = 0, pictureDark = 0;
    for (int y = 5; y < 1080; y += 50)
        for (int x = 3; x < 1920; x += 17) {
            const bool inBar = x < 240 || x >= 1680;
            const bool isDark = dark(GLTestWindow::readWindowPixel(x, y, 1080));
            (inBar ? barPixels : picturePixels) += 1;
            (inBar ? barDark : pictureDark) += isDark;
        }
    EXPECT_EQ(barDark, barPixels) << "the bars are black";
    EXPECT_LT(pictureDark, picturePixels / 4) << "the picture fills the middle";
    EXPECT_FALSE(dark(GLTestWindow::readWindowPixel(241, 540, 1080))) << "the picture starts at x 240";
    EXPECT_FALSE(dark(GLTestWindow::readWindowPixel(1678, 540, 1080))) << "the picture ends at x 1680";

    // F8 keeps what the player sees of the picture: 1440 x 1080, without the bars.
    const Shot shot = game.screenshot();
    ASSERT_TRUE(shot.valid());
    EXPECT_EQ(shot.width(), 1440);
    EXPECT_EQ(shot.height(), 1080);

    EXPECT_TRUE(optionsOpenFromTheirScaledButton(game));
}

// Alt+Return to a window and back, twice: the menu looks the same afterwards
// and answers clicks in either mode.
void switchingBackAndForthKeepsEveryTexture(GameScenario& game) {
    const Shot before = game.screenshot();
    ASSERT_EQ(before.width(), 1440);

    for (int round = 0; round < 2; ++round) {
        game.press(SDLK_RETURN, KMOD_LALT);
        game.frame();
        ASSERT_FALSE(game.app().isFullScreen());
        EXPECT_EQ(game.app().getPlacement().picture(), Rect(0, 0, 1024, 768))
            << "the window opens at the picture's size";
        std::printf("[ measure ] to a window: %.1f ms, GL objects %s\n", game.app().lastModeChangeMs(),
                    game.app().lastModeChangeRebuiltGL() ? "rebuilt" : "kept");
        const Shot windowed = game.screenshot();
        EXPECT_EQ(windowed.width(), 1024);
        EXPECT_TRUE(optionsOpenFromTheirScaledButton(game));
        game.press(SDLK_RETURN, KMOD_RALT);
        game.frame();
        ASSERT_TRUE(game.app().isFullScreen());
        std::printf("[ measure ] to full screen: %.1f ms, GL objects %s\n", game.app().lastModeChangeMs(),
                    game.app().lastModeChangeRebuiltGL() ? "rebuilt" : "kept");
    }
    game.run(300);
    const Shot after = game.screenshot();
    ASSERT_EQ(after.width(), before.width());
    // A lost texture draws as a blank square: whole buttons and the board would differ.
    EXPECT_LT(differences(before, after), before.width() * before.height() / 9 / 100)
        << "the menu looks the same after switching back and forth";
}

// The player's window sizes, smaller, larger and wider than the picture: the
// picture scales, clicks land, and the size survives a trip to full screen.
void aResizedWindowScalesThePicture(GameScenario& game) {
    game.press(SDLK_RETURN, KMOD_LALT);
    game.frame();
    ASSERT_FALSE(game.app().isFullScreen());
    const Shot reference = game.screenshot();

    struct Case {
        int w, h;
        Rect picture;
    } cases[] = {{800, 600, Rect(0, 0, 800, 600)},
                 {1600, 1200, Rect(0, 0, 1600, 1200)},
                 {1300, 700, Rect(183, 0, 933, 700)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        resize(c.w / 2, c.h / 2);  // a stream of sizes while dragging: the last one counts
        resize(c.w, c.h);
        game.frame();
        std::printf("[ measure ] resize to %dx%d: %.1f ms, GL objects %s\n", c.w, c.h, game.app().lastModeChangeMs(),
                    game.app().lastModeChangeRebuiltGL() ? "rebuilt" : "kept");
        EXPECT_EQ(game.app().getPlacement().picture(), c.picture);
        EXPECT_EQ(game.app().getWindowedSize(), Point(c.w, c.h));
        game.run(300);
        const Shot shot = game.screenshot();
        EXPECT_EQ(shot.width(), c.picture.w);
        EXPECT_EQ(shot.height(), c.picture.h);
        // The same study, scaled: sample it at matching places.
        int alike = 0, samples = 0;
        for (int y = 20; y < 768; y += 61)
            for (int x = 20; x < 1024; x += 67) {
                const Color p = reference.pixel(x, y);
                const Color q = shot.pixel(x * c.picture.w / 1024, y * c.picture.h / 768);
                alike += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 90;
                ++samples;
            }
        EXPECT_GT(alike, samples * 8 / 10) << "the picture is the menu, scaled";
        EXPECT_TRUE(optionsOpenFromTheirScaledButton(game));
    }
    // Back in full screen and out again, the player's size comes back.
    game.press(SDLK_RETURN, KMOD_LALT);
    game.frame();
    game.press(SDLK_RETURN, KMOD_LALT);
    game.frame();
    EXPECT_EQ(game.app().getPlacement().picture(), Rect(183, 0, 933, 700));
}

// One boot of the game for all three parts: reaching the menu is most of the time.
TEST_F(DisplayScenario, FullScreenSwitchingAndResizing) {
    GameScenario game(GameScenario::FullScreen::DisplaySized);
    ASSERT_TRUE(game.booted());
    ASSERT_TRUE(reachMenu(game));
    {
        SCOPED_TRACE("full screen");
        fullScreenFillsTheDesktop(game);
    }
    if (HasFatalFailure()) return;
    {
        SCOPED_TRACE("Alt+Return");
        switchingBackAndForthKeepsEveryTexture(game);
    }
    if (HasFatalFailure()) return;
    SCOPED_TRACE("resizing");
    aResizedWindowScalesThePicture(game);
}

}  // namespace
