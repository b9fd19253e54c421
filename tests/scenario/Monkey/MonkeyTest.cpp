#include <gtest/gtest.h>

#include <iostream>

#include "tests/scenario/GameScenario.h"
#include "tests/scenario/Monkey/Monkey.h"

// Random input across every screen of the real game. CV_MONKEY_EVENTS and
// CV_MONKEY_SEED make longer or other runs by hand; the AddressSanitizer build
// fails the run by itself on a memory fault.
TEST(Monkey, RandomInputKeepsTheGameAnsweringAndItsStoreLoading) {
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
