#pragma once

#include "engine/gui/ScreenBase.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MiniGamesMenu.h"
#include "tests/scenario/GameScenario.h"

// The menus as the scenario tests wait for them: on top and taking clicks.

// The puzzles menu on top and idle, or null.
inline MiniGamesMenu* puzzlesMenu(GameScenario& game) {
    auto* menu = dynamic_cast<MiniGamesMenu*>(game.app().topState());
    return menu && menu->getPhase() == ScreenBase::Idle ? menu : nullptr;
}

// The main menu on top and idle.
inline bool mainMenuUp(GameScenario& game) {
    return game.onTop("MAIN_MENU") && game.find<MainMenu>()->getPhase() == ScreenBase::Idle;
}
