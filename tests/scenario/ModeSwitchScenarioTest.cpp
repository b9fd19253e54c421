// A switch of full screen and back may make a new GL context (it does with
// some SDL builds), and every picture must then be rebuilt in it. Every kind of
// screen is shown, the mode switched twice with Alt+Return while game time
// stands still, then the loss of the context's textures is played out and the
// rebuild a lost context gets is run; each frame is compared with the one
// before: a texture that nobody rebuilt draws black or another picture.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Config.h"
#include "engine/gui/GlobalGamePauseScreen.h"
#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/menus/CreditsScreen.h"
#include "game/menus/MiniGamesMenu.h"
#include "game/menus/OptionsMenu.h"
#include "game/menus/PauseMenu.h"
#include "game/menus/PlayerProfilesMenu.h"
#include "game/menus/QuitDialogScreen.h"
#include "game/scene/ItemRegistry.h"
#include "tests/scenario/GameScenario.h"

namespace {

// Every 4th pixel of each 4th row is compared; a channel may differ by a step
// of rounding, no more.
constexpr int kGrid = 4;
constexpr int kTolerance = 2;

struct Difference {
    int pixels = 0;
    int firstX = -1;
    int firstY = -1;
};

Difference compare(const Shot& before, const Shot& after) {
    Difference d;
    for (int y = 0; y < before.height(); y += kGrid)
        for (int x = 0; x < before.width(); x += kGrid) {
            const Color a = before.pixel(x, y);
            const Color b = after.pixel(x, y);
            if (std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
                std::abs(a.b - b.b) <= kTolerance)
                continue;
            if (d.pixels++ == 0) {
                d.firstX = x;
                d.firstY = y;
            }
        }
    return d;
}

// What a new context leaves of the old one's textures: nothing. Names are
// handed out from 1 upwards, so the first few thousand hold every one in use.
void forgetEveryTexture() {
    for (GLuint name = 1; name < (1u << 16); ++name)
        if (glIsTexture(name)) glDeleteTextures(1, &name);
}

std::string describe(const Shot& shot, int x, int y) {
    const Color c = shot.pixel(x, y);
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

class ModeSwitchScenario : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.booted()); }
    void TearDown() override {
        PlayerProfiles::instance().clear();
        GameFlow::instance().startNewGame();
        ItemRegistry::instance().clearAll();
    }

    // To the other mode and back, with no game time passing; false when the
    // display refuses the other mode.
    bool switchTwice() {
        const bool full = game.app().isFullScreen();
        game.press(SDLK_RETURN, KMOD_LALT);
        game.frame(0);
        if (game.app().isFullScreen() == full) return false;
        game.press(SDLK_RETURN, KMOD_LALT);
        game.frame(0);
        return game.app().isFullScreen() == full;
    }

    void expectSameFrame(const Shot& before, const char* after_what) {
        SCOPED_TRACE(after_what);
        const Shot after = game.screenshot();
        ASSERT_TRUE(after.valid());
        ASSERT_EQ(after.width(), before.width());
        const Difference d = compare(before, after);
        EXPECT_EQ(d.pixels, 0) << "first at " << d.firstX << "," << d.firstY << ": "
                               << describe(before, d.firstX, d.firstY) << " before, "
                               << describe(after, d.firstX, d.firstY) << " after";
        if (d.pixels > 0) {
            before.saveBmp(game.dataRoot() + "/before.bmp");
            after.saveBmp(game.dataRoot() + "/after.bmp");
        }
    }

    // The frame of the screens shown now is the same after the switch, and
    // after a lost context's textures are rebuilt.
    void expectSameFrameAfterSwitching(const std::string& what) {
        SCOPED_TRACE(what);
        const std::vector<std::string> shown = game.screens();
        const Shot before = game.screenshot();
        ASSERT_TRUE(before.valid());
        if (!switchTwice()) GTEST_SKIP() << "the display has only one mode";
        EXPECT_EQ(game.screens(), shown) << "the switch changed the screens";
        expectSameFrame(before, "the mode switched there and back");
        forgetEveryTexture();
        game.app().rebuildGL();
        expectSameFrame(before, "a lost context rebuilt");
    }

    // The first story step of `type`, as the story would show it.
    void launchStep(const std::string& type) {
        const GameFlow& flow = GameFlow::instance();
        for (int i = 0; i < flow.stepCount(); ++i)
            if (flow.getStep(i)->type == type) {
                std::unique_ptr<GameState> screen = flow.createScreen(type, flow.getStep(i)->attributes);
                ASSERT_NE(screen, nullptr) << type;
                game.app().launchState(screen.release());
                return;
            }
        FAIL() << "no story step of type " << type;
    }

    // Everything above the first `keep` screens goes.
    void popTo(size_t keep) {
        while (game.app().getStates().size() > keep) game.app().popState();
        game.frame(0);
    }

    GameScenario game;
};

TEST_F(ModeSwitchScenario, EveryKindOfScreenLooksTheSameAfterFullScreenAndBack) {
    game.run(1000);
    expectSameFrameAfterSwitching("logos");
    if (testing::Test::IsSkipped()) return;
    game.click(512, 384);
    game.run(1500);
    expectSameFrameAfterSwitching("intro");

    ASSERT_TRUE(game.reachMainMenu());
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("PLAYER_NAME_ENTRY"); }, 4000));
    game.run(1000);
    expectSameFrameAfterSwitching("name entry");
    game.type("Ada");
    game.press(SDLK_RETURN);
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("MAIN_MENU"); }, 4000));
    game.run(1000);
    expectSameFrameAfterSwitching("main menu");
    const size_t base = game.app().getStates().size();

    CorvaneAndVoskApp& app = game.app();
    const MenuContext context{app, app.getDisplayControl(), PlayerProfiles::instance()};
    struct Kind {
        const char* name;
        std::function<void()> open;
    };
    const Kind kinds[] = {
        {"profiles", [&] { app.launchState(new PlayerProfilesMenu(context, false)); }},
        {"options", [&] { app.launchState(new OptionsMenu(app, app.getDisplayControl(), nullptr)); }},
        {"credits", [&] { app.launchState(new CreditsScreen(app)); }},
        {"puzzles menu", [&] { app.launchState(new MiniGamesMenu(1, PlayerProfiles::instance())); }},
        {"pause menu", [&] { app.launchState(new PauseMenu(app, app.getDisplayControl(), app.pauseMenuActions())); }},
        {"quit question", [&] { game.closeWindow(); }},
        {"pause overlay", [&] { app.launchState(new GlobalGamePauseScreen("FONT_MENU_LABEL_OVER", "LABEL_PAUSE")); }},
        {"story dialog", [&] { launchStep("StoryDialog"); }},
        {"scene", [&] { launchStep("scene"); }},
        {"memory puzzle", [&] { launchStep("MgMemory"); }},
        {"potion puzzle", [&] { launchStep("MgPotionMixing"); }},
        {"letter puzzle", [&] { launchStep("MgLetterPuzzle"); }},
        {"journal", [&] { launchStep("journal"); }},
        {"diary", [&] { launchStep("Diary"); }},
        {"picture screen", [&] { launchStep("StaticImageScreen"); }},
        {"text screen", [&] { launchStep("StaticTextScreen"); }},
    };
    for (const Kind& kind : kinds) {
        popTo(base);
        kind.open();
        game.run(1200);
        ASSERT_GT(app.getStates().size(), base) << kind.name << " opened nothing";
        expectSameFrameAfterSwitching(kind.name);
    }
}

}  // namespace
