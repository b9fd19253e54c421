#include "game/scene/HOScene.h"

#include <algorithm>
#include <cstdint>
#include <iostream>

#include "engine/app/GameApp.h"
#include "engine/app/MouseEvent.h"
#include "engine/core/RandomSource.h"
#include "engine/gui/Transition.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "game/flow/GameFlow.h"
#include "game/flow/StepAttributes.h"
#include "game/scene/ItemGroupRules.h"
#include "game/scene/ItemRegistry.h"
#include "game/scene/ItemRendererFactory.h"
#include "game/scene/SceneIndex.h"
#include "game/scene/SceneItemReader.h"
#include "game/scene/SceneProgress.h"
#include "game/scene/TexItemRenderer.h"

namespace {

constexpr int fadeLength = 500;

Transition* makeFade(bool in) {
    FadeInTransition* fade = in ? new FadeInTransition() : new FadeOutTransition();
    fade->setLength(fadeLength);
    return fade;
}

bool fadesFor(const ScenePhase* phase) {
    if (!phase || phase->kind != ScenePhase::Screen) return true;
    const auto found = phase->screen.attributes.find("transition");
    return found == phase->screen.attributes.end() || found->second != "none";
}

}  // namespace

HOScene::HOScene(int sceneId, const std::string& configPath, const std::string& itemGroupConf,
                 const std::string& mechanicsConf, const std::string& itemRendererConf, int startPhase,
                 const std::string& name)
    : ScreenBase(name),
      sceneId(sceneId),
      // A negative stored phase (a damaged save) starts from the beginning.
      phaseIndex(std::max(startPhase, 0) - 1),
      progressStep(GameFlow::instance().getCurrentStep()),
      itemRendererPath(configPath + itemRendererConf),
      mechanicsPath(configPath + mechanicsConf),
      itemGroupPath(configPath + itemGroupConf),
      animationPlayer(nullptr) {}

// Renderers go before the widgets and resources they may point into.
HOScene::~HOScene() {
    hovered = nullptr;
    liveItems.clear();
    retiredItems.clear();
}

void HOScene::enter(GameApp& app) {
    ItemRegistry& registry = ItemRegistry::instance();
    phases = readSceneMechanics(mechanicsPath);
    const bool firstEntry = !registry.hasItems(sceneId);
    if (firstEntry) {
        SceneIndex& index = SceneIndex::shared();
        if (index.empty()) index.load(SceneIndex::defaultPath);
        registry.fill(sceneId, readSceneItems(index, sceneId), ItemGroupRules::read(itemGroupPath));
    }
    resumeKeptProgress(firstEntry);
    if (firstEntry) onFirstSceneEnter();
    onSceneEnter();
    ItemRendererFactory::instance().loadRules(itemRendererPath);
    rebuildLiveItems();
    phasePending = true;
    // Without an enter fade the screen is up before the base returns; the first
    // phase still waits until the scene has started.
    entering = true;
    ScreenBase::enter(app);
    onSceneStart();
    entering = false;
    if (phase == Idle) startPendingPhase();
}

void HOScene::resumeKeptProgress(bool freshlyRead) {
    const std::vector<uint8_t>* kept = GameFlow::instance().getStepState(progressStep);
    if (!kept) return;
    const int phase =
        freshlyRead ? SceneProgress::restore(sceneId, *kept, phases, ItemRegistry::instance(),
                                             [this](const ItemDefinition& item) { return hasPicture(item); })
                    : SceneProgress::phaseOf(*kept, sceneId, phases.size());
    if (phase < 0) {
        std::cerr << "scene " << sceneId << ": the progress kept for it does not fit, started afresh" << std::endl;
        return;
    }
    phaseIndex = phase - 1;
    resumedPhase = phase;
}

void HOScene::keepProgress() {
    const int phase = int(std::min(size_t(std::max(phaseIndex, 0)), phases.size()));
    GameFlow::instance().setStepState(progressStep,
                                      SceneProgress::capture(sceneId, phase, ItemRegistry::instance(), collecting));
}

void HOScene::forgetProgress() { GameFlow::instance().setStepState(progressStep, {}); }

void HOScene::exit(GameApp& app) {
    // Items clicked whose fade was cut short by leaving are found all the same,
    // as the kept progress already says.
    for (const ItemDefinition* item : collecting) ItemRegistry::instance().collect(item);
    collecting.clear();
    ScreenBase::exit(app);
}

void HOScene::onEntered() {
    setHoverTracking(true);
    if (!entering) startPendingPhase();
}

void HOScene::startPendingPhase() {
    if (!phasePending) return;
    phasePending = false;
    advancePhase();
}

void HOScene::activate(GameApp& app) {
    ScreenBase::activate(app);
    if (!subScreenUp) return;
    subScreen = nullptr;
    // The screen over the scene has just been popped, which retires it before
    // the scene hears of it: the phase's screen, or a fresh copy in its place.
    const std::vector<GameState*>& gone = app.getRetiredStates();
    const ScreenBase* screen = gone.empty() ? nullptr : dynamic_cast<const ScreenBase*>(gone.back());
    const int result = screen ? screen->getResultCode() : int(SubScreenDone);
    // Another ending may be a restart whose fresh copy comes up at once; when
    // none does, the scene stays where it was (onUpdate).
    if (result != SubScreenDone) return;
    subScreenUp = false;
    subScreenReturned();
}

void HOScene::subScreenReturned() {
    const size_t next = size_t(phaseIndex + 1);
    chooseTransitions(next < phases.size() ? &phases[next] : nullptr);
    // Set before moving on: a scene that ends now has already started its own
    // leave fade, which replacing would cut short.
    setLeaveTransition(makeFade(false));
    advancePhase();
}

void HOScene::onUpdate(int dt) {
    // Only the top screen runs a frame: no screen of a phase is over the scene.
    subScreenUp = false;
    retiredItems.clear();
    updatingRenderers = true;
    for (const auto& entry : liveItems)
        if (entry->renderer) entry->renderer->update(dt);
    updatingRenderers = false;
    // Handled once the loop is over: finishing a collect rebuilds the list.
    for (size_t i = 0; i < finishedDuringUpdate.size(); ++i) finishCollect(finishedDuringUpdate[i]);
    finishedDuringUpdate.clear();
}

void HOScene::drawBackground(Graphics& g) {
    for (const auto& entry : liveItems) {
        ItemRenderer* renderer = entry->renderer.get();
        if (renderer && renderer->isVisible()) renderer->draw(g);
    }
}

LiveItem* HOScene::itemAt(int x, int y) const {
    for (auto it = liveItems.rbegin(); it != liveItems.rend(); ++it) {
        const ItemRenderer* renderer = (*it)->renderer.get();
        if (renderer && renderer->isEnabled() && renderer->hitTest(x, y)) return it->get();
    }
    return nullptr;
}

void HOScene::mousePressed(MouseEvent& event) {
    // What is under the pointer now: it may have moved while a message or another screen lay over the scene.
    hovered = itemAt(event.x, event.y);
    ItemRenderer* renderer = hovered ? hovered->renderer.get() : nullptr;
    if (renderer && renderer->isEnabled() && takesPress(*hovered))
        renderer->setState(ItemRenderer::Pressed);
    else if (!collectingAt(event.x, event.y))
        onItemMissed();
    onSceneMouse(event);
}

// A second press on an item that is fading out (a double click) is neither a
// find nor a miss.
bool HOScene::collectingAt(int x, int y) const {
    for (const auto& entry : liveItems) {
        const ItemRenderer* renderer = entry->renderer.get();
        if (renderer && !renderer->isEnabled() && renderer->hitTest(x, y)) return true;
    }
    return false;
}

void HOScene::mouseMoved(MouseEvent& event) {
    if (!hoverTracking) {
        hovered = nullptr;
    } else if (LiveItem* under = itemAt(event.x, event.y); under != hovered) {
        if (hovered && hovered->renderer && hovered->renderer->isEnabled())
            hovered->renderer->setState(ItemRenderer::MouseLeft);
        hovered = under;
        if (hovered && hovered->renderer && hovered->renderer->isEnabled())
            hovered->renderer->setState(ItemRenderer::MouseEntered);
    }
    onSceneMouse(event);
}

bool HOScene::takesPress(LiveItem& entry) {
    ItemRegistry& registry = ItemRegistry::instance();
    if (registry.groupOf(entry.item) != ItemRegistry::Candidates) return true;
    ItemDefinition* chosen = chosenItemLike(*entry.item);
    if (!chosen) return false;
    registry.moveToGroup(chosen, ItemRegistry::Candidates);
    registry.moveToGroup(entry.item, ItemRegistry::ToFind);
    return true;
}

ItemDefinition* HOScene::chosenItemLike(const ItemDefinition& lookAlike) const {
    const ScenePhase* phase = getCurrentPhase();
    if (!phase || phase->kind != ScenePhase::Collect) return nullptr;
    const std::vector<ItemDefinition*> chosen = ItemRegistry::instance().itemsInGroup(sceneId, ItemRegistry::ToFind);
    for (const CollectRule& goal : phase->collect.rules) {
        const std::vector<int> types = goal.typeNumbers();
        auto covers = [&types](const ItemDefinition& item) {
            return std::find(types.begin(), types.end(), item.typeId) != types.end();
        };
        if (!covers(lookAlike)) continue;
        for (ItemDefinition* item : chosen)
            if (covers(*item) && !isCollecting(item)) return item;
    }
    return nullptr;
}

bool HOScene::isCollecting(const ItemDefinition* item) const {
    return std::find(collecting.begin(), collecting.end(), item) != collecting.end();
}

void HOScene::itemClicked(LiveItem* entry) {
    if (entry && entry->item) collecting.push_back(entry->item);
    onItemCollected(entry);
    keepProgress();
}

void HOScene::rendererFinished(LiveItem* entry) {
    if (updatingRenderers)
        finishedDuringUpdate.push_back(entry);
    else
        finishCollect(entry);
}

void HOScene::finishCollect(LiveItem* entry) {
    if (entry) collecting.erase(std::remove(collecting.begin(), collecting.end(), entry->item), collecting.end());
    rebuildLiveItems();
    keepProgress();
    onGoalListChanged();
    const ScenePhase* phase = getCurrentPhase();
    if (phase && phase->kind == ScenePhase::Collect && !ItemRegistry::instance().hasItemInGroup(sceneId, ItemRegistry::ToFind))
        advancePhase();
}

void HOScene::moveToTopLayer(LiveItem* entry) {
    if (!entry || !entry->item) return;
    int top = entry->item->layer;
    for (const auto& live : liveItems) top = std::max(top, live->item->layer);
    // Already alone on top: raising it again would only climb without end.
    if (top == entry->item->layer &&
        std::count_if(liveItems.begin(), liveItems.end(),
                      [top](const std::unique_ptr<LiveItem>& live) { return live->item->layer == top; }) == 1)
        return;
    if (top < INT32_MAX) entry->item->layer = top + 1;
    sortByLayer();
}

void HOScene::sortByLayer() {
    std::stable_sort(liveItems.begin(), liveItems.end(),
                     [](const std::unique_ptr<LiveItem>& a, const std::unique_ptr<LiveItem>& b) {
                         return a->item->layer < b->item->layer;
                     });
}

const ScenePhase* HOScene::getCurrentPhase() const {
    if (phaseIndex < 0 || size_t(phaseIndex) >= phases.size()) return nullptr;
    return &phases[size_t(phaseIndex)];
}

void HOScene::itemsToFind(std::vector<LiveItem*>& out) const {
    const ItemRegistry& registry = ItemRegistry::instance();
    for (const auto& entry : liveItems)
        if (entry->renderer && registry.groupOf(entry->item) == ItemRegistry::ToFind && !isCollecting(entry->item))
            out.push_back(entry.get());
}

void HOScene::createRenderer(LiveItem& entry) {
    const ItemRendererFactoryInput input(entry.group, entry.item->typeId, entry.item->type);
    entry.renderer = ItemRendererFactory::instance().create(&entry, input);
    if (entry.renderer) entry.renderer->initialize(*getResources());
}

void HOScene::rebuildLiveItems() {
    const ItemRegistry& registry = ItemRegistry::instance();
    std::vector<ItemDefinition*> items;
    for (int group : liveGroups) registry.collectGroup(sceneId, group, items);

    std::vector<std::unique_ptr<LiveItem>> previous;
    previous.swap(liveItems);
    liveItems.reserve(items.size());
    for (ItemDefinition* item : items) {
        const int group = registry.groupOf(item);
        auto kept = std::find_if(previous.begin(), previous.end(), [item, group](const std::unique_ptr<LiveItem>& e) {
            return e && e->item == item && e->group == group;
        });
        if (kept != previous.end()) {
            liveItems.push_back(std::move(*kept));
            continue;
        }
        auto entry = std::make_unique<LiveItem>(item, this);
        entry->group = group;
        createRenderer(*entry);
        liveItems.push_back(std::move(entry));
    }
    for (auto& entry : previous) {
        if (!entry) continue;
        if (entry.get() == hovered) hovered = nullptr;
        retiredItems.push_back(std::move(entry));
    }
    sortByLayer();
}

void HOScene::chooseCollectItems(const CollectGroup& group) {
    ItemRegistry& registry = ItemRegistry::instance();
    std::vector<ItemDefinition*> candidates = registry.itemsInGroup(sceneId, ItemRegistry::Candidates);
    // A goal that is never drawn could never be found, and the scene never end.
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [this](const ItemDefinition* item) { return !hasPicture(*item); }),
                     candidates.end());
    std::vector<ItemDefinition*> chosen;
    for (const CollectRule& rule : group.rules) {
        const std::vector<int> typeNumbers = rule.typeNumbers();
        std::vector<ItemDefinition*> matching;
        for (ItemDefinition* item : candidates)
            if (std::find(typeNumbers.begin(), typeNumbers.end(), item->typeId) != typeNumbers.end())
                matching.push_back(item);
        if (rule.pick == CollectRule::PickRandom) {
            for (size_t i = matching.size(); i > 1; --i)
                std::swap(matching[i - 1], matching[size_t(RandomSource::choose(int(i)))]);
        }
        // Compared unsigned, so a count of -1 never cuts.
        if (rule.pick != CollectRule::PickAll && size_t(unsigned(rule.count)) < matching.size())
            matching.resize(size_t(unsigned(rule.count)));
        chosen.insert(chosen.end(), matching.begin(), matching.end());
    }
    for (ItemDefinition* item : chosen) registry.moveToGroup(item, ItemRegistry::ToFind);
}

bool HOScene::hasPicture(const ItemDefinition& item) {
    const Texture* picture = TexItemRenderer::pictureOf(item, *getResources());
    return picture && picture->getWidth() > 0 && picture->getHeight() > 0;
}

void HOScene::chooseTransitions(const ScenePhase* next) {
    if (fadesFor(next)) {
        setEnterTransition(makeFade(true));
        setLeaveTransition(makeFade(false));
    } else {
        setEnterTransition(new EmptyTransition());
        setLeaveTransition(new EmptyTransition());
    }
}

void HOScene::advancePhase() {
    // Phases that have nothing to do are passed over in this loop.
    for (;;) {
        ++phaseIndex;
        const bool resuming = phaseIndex == resumedPhase;
        resumedPhase = -1;
        if (phaseIndex < 0 || size_t(phaseIndex) >= phases.size()) {
            keepProgress();
            onSceneEnd();
            return;
        }
        const ScenePhase& phase = phases[size_t(phaseIndex)];
        if (phase.kind == ScenePhase::Collect) {
            // Back in the phase it left, the scene shows the goals chosen then,
            // less what has been found since; choosing again would add more.
            if (!resuming) chooseCollectItems(phase.collect);
            rebuildLiveItems();
            if (!ItemRegistry::instance().hasItemInGroup(sceneId, ItemRegistry::ToFind)) continue;
            keepProgress();
            onGoalListChanged();
            return;
        }
        if (startScreenPhase(phase.screen)) {
            keepProgress();
            return;
        }
    }
}

bool HOScene::startScreenPhase(const SceneScreenDescription& description) {
    StepAttributes attributes;
    for (const auto& attribute : description.attributes) attributes.set(attribute.first, attribute.second);
    // Shown over the scene, it only goes away when done: the story moves on with the scene.
    attributes.set("noPushOnLeave", "1");
    std::unique_ptr<GameState> screen = GameFlow::instance().createScreen(description.type, attributes);
    GameApp* app = GameApp::instance();
    if (!screen || !app) {
        // Waiting for a screen that cannot be shown would leave the scene stuck.
        std::cout << "scene " << sceneId << ": no screen of type " << description.type << ", phase passed over"
                  << std::endl;
        return false;
    }
    const ScenePhase* phase = getCurrentPhase();
    chooseTransitions(phase);
    if (auto* sub = dynamic_cast<ScreenBase*>(screen.get())) {
        const bool fades = fadesFor(phase);
        sub->setEnterTransition(fades ? makeFade(true) : new EmptyTransition());
        sub->setLeaveTransition(fades ? makeFade(false) : new EmptyTransition());
    }
    subScreen = screen.release();
    subScreenUp = true;
    app->launchState(subScreen);
    return true;
}
