/*
 * Waits for the StaticImageScreen on top to leave without giving it any input. It allows the
 * screen's own duration, with a negative one counted as zero, plus kFadesMs, and reports the
 * picture path when the screen stays too long.
 */
#include "tests/scenario/StaticScreenStepPlayer.h"

#include <algorithm>

#include "game/story/StaticImageScreen.h"
#include "tests/scenario/GameScenario.h"

namespace {
StaticImageScreen* onTop(GameScenario& game) { return dynamic_cast<StaticImageScreen*>(game.app().topState()); }
}  // namespace

bool StaticScreenStepPlayer::handles(GameScenario& game) const { return onTop(game) != nullptr; }

bool StaticScreenStepPlayer::play(GameScenario& game, std::string& problem) {
    StaticImageScreen* screen = onTop(game);
    if (!screen) {
        problem = "no picture or text screen on top";
        return false;
    }
    // For example, a duration of 3000 allows 4500 ms, and a duration of -1 allows 1500 ms.
    const int allowed = std::max(screen->getDuration(), 0) + kFadesMs;
    const std::string picture = screen->getPicturePath();
    // The screen is deleted once it has gone: only its pointer is compared.
    if (!game.runUntil([&] { return game.count<StaticImageScreen>() == 0 || onTop(game) != screen; }, allowed)) {
        problem = "the screen showing " + picture + " did not go by itself";
        return false;
    }
    return true;
}
