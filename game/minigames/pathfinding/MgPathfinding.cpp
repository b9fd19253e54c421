/*
 * Runs the town-map route puzzle: createWidgets reads the map file, has PathSolver deal a route
 * problem under the constructor's PathRule, and makes one PathPointWidget per map point. A point's
 * click arrives as a widget id offset by kFirstPointId and goes to route.click; each click then
 * refreshes which points may be clicked and the status line. onUpdate runs two timers in turn:
 * growMs while the newest lane is drawn, then flourishMs while light runs along the finished
 * trail. The end of the flourish calls onWon. restart deals again on the same map.
 */
#include "game/minigames/pathfinding/MgPathfinding.h"

#include <cmath>

#include "engine/app/GameApp.h"
#include "engine/audio/SfxContainer.h"
#include "engine/gui/InterfaceSounds.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/ResourceManager.h"
#include "engine/render/Texture.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/minigames/pathfinding/PathPointWidget.h"
#include "game/minigames/pathfinding/PathSolver.h"
#include "game/minigames/pathfinding/TownMapArt.h"

namespace {
const Color kTrailInk(70, 48, 34, 255);
const Color kTrailLit(255, 206, 96, 255);
const Color kNameInk(58, 40, 28, 255);
const Color kStatusPaper(240, 228, 200, 210);
constexpr int kStatusY = 722;

enum Frame { DarkCrossing = 0, LitLamp = 1, WheelTracks = 2 };

bool knownVariant(int v) { return v >= 0 && v < MgPathfinding::kVariants; }

// Straight-line distance; for example, (0, 0) to (30, 40) is 50.
float laneLength(Point a, Point b) { return std::sqrt(float((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y))); }
}  // namespace

MgPathfinding::MgPathfinding(int gameVariant, bool popWhenLeft, bool replay)
    : MgPathfinding(gameVariant, popWhenLeft, replay, PathRule::darkLanes(), "MINIGAME_TUTORIAL_2_1_PATH") {}

MgPathfinding::MgPathfinding(int gameVariant, bool popWhenLeft, bool replay, const PathRule& pathRule,
                             const char* tutorialId)
    : MiniGameBase(replay, popWhenLeft), variant(gameVariant), rule(pathRule), tutorial(tutorialId) {}

MgPathfinding::~MgPathfinding() = default;

const char* MgPathfinding::tutorialLabel() const { return knownVariant(variant) ? tutorial : ""; }

void MgPathfinding::loadResources() {
    MiniGameBase::loadResources();
    // Unknown variants load nothing; drawBackground and drawTrail check for the null textures.
    if (!knownVariant(variant)) return;
    registerCatalogue(CatalogueName::Pathfinding, *resources);
    background = resources->getTexture("MG_PATH_BG");
    dot = resources->getTexture("MG_PATH_DOT");
}

void MgPathfinding::createWidgets() {
    MiniGameBase::createWidgets();
    if (!knownVariant(variant)) return;
    std::string why;
    // A damaged map leaves the puzzle without a board; skip and back still leave it.
    if (!TownMapReader::read(kPointsFile, map, why)) return;
    route = PathSolver::deal(map, rule);
    if (!route.isValid()) return;
    if (GameApp* app = GameApp::instance())
        if (ResourceManager* global = app->getResourceManager()) nameFont = global->getFont("FONT_ITEMS");
    Texture* const ringAllowed = resources->getTexture("MG_PATH_POINT_OVER_CORRECT");
    Texture* const ringRefused = resources->getTexture("MG_PATH_POINT_OVER_INCORRECT");
    names.assign(size_t(map.size()), std::string());
    for (int p = 0; p < map.size(); ++p) {
        const MapPoint& at = map.points[size_t(p)];
        // Only these three place names get a picture; every other point gets a marker.
        const char* pictureId = at.final == "MSG_DOCKS"            ? "MG_PATH_DOCKS"
                                : at.final == "MSG_PUB"            ? "MG_PATH_PUB"
                                : at.final == "MSG_CORVANES_HOUSE" ? "MG_PATH_CORVANE_HOUSE"
                                                                   : nullptr;
        const int size = pictureId ? TownMapArt::kPlaceIcon : TownMapArt::kMarker;
        auto* widget = new PathPointWidget(kFirstPointId + p, this, at.position, size);
        if (pictureId)
            widget->setPicture(resources->getTexture(pictureId), resources->getTexture(std::string(pictureId) + "_OVER"));
        // Start and destination take their own marker, even on a pictured place. Other pictured
        // places get no marker, and plain points show the frame for a lamp or tracks.
        if (p == map.start) widget->setMarker(resources->getTexture("MG_PATH_POINT_START"), 1, 0);
        else if (p == route.getDestination()) widget->setMarker(resources->getTexture("MG_PATH_POINT_END"), 1, 0);
        else if (!pictureId)
            widget->setMarker(resources->getTexture("MG_PATH_POINT"), TownMapArt::kMarkerFrames, markerFrame(p));
        widget->setRings(ringAllowed, ringRefused);
        if (!at.final.empty()) names[size_t(p)] = labelText(at.final);
        points[size_t(p)] = widget;
        addWidget(widget);
    }
    refreshPoints();
    refreshStatus();
}

int MgPathfinding::markerFrame(int point) const {
    if (route.isLit(point)) return LitLamp;
    return route.hasTracks(point) ? WheelTracks : DarkCrossing;
}

PathPointWidget* MgPathfinding::getPoint(int point) const {
    return point >= 0 && point < map.size() ? points[size_t(point)] : nullptr;
}

void MgPathfinding::onEntered() {
    if (knownVariant(variant)) showMessage(labelText(tutorialLabel()));
}

void MgPathfinding::buttonEvent(int id, int kind) {
    MiniGameBase::buttonEvent(id, kind);
    // The base class sees every event first. Point clicks are then ignored while leaving, after
    // the win, or for any event other than a click.
    if (isLeaving() || won || kind != ButtonClicked) return;
    // Widget id kFirstPointId + 4 is point 4; other ids fall outside the range and are ignored.
    const int point = id - kFirstPointId;
    if (point >= 0 && point < map.size()) clickPoint(point);
}

void MgPathfinding::clickPoint(int point) {
    if (isBusy() || route.isComplete()) return;
    switch (route.click(point)) {
    case PathRoute::Extends:
        SfxContainer::instance().play(kConnectSound);
        growMs = 0;
        break;
    case PathRoute::CutsBack:
        InterfaceSounds::play(InterfaceSounds::buttonPress);
        break;
    case PathRoute::Closed:
        break;
    default:
        points[size_t(point)]->flashRefusal();
        break;
    }
    refreshPoints();
    refreshStatus();
}

void MgPathfinding::refreshPoints() {
    for (int p = 0; p < map.size(); ++p) {
        if (!points[size_t(p)]) continue;
        const PathRoute::Verdict verdict = route.judge(p);
        // A point is ringed as allowed exactly when a click on it would extend the route or cut it
        // back.
        points[size_t(p)]->setAllowed(verdict == PathRoute::Extends || verdict == PathRoute::CutsBack);
    }
}

void MgPathfinding::refreshStatus() {
    status = labelText("MSG_PATH_DESTINATION") + " " + labelText(rule.destination);
    // Only rules with tracks show the count, for example 2 / 3.
    if (rule.tracks > 0)
        status += "   " + labelText("MSG_PATH_TRACKS") + " " + std::to_string(route.tracksOnRoute()) + " / " +
                  std::to_string(route.trackCount());
}

void MgPathfinding::onUpdate(int dt) {
    MiniGameBase::onUpdate(dt);
    // growMs is -1 when no lane is growing; while it runs, the flourish timer waits.
    if (growMs >= 0) {
        growMs += dt;
        if (growMs < kGrowMs) return;
        // The newest lane is drawn to its end.
        growMs = -1;
        // A route completed by this lane starts the flourish once the lane is fully drawn.
        if (route.isComplete()) {
            flourishMs = 0;
            SfxContainer::instance().play(kConnectSound);
        }
        return;
    }
    if (flourishMs < 0) return;
    flourishMs += dt;
    if (flourishMs >= kFlourishMs) {
        flourishMs = -1;
        // Winning is handed to the base class only after the flourish has run its full length.
        MiniGameBase::onWon();
    }
}

void MgPathfinding::drawBackground(Graphics& g) {
    if (background) g.drawImage(0, 0, background, Color::white);
    drawNames(g);
    drawTrail(g);
    if (nameFont && !status.empty()) {
        const int w = nameFont->getTextWidth(status);
        // The panel is centred on x 512 and padded 16 pixels at the sides and 8 above and below.
        g.fillRect(512 - w / 2 - 16, kStatusY - 8, w + 32, nameFont->getLineHeight() + 16, kStatusPaper);
        nameFont->drawString(g, 512 - w / 2, kStatusY, status, kNameInk);
    }
}

void MgPathfinding::drawNames(Graphics& g) const {
    if (!nameFont) return;
    for (int p = 0; p < map.size(); ++p) {
        const std::string& name = names[size_t(p)];
        if (name.empty() || !points[size_t(p)]) continue;
        const Rect& at = points[size_t(p)]->getRect();
        nameFont->drawString(g, at.x + at.w / 2 - nameFont->getTextWidth(name) / 2, at.y + at.h + 2, name, kNameInk);
    }
}

void MgPathfinding::drawTrail(Graphics& g) const {
    if (!dot) return;
    const std::vector<int>& way = route.getRoute();
    const float dotHalf = float(dot->getWidth()) / 2;
    // During the flourish the light runs the whole trail from the boathouse.
    float total = 0;
    for (size_t i = 1; i < way.size(); ++i)
        total += laneLength(map.points[size_t(way[i - 1])].position, map.points[size_t(way[i])].position);
    // The lit distance covers the whole trail at two thirds of kFlourishMs, so at one third it
    // reaches halfway. Outside the flourish it is -1, which leaves every dot dark.
    const float lit = flourishMs >= 0 ? total * float(flourishMs) / float(kFlourishMs * 2 / 3) : -1;
    float walked = 0;
    for (size_t i = 1; i < way.size(); ++i) {
        const Point a = map.points[size_t(way[i - 1])].position, b = map.points[size_t(way[i])].position;
        const float length = laneLength(a, b);
        float shown = length;
        // Only the last lane grows, its visible length scaling from 0 to full over kGrowMs.
        if (i + 1 == way.size() && growMs >= 0) shown = length * float(growMs) / kGrowMs;
        // Dots sit at half a step and then at every further step, so a lane 2.5 steps long gets
        // two dots.
        for (float d = kDotStep / 2.0f; d < shown; d += kDotStep) {
            const float t = d / length;
            const Color& c = walked + d <= lit ? kTrailLit : kTrailInk;
            g.drawImage(int(float(a.x) + float(b.x - a.x) * t - dotHalf), int(float(a.y) + float(b.y - a.y) * t - dotHalf),
                        dot, c);
        }
        walked += length;
    }
}

void MgPathfinding::restart() {
    // There is no restart for an unknown variant, a won or unset puzzle, or during the flourish; a
    // lane that is still growing is cut short.
    if (!knownVariant(variant) || won || !route.isValid() || flourishMs >= 0) return;
    route = PathSolver::deal(map, rule);
    growMs = -1;
    // The new deal may change which points are lit or tracked, so plain markers take new frames.
    // Start, destination and the points map.isFinal marks keep theirs.
    for (int p = 0; p < map.size(); ++p)
        if (points[size_t(p)] && p != map.start && p != route.getDestination() &&
            !map.isFinal(p))
            points[size_t(p)]->setMarker(resources->getTexture("MG_PATH_POINT"), TownMapArt::kMarkerFrames, markerFrame(p));
    refreshPoints();
    refreshStatus();
}
