#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/scenario/StepPlayer.h"

class GameScenario;

// Plays the running game through its story: whatever screen comes up, the
// first step player that handles it plays it to its end. Screens no player
// handles (fades between steps) are waited out for a while.
class StoryPlayer final {
public:
    // Longest the story may show nothing any player takes.
    static constexpr int kIdleMs = 8000;
    // Time a screen is given to fade in before it is kept as a picture.
    static constexpr int kShotSettleMs = 700;

    explicit StoryPlayer(GameScenario& game) : game(game) {}

    void add(std::unique_ptr<StepPlayer> player);

    // Plays screen after screen until `done` holds. False when a player got
    // stuck, no player took the screen on top, or `maxSteps` screens were
    // played first; `problem` then names the story step, the screen and the
    // player.
    bool playUntil(const std::function<bool()>& done, int maxSteps, std::string& problem);

    // Plays the screen on top, shown over another one that goes on after it
    // (a scene's dialog or puzzle); not counted among the story's screens.
    bool playTop(std::string& problem);

    // The players' names in the order they played, one per screen.
    const std::vector<std::string>& getPlayed() const { return played; }

private:
    StepPlayer* playerForTop() const;
    std::string where() const;

    GameScenario& game;
    std::vector<std::unique_ptr<StepPlayer>> players;
    std::vector<std::string> played;
};
