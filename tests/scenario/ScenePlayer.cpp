/*
 * Plays a hidden-object scene by clicking its goals as a player would. startStep makes the story
 * step's screen through GameFlow and puts it alone on the stack; scene reads the top of the stack
 * each time, so every method follows whatever screen is up now. finishScene loops until the
 * starting scene leaves the stack: it waits out non-Idle phases, answers tutorials, hands a screen
 * over the scene to subScreenPlayer, and otherwise clicks the first enabled goal on which
 * clickPointFor finds a visible pixel. clickPointFor loads item pictures once into the pictures
 * cache and tests them pixel by pixel against the items drawn after the goal.
 */
#include "tests/scenario/ScenePlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "engine/gui/MessageDialogSimple.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/WidgetManager.h"
#include "engine/render/GLTexture.h"
#include "engine/render/Image.h"
#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/scene/ItemRegistry.h"
#include "game/scene/LiveItem.h"
#include "game/scenescreen/CVScene.h"
#include "game/scenescreen/TutorialMessage.h"
#include "tests/scenario/GameScenario.h"

namespace {

// Pixels this far apart are tried; items are never thinner than this.
const int kProbeStep = 2;
// The bottom panel covers the scene below this line.
const int kPanelTop = 768 - 150;

// A null texture, a missing image or local coordinates outside the picture all count as
// transparent.
bool opaqueIn(Texture* picture, int lx, int ly) {
    if (!picture || lx < 0 || ly < 0 || lx >= picture->getWidth() || ly >= picture->getHeight()) return false;
    const Image* image = picture->getImage();
    return image && !image->isTransparent(lx, ly);
}

}  // namespace

ScenePlayer::ScenePlayer(GameScenario& scenario) : game(scenario) {}

ScenePlayer::~ScenePlayer() = default;

bool ScenePlayer::startStep(int step) {
    PlayerProfiles& profiles = PlayerProfiles::instance();
    // A profile is added only when none is active.
    if (!profiles.activeProfile()) profiles.addProfile("Player");
    GameFlow::instance().setCurrentStep(step);
    std::unique_ptr<GameState> screen = GameFlow::instance().advance(false);
    // A step with no screen is reported in problem and leaves the stack untouched.
    if (!screen) {
        problem = "step " + std::to_string(step) + " makes no screen";
        return false;
    }
    CorvaneAndVoskApp& app = game.app();
    while (app.topState()) app.popState();
    app.launchState(screen.release());
    // One frame so the new screen has started before any wait on it.
    game.frame();
    return true;
}

CVScene* ScenePlayer::scene() const {
    const std::vector<GameState*>& states = game.app().getStates();
    // Null when the top is not a CVScene, such as a sub-screen or message over the scene.
    return states.empty() ? nullptr : dynamic_cast<CVScene*>(states.back());
}

bool ScenePlayer::waitForGoals(int maxMs) {
    return game.runUntil(
        [&] {
            CVScene* s = scene();
            // Goals are there once the scene is Idle and has a current phase.
            return s && s->getPhase() == ScreenBase::Idle && s->getCurrentPhase() != nullptr;
        },
        maxMs);
}

std::vector<LiveItem*> ScenePlayer::goals() const {
    std::vector<LiveItem*> out;
    if (CVScene* s = scene()) s->itemsToFind(out);
    return out;
}

// Textures are cached by folder plus image path; a later lookup returns the same object, owned by
// pictures for the player's lifetime.
Texture* ScenePlayer::pictureOf(const ItemDefinition& item) {
    const std::string path = item.sceneFolder + item.image;
    auto found = pictures.find(path);
    if (found != pictures.end()) return found->second.get();
    auto texture = std::make_unique<GLTexture>(path);
    // Loads only when the constructor left no image.
    if (!texture->getImage()) texture->load();
    Texture* raw = texture.get();
    pictures[path] = std::move(texture);
    return raw;
}

bool ScenePlayer::clickPointFor(const LiveItem& entry, Point& at) {
    CVScene* s = scene();
    if (!s || !entry.item) return false;
    const ItemDefinition& item = *entry.item;
    Texture* picture = pictureOf(item);
    if (!picture || !picture->getImage()) {
        problem = "no picture for " + item.name;
        return false;
    }
    // Item position truncated to whole pixels: picture pixel (lx,ly) lies on screen at (left+lx,
    // top+ly).
    const int left = int(item.x), top = int(item.y);
    // The items drawn above this one, as the screen orders them now.
    const std::vector<std::unique_ptr<LiveItem>>& live = s->getLiveItems();
    // The live list is in draw order, so items after this one are drawn over it; only visible ones
    // can hide it.
    auto self = std::find_if(live.begin(), live.end(), [&](const auto& e) { return e.get() == &entry; });
    if (self == live.end()) return false;
    std::vector<const LiveItem*> above;
    for (auto it = self + 1; it != live.end(); ++it)
        if ((*it)->renderer && (*it)->renderer->isVisible()) above.push_back(it->get());

    std::vector<Point> candidates;
    // Every second pixel on both axes: a 40 by 30 picture gives 20 by 15 = 300 tries.
    for (int ly = 0; ly < picture->getHeight(); ly += kProbeStep)
        for (int lx = 0; lx < picture->getWidth(); lx += kProbeStep) {
            const int x = left + lx, y = top + ly;
            // Points off the 1024-wide screen or under the panel, from y 618 down, are skipped.
            if (x < 0 || y < 0 || x >= 1024 || y >= kPanelTop) continue;
            if (!opaqueIn(picture, lx, ly)) continue;
            bool hidden = false;
            for (const LiveItem* other : above) {
                Texture* cover = pictureOf(*other->item);
                // The screen point is turned into the covering item's own picture coordinates.
                if (opaqueIn(cover, x - int(other->item->x), y - int(other->item->y))) {
                    hidden = true;
                    break;
                }
            }
            if (!hidden) candidates.push_back(Point(x, y));
        }
    if (candidates.empty()) {
        problem = item.name + " is hidden everywhere";
        return false;
    }
    // The candidate nearest the middle of the visible part, away from its edges.
    double cx = 0, cy = 0;
    // For candidates (10,10), (12,10) and (14,10) the centroid is (12,10), and (12,10) is chosen
    // as nearest to it.
    for (const Point& p : candidates) cx += p.x, cy += p.y;
    cx /= double(candidates.size());
    cy /= double(candidates.size());
    at = *std::min_element(candidates.begin(), candidates.end(), [&](const Point& a, const Point& b) {
        return std::hypot(a.x - cx, a.y - cy) < std::hypot(b.x - cx, b.y - cy);
    });
    return true;
}

void ScenePlayer::settle() {
    // A screen whose widget list changed during the last update drops the input
    // of the next frame; a player's click would be lost there, so it waits.
    for (int i = 0; i < 10; ++i) {
        CVScene* s = scene();
        // At most ten frames; a scene whose list keeps changing is clicked anyway.
        if (!s || !s->getWidgetManager()->isListChanged()) return;
        game.frame();
    }
}

bool ScenePlayer::dismissTutorial() {
    CVScene* s = scene();
    MessageDialogSimple* message = s ? s->getTutorial() : nullptr;
    if (!message) return false;
    // Waits until the message's content shows or the tutorial has gone by itself, in which case
    // there is nothing to click.
    if (!game.runUntil([&] { return s->getTutorial() == nullptr || message->isContentShown(); }, 3000)) return false;
    if (!s->getTutorial()) return true;
    if (message->getButtons().empty()) return false;
    settle();
    // The first button is clicked at its centre.
    const Rect r = message->getButtons().front()->getRect();
    game.click(r.x + r.w / 2, r.y + r.h / 2);
    ++clicks;
    return game.runUntil([&] { return s->getTutorial() == nullptr; }, 3000);
}

bool ScenePlayer::playSubScreen(std::string& reason) {
    // Without a subScreenPlayer, any screen over the scene ends finishScene with a failure naming
    // it.
    if (subScreenPlayer) return subScreenPlayer(reason);
    reason = "no player for \"" + game.topScreen() + "\"";
    return false;
}

bool ScenePlayer::finishScene(int maxMs) {
    CVScene* const start = scene();
    if (!start) {
        problem = "no scene on top";
        return false;
    }
    int spent = 0;
    while (spent < maxMs) {
        CVScene* s = scene();
        // The top is no longer the starting scene: either the scene has left the stack, which ends
        // the run, or a screen lies over it.
        if (s != start) {
            const std::vector<GameState*>& states = game.app().getStates();
            if (std::find(states.begin(), states.end(), start) == states.end()) return true;
            // A screen of one of the scene's phases lies over it.
            std::string reason;
            if (!playSubScreen(reason)) {
                problem = "the screen over the scene: " + reason;
                return false;
            }
            // Time spent in playSubScreen is not added to spent.
            continue;
        }
        // Fades and transitions are waited out a frame at a time, each charged kFrameMs.
        if (s->getPhase() != ScreenBase::Idle) {
            game.frame();
            spent += GameScenario::kFrameMs;
            continue;
        }
        if (s->getTutorial()) {
            if (!dismissTutorial()) {
                problem = "a tutorial message would not go";
                return false;
            }
            // Time spent on the tutorial is not added to spent either.
            continue;
        }
        std::vector<LiveItem*> left = goals();
        LiveItem* target = nullptr;
        Point at;
        for (LiveItem* entry : left)
            if (entry->renderer && entry->renderer->isEnabled() && clickPointFor(*entry, at)) {
                target = entry;
                break;
            }
        if (!target) {
            // Collect effects still running, or a phase about to move on.
            game.frame();
            spent += GameScenario::kFrameMs;
            continue;
        }
        settle();
        if (std::getenv("CV_PLAYER_TRACE"))
            std::cout << "player: click " << target->item->name << " at " << at.x << "," << at.y << " phase "
                      << s->getPhaseIndex() << " hit " << (s->itemAt(at.x, at.y) == target) << std::endl;
        game.click(at.x, at.y);
        ++clicks;
        ++goalClicks;
        // One frame for the click, then a few for the item's fade to start.
        for (int i = 0; i < 3; ++i) game.frame();
        // The three frames are charged against maxMs.
        spent += 3 * GameScenario::kFrameMs;
    }
    problem = "the scene did not end in time";
    // Out of time: the result is whether the starting scene is no longer on top.
    return scene() != start;
}
