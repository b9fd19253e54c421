#pragma once

#include <functional>
#include <string>

class GameScenario;

// What a random run asserts of the game between its events. Each check gives
// "" when the game is sound and otherwise says what is wrong.
class MonkeyChecks final {
public:
    // `settleLimitMs`: game time a screen may take to finish entering or leaving,
    // or to take input again.
    explicit MonkeyChecks(GameScenario& game, int settleLimitMs = 20000) : game(game), settleLimitMs(settleLimitMs) {}

    // At most one pause overlay, and none once the window has its focus again
    // and no quit question is up.
    std::string pauseOverlays(bool focused) const;
    // The game still answers: a screen is on top, it finishes its transition and
    // takes input, and a pointer move over one of its widgets reaches it. Steps
    // frames and moves the pointer; `describe` hears each probe it sends.
    std::string answers(const std::function<void(const std::string&)>& describe);
    // The store file on disk loads, with the profiles the game has in memory.
    std::string storeLoads() const;

private:
    GameScenario& game;
    int settleLimitMs;
};
