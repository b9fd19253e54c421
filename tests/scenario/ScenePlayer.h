#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "game/scene/ItemDefinition.h"

class CVScene;
class GameScenario;
class Texture;
struct LiveItem;

// Plays the hidden-object scenes of the running game as a player would: it
// reads the scene's item file to know each item's picture, looks for a pixel of
// every item still to be found that is opaque in its picture and not hidden by
// an item drawn above it, and clicks there with real events until the scene
// has ended and the story has moved on.
class ScenePlayer final {
public:
    // Plays a screen a scene's phase shows over it until it has gone; false
    // with the reason when it got stuck.
    using SubScreenPlayer = std::function<bool(std::string& problem)>;

    explicit ScenePlayer(GameScenario& game);
    ~ScenePlayer();
    ScenePlayer(const ScenePlayer&) = delete;
    ScenePlayer& operator=(const ScenePlayer&) = delete;

    // Makes sure a player profile is active, puts the story at `step` and shows
    // that step's screen in place of whatever was up.
    bool startStep(int step);
    // The scene screen on top of the stack, or null.
    CVScene* scene() const;
    // Frames until the scene is up and its first phase has chosen the goals.
    bool waitForGoals(int maxMs);

    // Where a click reaches `entry`'s item, from its picture and the pictures
    // of the items drawn above it; false when every pixel is hidden.
    bool clickPointFor(const LiveItem& entry, Point& at);
    // The live entries of the items still to be found.
    std::vector<LiveItem*> goals() const;

    // Who plays the screens the scene shows over itself; by default nobody.
    void setSubScreenPlayer(SubScreenPlayer player) { subScreenPlayer = std::move(player); }

    // Clicks goals, and has the screens the scene shows over itself played,
    // until the scene has left the stack; false when a goal cannot be reached,
    // a screen over it is not played, or `maxMs` of game time pass first.
    bool finishScene(int maxMs);
    // Presses the OK button of a tutorial message that is up; false when none is.
    bool dismissTutorial();

    int clickCount() const { return clicks; }
    // Clicks aimed at goals (the rest pressed tutorial buttons).
    int goalClickCount() const { return goalClicks; }
    const std::string& lastProblem() const { return problem; }

private:
    // Frames until a click would reach the screen (see the .cpp).
    void settle();
    Texture* pictureOf(const ItemDefinition& item);
    bool playSubScreen(std::string& reason);

    GameScenario& game;
    // Item pictures by path, loaded once with their alpha.
    std::map<std::string, std::unique_ptr<Texture>> pictures;
    int clicks = 0;
    int goalClicks = 0;
    std::string problem;
    SubScreenPlayer subScreenPlayer;
};
