#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "game/minigames/frame/MiniGameBase.h"
#include "game/minigames/pathfinding/PathRoute.h"
#include "game/minigames/pathfinding/PathRule.h"
#include "game/minigames/pathfinding/TownMap.h"
#include "game/minigames/pathfinding/TownMapReader.h"

class Font;
class PathPointWidget;
class Texture;

// The route across the town map: from the old boathouse under the lighthouse,
// the player lays the cart's way point by point along the lanes, by unlit
// crossings only, to the place the story names. A click on a point joined to
// the route's end takes the route on (a dotted trail runs along the lane); a
// click on the route cuts it back. When the route arrives, the trail lights up
// from the boathouse to its end before the won message.
class MgPathfinding : public MiniGameBase {
public:
    static constexpr int kVariants = 1;
    static constexpr int kFirstPointId = 100;
    static constexpr int kGrowMs = 220;
    static constexpr int kFlourishMs = 1400;
    static constexpr int kDotStep = 16;
    static constexpr const char* kConnectSound = "MG_PATH_CONNECT";
    static constexpr const char* kPointsFile = "content/config/minigames/path/points.xml";

    MgPathfinding(int variant, bool popOnLeave, bool replayMode);
    ~MgPathfinding() override;

    void buttonEvent(int id, int kind) override;

    // The puzzle's state, as a test or an automated player reads it.
    const PathRoute& getRoute() const { return route; }
    const TownMap& getMap() const { return map; }
    const PathRule& getRule() const { return rule; }
    PathPointWidget* getPoint(int point) const;
    // A lane is still being drawn or the flourish is playing: clicks are not taken.
    bool isBusy() const { return growMs >= 0 || flourishMs >= 0; }
    bool isFlourishing() const { return flourishMs >= 0; }
    bool hasBoard() const { return route.isValid(); }
    int getVariant() const { return variant; }
    const std::string& getStatus() const { return status; }
    const char* tutorialLabel() const;

protected:
    MgPathfinding(int variant, bool popOnLeave, bool replayMode, const PathRule& rule, const char* tutorial);

    void loadResources() override;
    void createWidgets() override;
    void drawBackground(Graphics& g) override;
    void onEntered() override;
    void onUpdate(int dt) override;
    // Deals the lamps (and tracks) again in place.
    void restart() override;

private:
    void clickPoint(int point);
    void refreshPoints();
    void refreshStatus();
    void drawTrail(Graphics& g) const;
    void drawNames(Graphics& g) const;
    int markerFrame(int point) const;

    int variant;
    PathRule rule;
    const char* tutorial;
    TownMap map;
    PathRoute route;
    std::array<PathPointWidget*, TownMapReader::kMaxPoints> points{};
    std::vector<std::string> names;
    std::string status;
    int growMs = -1;
    int flourishMs = -1;
    Texture* background = nullptr;
    Texture* dot = nullptr;
    Font* nameFont = nullptr;
};
