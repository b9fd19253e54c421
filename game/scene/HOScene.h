#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/AnimationPlayer.h"
#include "engine/gui/ScreenBase.h"
#include "game/flow/SubScreenCode.h"
#include "game/scene/ItemRendererOwner.h"
#include "game/scene/LiveItem.h"
#include "game/scene/SceneMechanics.h"

struct ItemDefinition;

// A painted scene in which the player finds items. It reads the scene's items
// and rule files, gives every item of the live groups a renderer, finds the
// item under the pointer, turns presses into collected or missed items and runs
// the scene's phases in order: collect phases wait until the chosen items are
// found, screen phases show another screen on top and go on when it ends with
// SubScreenDone. The game's scene screen derives from it and fills in the hooks.
// Items come from the shared scene index, read on first need when nobody has
// read it yet.
//
// What the player has done in the scene (the phase, the goals chosen, the items
// collected) is kept in the story step the scene was made for, which the
// active profile saves, and given back when the scene is read again after a
// restart or a profile switch.
class HOScene : public ScreenBase, public ItemRendererOwner {
public:
    enum { SubScreenDone = SubScreenCode::Done };
    // Groups whose items are drawn and hit-tested, in the order they are gathered.
    static constexpr int liveGroups[5] = {6, 1, 2, 4, 5};

    // `startPhase` is the profile's stored phase: the first phase run is the
    // one it names (0 for a fresh start).
    HOScene(int sceneId, const std::string& configPath, const std::string& itemGroupConf,
            const std::string& mechanicsConf, const std::string& itemRendererConf, int startPhase,
            const std::string& name = "HOScene");
    ~HOScene() override;

    void enter(GameApp& app) override;
    void exit(GameApp& app) override;
    void activate(GameApp& app) override;
    void mousePressed(MouseEvent& event) override;
    void mouseMoved(MouseEvent& event) override;

    void rendererFinished(LiveItem* entry) override;
    void itemClicked(LiveItem* entry) override;
    void moveToTopLayer(LiveItem* entry) override;

    // The topmost live item whose enabled renderer is hit at (x, y), or null.
    LiveItem* itemAt(int x, int y) const;
    LiveItem* getHovered() const { return hovered; }
    // While off, pointer movement leaves nothing hovered. On while the scene is up.
    void setHoverTracking(bool on) { hoverTracking = on ? 1 : 0; }
    bool isHoverTracking() const { return hoverTracking != 0; }

    int getSceneId() const { return sceneId; }
    int getPhaseIndex() const { return phaseIndex; }
    // Null before the first phase and after the last.
    const ScenePhase* getCurrentPhase() const;
    const std::vector<ScenePhase>& getPhases() const { return phases; }
    // In drawing order: the last is drawn on top and tested first.
    const std::vector<std::unique_ptr<LiveItem>>& getLiveItems() const { return liveItems; }
    // Live items of the items still to be found, not those already clicked and
    // fading out (hints point at one of them).
    void itemsToFind(std::vector<LiveItem*>& out) const;
    GameState* getSubScreen() const { return subScreen; }
    AnimationPlayer& getAnimationPlayer() { return animationPlayer; }
    const std::string& getItemRendererConfPath() const { return itemRendererPath; }
    const std::string& getMechanicsConfPath() const { return mechanicsPath; }
    const std::string& getItemGroupConfPath() const { return itemGroupPath; }

protected:
    void loadResources() override {}
    void createWidgets() override {}
    void onEntered() override;
    void onUpdate(int dt) override;
    void drawBackground(Graphics& g) override;

    // Hooks for the game's scene screen; all empty here.
    virtual void onSceneStart() {}
    virtual void onItemCollected(LiveItem* entry) { (void)entry; }
    virtual void onItemMissed() {}
    virtual void onGoalListChanged() {}
    virtual void onSceneEnd() {}
    virtual void onFirstSceneEnter() {}
    virtual void onSceneEnter() {}
    // Every press and move that reaches the scene, after the scene handled it.
    virtual void onSceneMouse(MouseEvent& event) { (void)event; }

    // Moves on to the next phase and starts it (see the class comment).
    void advancePhase();
    // The live items again from the registry, sorted by layer. Renderers of
    // items still live are kept; the others go at the next update.
    void rebuildLiveItems();
    void sortByLayer();
    // A scene that is over keeps nothing for its story step any more.
    void forgetProgress();

private:
    // The phase and items kept in the story step, given back to a scene just
    // read (or, when its items are still held, only the phase to resume).
    void resumeKeptProgress(bool freshlyRead);
    void keepProgress();
    // Only items whose picture can be shown, and so clicked, are chosen.
    void chooseCollectItems(const CollectGroup& group);
    bool hasPicture(const ItemDefinition& item);
    // Whether a press on the entry is meant for it: a candidate the phase did
    // not choose is scenery, unless it looks like a goal still listed, when it
    // takes the place of one of that goal's chosen items.
    bool takesPress(LiveItem& entry);
    ItemDefinition* chosenItemLike(const ItemDefinition& lookAlike) const;
    bool isCollecting(const ItemDefinition* item) const;
    // False when no screen of that type can be made.
    bool startScreenPhase(const SceneScreenDescription& screen);
    // The transitions of the scene and of a new sub-screen, from a screen
    // phase's "transition" ("none": no fades; otherwise fades).
    void chooseTransitions(const ScenePhase* next);
    void subScreenReturned();
    // Whether a disabled renderer (an item being collected) covers the point.
    bool collectingAt(int x, int y) const;
    void startPendingPhase();
    void createRenderer(LiveItem& entry);
    void finishCollect(LiveItem* entry);

    int sceneId;
    int phaseIndex;
    // The story step whose state keeps this scene's progress.
    int progressStep;
    // The phase the kept progress resumes: its goals were chosen on the last visit.
    int resumedPhase = -1;
    std::string itemRendererPath;
    std::string mechanicsPath;
    std::string itemGroupPath;
    std::vector<ScenePhase> phases;
    std::vector<std::unique_ptr<LiveItem>> liveItems;
    // Entries dropped by a rebuild, kept until the next update because one of
    // their renderers may be reporting at the time.
    std::vector<std::unique_ptr<LiveItem>> retiredItems;
    // Collect effects reported while the renderers are being updated.
    std::vector<LiveItem*> finishedDuringUpdate;
    // Items clicked whose collect effect has not ended yet.
    std::vector<const ItemDefinition*> collecting;
    LiveItem* hovered = nullptr;
    GameState* subScreen = nullptr;
    // A screen phase's screen, or a fresh copy that took its place (a restarted
    // puzzle), lies over the scene.
    bool subScreenUp = false;
    AnimationPlayer animationPlayer;
    uint8_t hoverTracking = 0;
    bool phasePending = false;
    bool entering = false;
    bool updatingRenderers = false;
};
