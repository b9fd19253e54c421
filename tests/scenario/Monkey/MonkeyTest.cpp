#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>

#include "engine/gui/GlobalGamePauseScreen.h"
#include "engine/gui/ScreenBase.h"
#include "engine/gui/WidgetManager.h"
#include "engine/save/PlayerProfiles.h"
#include "engine/save/SaveGame.h"
#include "game/flow/GameFlow.h"
#include "game/scene/ItemRegistry.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/Monkey/Monkey.h"
#include "tests/scenario/Monkey/MonkeyChecks.h"
#include "tests/scenario/StepPlayerInput.h"

namespace {

// What a new process would not remember of the test before: the game keeps these in memory.
void forgetEarlierGames() {
    PlayerProfiles::instance().clear();
    GameFlow::instance().startNewGame();
    ItemRegistry::instance().clearAll();
}

}  // namespace

// Random input across every screen of the real game. CV_MONKEY_EVENTS and
// CV_MONKEY_SEED make longer or other runs by hand; the AddressSanitizer build
// fails the run by itself on a memory fault.
TEST(Monkey, RandomInputKeepsTheGameAnsweringAndItsStoreLoading) {
    forgetEarlierGames();
    GameScenario game;
    ASSERT_TRUE(game.booted());
    const Monkey::Settings settings = Monkey::Settings::fromEnvironment();
    Monkey monkey(game, settings);
    monkey.run();
    std::cout << monkey.summary() << std::endl;
    for (const std::string& failure : monkey.getFailures()) ADD_FAILURE() << failure;
    // A run stuck on a few screens would prove little: from the usual length on,
    // the menus and the story's screens must have come up.
    if (settings.events < Monkey::Settings().events) return;
    EXPECT_TRUE(monkey.getTally().met("main menu")) << monkey.summary();
    EXPECT_GE(monkey.getTally().kinds(), 12) << monkey.summary();
}

// The run is only as good as its checks: each must see the fault it is there for.
TEST(MonkeyChecks, SeeTheFaultsTheyAreFor) {
    forgetEarlierGames();
    GameScenario game;
    ASSERT_TRUE(game.booted());
    ASSERT_TRUE(game.reachMainMenu());
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("PLAYER_NAME_ENTRY"); }, 3000));
    game.type("Ann");
    game.press(SDLK_RETURN);
    ASSERT_TRUE(game.runUntil([&] { return game.onTop("MAIN_MENU") && PlayerProfiles::instance().count() == 1; }, 5000));
    MonkeyChecks checks(game, 600);
    auto ignore = [](const std::string&) {};
    ASSERT_EQ(checks.answers(ignore), "");
    ASSERT_EQ(checks.storeLoads(), "");
    ASSERT_EQ(checks.pauseOverlays(true), "");

    // A screen that never takes input again.
    ScreenBase* menu = StepPlayerInput::topScreen(game);
    menu->getWidgetManager()->setInputEnabled(false);
    EXPECT_NE(checks.answers(ignore), "");
    menu->getWidgetManager()->setInputEnabled(true);
    EXPECT_EQ(checks.answers(ignore), "");

    // Overlays: one while the focus is away, none once it is back, never two.
    game.app().launchState(new GlobalGamePauseScreen("FONT_MENU_LABEL_OVER", "LABEL_PAUSE"));
    game.frame();
    EXPECT_EQ(checks.pauseOverlays(false), "");
    EXPECT_NE(checks.pauseOverlays(true), "");
    game.app().launchState(new GlobalGamePauseScreen("FONT_MENU_LABEL_OVER", "LABEL_PAUSE"));
    game.frame();
    EXPECT_NE(checks.pauseOverlays(false), "");
    game.app().popState();
    game.app().popState();
    game.frame();

    // A profile the store does not hold, then a store that does not load at all.
    PlayerProfiles::instance().addProfile("Bob");
    EXPECT_NE(checks.storeLoads(), "");
    game.app().getSaveGame()->save();
    EXPECT_EQ(checks.storeLoads(), "");
    std::FILE* store = std::fopen(game.storePath().c_str(), "r+b");
    ASSERT_NE(store, nullptr);
    std::fputs("NOT_OURS", store);
    std::fclose(store);
    EXPECT_NE(checks.storeLoads(), "");
}
