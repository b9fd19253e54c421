#include "game/scenescreen/CVScene.h"

#include <algorithm>

#include "engine/app/GameApp.h"
#include "engine/app/SDLGameApp.h"
#include "engine/audio/MixMusic.h"
#include "engine/audio/SfxContainer.h"
#include "engine/core/Alignment.h"
#include "engine/core/LogicalSize.h"
#include "engine/core/Music.h"
#include "engine/gui/Animation2D.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/Transition.h"
#include "engine/gui/WidgetManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/LabelManager.h"
#include "engine/render/ResourceManager.h"
#include "engine/render/Texture.h"
#include "engine/save/PlayerProfile.h"
#include "engine/save/PlayerProfiles.h"
#include "engine/save/SaveGame.h"
#include "game/CorvaneAndVoskApp.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/flow/GameFlow.h"
#include "game/flow/StepAttributes.h"
#include "game/journal/JournalScreen.h"
#include "game/menus/DisplayModeControl.h"
#include "game/menus/PauseMenu.h"
#include "game/scene/ItemDefinition.h"
#include "game/scene/ItemGoalRenderer.h"
#include "game/scene/ItemRegistry.h"
#include "game/scene/ItemRendererFactory.h"
#include "game/scene/SceneItemRenderers.h"
#include "game/scenescreen/HintButton.h"
#include "game/scenescreen/PanelPressGuard.h"
#include "game/scenescreen/SceneGoalList.h"
#include "game/scenescreen/TutorialMessage.h"

namespace {

// The panel along the bottom, and the buttons on its right-hand end, clear of
// the goal list that fills its left part.
const int kButtonSize = 96;
const int kButtonTop = 768 - 150 + 18;
const int kMenuButtonX = 1024 - 3 * (kButtonSize + 8) - 10;
const int kJournalButtonX = kMenuButtonX + kButtonSize + 8;
const int kHintButtonX = kJournalButtonX + kButtonSize + 8;
// Captions under the buttons, on the panel's wood; a little wider than a button.
const Rect kButtonCaption(-6, kButtonSize - 2, kButtonSize + 12, 24);
// Light captions: the buttons stand on the panel's dark wood.
const Color kCaptionOnWood(242, 230, 200);
// Depths: the goal list (which draws the panel) lowest, the buttons on it, and
// effects and messages added later above both.
const int kGoalListZ = 1;
const int kButtonZ = 100;

void setDepth(Widget* w, int z) {
    Rect r = w->getRect();
    r.z = z;
    w->setRect(r);
}

// The pickup burst: 30 frames of 128 x 128, four columns of eight.
const int kPickupFrame = 128;
const int kPickupColumns = 4;
const int kPickupRows = 8;
const int kPickupFrames = 30;
const int kPickupFrameMs = 33;

std::string label(const char* id) {
    GameApp* app = GameApp::instance();
    LabelManager* labels = app ? app->getLabelManager() : nullptr;
    return labels ? labels->getLabel(id) : std::string(id);
}

// The options of the pause menu switch the running window's mode.
class RunningDisplay final : public DisplayModeControl {
public:
    bool isFullScreen() const override {
        SDLGameApp* app = sdlApp();
        return app && app->isFullScreen();
    }
    void setFullScreen(bool on) override {
        if (SDLGameApp* app = sdlApp()) app->setFullScreen(on);
    }
    void setHardwareCursor(bool on) override {
        if (SDLGameApp* app = sdlApp()) app->setHardwareCursor(on);
    }

private:
    static SDLGameApp* sdlApp() { return dynamic_cast<SDLGameApp*>(GameApp::instance()); }
};

RunningDisplay runningDisplay;

FadeOutTransition* fadeOut() {
    auto* t = new FadeOutTransition();
    t->setLength(CVScene::kFadeMs);
    return t;
}

FadeInTransition* fadeIn() {
    auto* t = new FadeInTransition();
    t->setLength(CVScene::kFadeMs);
    return t;
}

}  // namespace

CVScene::CVScene(int sceneId, const std::string& configPath, const std::string& itemGroupConf,
                 const std::string& mechanicsConf, const std::string& itemRendererConf)
    : HOScene(sceneId, configPath, itemGroupConf, mechanicsConf, itemRendererConf,
              PlayerProfiles::instance().activeProfile() ? PlayerProfiles::instance().activeProfile()->scenePhase : 0,
              "SCENE"),
      assist(
          *this, [this](int x, int y) { pointerWarp(x, y); }, [this](bool on) { setInput(on); }) {
    pointerWarp = [](int x, int y) {
        if (GameApp* app = GameApp::instance()) app->warpPointer(Point(x, y));
    };
    soundPlayer = [](const char* id) { SfxContainer::instance().play(id); };
    registerSceneItemRenderers(ItemRendererFactory::instance(), *this, getAnimationPlayer());
    setEnterTransition(fadeIn());
    setLeaveTransition(fadeOut());
}

CVScene::~CVScene() {
    // Built with the screen but handed to it only when the scene starts.
    if (!buttonsAdded) {
        delete menuButton;
        delete journalButton;
        delete hintButton;
    }
    // A scene that follows straight on has registered the catalogue again
    // before this one is deleted; its handles must stay.
    if (catalogueTexture(CatalogueId::GUI_TEX_MAIN) == panel) forgetCatalogue(CatalogueName::SceneScreen);
}

std::unique_ptr<GameState> CVScene::fromStep(const StepAttributes& step) {
    return std::make_unique<CVScene>(step.number("sceneId"), step.text("configPath"), step.text("itemGroupConf"),
                                     step.text("mechanicsConf"), step.text("itemRendererConf"));
}

PlayerProfile* CVScene::profile() const { return PlayerProfiles::instance().activeProfile(); }

void CVScene::loadResources() {
    HOScene::loadResources();
    registerCatalogue(CatalogueName::SceneScreen, *resources);
    panel = catalogueTexture(CatalogueId::GUI_TEX_MAIN);
    countBackground = catalogueTexture(CatalogueId::GUI_TEX_COUNT_BG);
    pickupTexture = catalogueTexture(CatalogueId::SCN_PARTICLE_ITEM_PICKUP);
    assist.setProfile(profile());
}

void CVScene::createWidgets() {
    HOScene::createWidgets();
    Font* captionFont = catalogueFont(CatalogueId::FONT_BUTTON_LABELS);
    auto makeButton = [&](CatalogueId normal, CatalogueId over, int id, const char* caption, int x) {
        auto* b = new StaticImageButton(catalogueTexture(over), catalogueTexture(over), this,
                                        catalogueTexture(normal), id);
        b->setLabel(captionFont, label(caption), kButtonCaption, AlignCentre, kCaptionOnWood);
        b->setPosition(x, kButtonTop);
        setDepth(b, kButtonZ);
        return b;
    };
    menuButton = makeButton(CatalogueId::GUI_TEX_BUTTON_MENU, CatalogueId::GUI_TEX_BUTTON_MENU_OVER, MenuButtonId,
                            "LABEL_MENU", kMenuButtonX);
    journalButton = makeButton(CatalogueId::GUI_TEX_BUTTON_JOURNAL, CatalogueId::GUI_TEX_BUTTON_JOURNAL_OVER,
                               JournalButtonId, "LABEL_JOURNAL", kJournalButtonX);
    hintButton = new HintButton(label("LABEL_HINT"), this, HintButtonId, catalogueTexture(CatalogueId::GUI_TEX_BUTTON_HINT),
                                catalogueTexture(CatalogueId::GUI_TEX_BUTTON_HINT_OVER), nullptr, captionFont,
                                catalogueFont(CatalogueId::FONT_HINT_COUNT));
    hintButton->setPosition(kHintButtonX, kButtonTop);
    setDepth(hintButton, kButtonZ);
    hintButton->setCount(assist.hintCount());
    const Rect& r = hintButton->getRect();
    assist.setHintButtonCentre(Point(r.x + r.w / 2, r.y + r.h / 2));
    // Under the goal list and the buttons, over the scene's own press catcher.
    auto* guard = new PanelPressGuard(panel);
    setDepth(guard, kGoalListZ);
    addWidget(guard);
}

void CVScene::addButtons() {
    if (buttonsAdded) return;
    buttonsAdded = true;
    addWidget(menuButton);
    addWidget(journalButton);
    addWidget(hintButton);
}

void CVScene::onSceneStart() {
    addButtons();
    playSceneSound("SCENE_START");
    startMusic();
}

void CVScene::startMusic() {
    const CorvaneAndVoskApp* app = CorvaneAndVoskApp::gameInstance();
    if (!app) return;
    const std::string path = app->getSceneMusic().musicForScene(getSceneId());
    if (path.empty()) return;
    if (!resources->getMusic(kMusicId)) resources->addMusic(kMusicId, new MixMusic(path));
    if (Music* music = resources->getMusic(kMusicId)) music->play(-1);
}

void CVScene::activate(GameApp& app) {
    HOScene::activate(app);
    // Shown again while still leaving (a pause overlay for lost focus has
    // gone): the leave goes on, and the menu or journal asked for still opens.
    if (phase == Leaving) return;
    // Back from the pause menu: the menu button closed this screen without a
    // fade and with input off; the scene goes on as before.
    if (getResultCode() == ResultPause) {
        resultCode = 0;
        setLeaveTransition(fadeOut());
        if (!assist.getPenalty().isSpinning()) setInput(true);
    }
    // Back from the journal: the scene faded out for it and fades back in as it
    // was; input returns once it is up.
    if (getResultCode() == ResultJournal) {
        resultCode = 0;
        setEnterTransition(fadeIn());
        enterTransition->start(this, EnterFinished);
        phase = Entering;
    }
}

void CVScene::setInput(bool on) { widgetManager->setInputEnabled(on); }

void CVScene::buttonEvent(int id, int kind) {
    if (kind != ButtonClicked || phase == Leaving) return;
    switch (id) {
        case MenuButtonId:
            setLeaveTransition(new EmptyTransition());
            close(ResultPause, true);
            break;
        case HintButtonId: useHint(); break;
        case JournalButtonId: close(ResultJournal, true); break;
        case FinishButtonId:
            setLeaveTransition(fadeOut());
            close(ResultComplete);
            break;
        default: break;
    }
}

void CVScene::useHint() {
    std::vector<LiveItem*> left;
    itemsToFind(left);
    std::vector<Rect> bounds;
    bounds.reserve(left.size());
    for (LiveItem* entry : left)
        if (entry->renderer) bounds.push_back(entry->renderer->getBounds());
    if (assist.useHint(bounds) && hintButton) hintButton->setGlow(false);
}

void CVScene::showHintCount(int count) {
    if (hintButton) hintButton->setCount(count);
}

void CVScene::showHint(const Rect& itemBounds) {
    AnimationPlayer& player = getAnimationPlayer();
    player.loadAnimation(HintAnimationId, kHintAnimation);
    Animation2D* effect = player.getAnimation(HintAnimationId);
    if (!effect) return;
    // A second hint while the first still shows moves the effect there.
    player.stop(HintAnimationId);
    const Rect size = effect->getRect();
    player.playAt(HintAnimationId, 0, itemBounds.x + itemBounds.w / 2 - size.w / 2,
                  itemBounds.y + itemBounds.h / 2 - size.h / 2, widgetManager.get());
    // The effect lies over the item it points at; the click must reach the item.
    effect->setEnabled(false);
    hintShown = true;
}

Rect CVScene::hintEffectRect() const {
    HOScene& self = const_cast<CVScene&>(*this);
    Animation2D* effect = self.getAnimationPlayer().getAnimation(HintAnimationId);
    if (!effect || !effect->isPlaying()) return Rect();
    return effect->getRect();
}

bool CVScene::showTutorial(const char* labelId, const Point& at) {
    // One message at a time; the other waits its turn.
    if (tutorial) return false;
    tutorial = new TutorialMessage(labelId, at, this, TutorialDialogId);
    addWidget(tutorial);
    // The player is pointed at the hint button when stuck: it glows until used.
    if (std::string(labelId) == SceneAssist::kIdleTutorial && hintButton) hintButton->setGlow(true);
    return true;
}

void CVScene::messageDialogClosed(int dialogId, int result) {
    (void)result;
    if (dialogId == TutorialDialogId) tutorial = nullptr;
}

void CVScene::playSceneSound(const char* soundId) {
    if (soundPlayer) soundPlayer(soundId);
}

void CVScene::onItemCollected(LiveItem* entry) {
    if (!entry) return;
    const bool hintItem = ItemRegistry::instance().groupOf(entry->item) == ItemRegistry::HintItems;
    assist.itemCollected(hintItem);
    if (!pickupTexture) return;
    Strip strip;
    strip.animation = std::make_unique<Animation>(pickupTexture, kPickupFrame, kPickupFrame, kPickupColumns,
                                                  kPickupRows, kPickupFrames, kPickupFrameMs);
    strip.animation->setListener(this);
    const Rect bounds = entry->renderer ? entry->renderer->getBounds()
                                        : Rect(int(entry->item->x), int(entry->item->y), 0, 0);
    strip.at = Point(bounds.x + bounds.w / 2 - kPickupFrame / 2, bounds.y + bounds.h / 2 - kPickupFrame / 2);
    strips.push_back(std::move(strip));
}

void CVScene::onItemMissed() { assist.itemMissed(); }

void CVScene::systemAnimationFinished(Animation* animation) {
    // Heard inside the strip's own update: it is dropped after the loop.
    for (Strip& s : strips)
        if (s.animation.get() == animation) s.done = true;
}

void CVScene::onGoalListChanged() {
    const ScenePhase* current = getCurrentPhase();
    if (!current || current->kind != ScenePhase::Collect) return;
    const Rect* firstSpare = nullptr;
    Rect spare;
    for (const std::unique_ptr<LiveItem>& entry : getLiveItems()) {
        if (!entry->renderer || ItemRegistry::instance().groupOf(entry->item) != ItemRegistry::HintItems) continue;
        spare = entry->renderer->getBounds();
        firstSpare = &spare;
        break;
    }
    assist.goalListChanged(firstSpare);
    rebuildGoalList();
}

void CVScene::rebuildGoalList() {
    const ScenePhase* current = getCurrentPhase();
    // A new phase gets a new list; within a phase the list follows the finds,
    // so its slots keep their places.
    if (goalList && goalListPhase != getPhaseIndex()) {
        safeRemoveWidget(goalList);
        goalList = nullptr;
    }
    if (!current) return;
    if (!goalList) {
        goalList = createSceneGoalList(current->collect, panel, countBackground);
        goalListPhase = getPhaseIndex();
        if (!goalList) return;
        setDepth(goalList, kGoalListZ);
        addWidget(goalList);
        // Drawn over the scene like the panel, but clicks go through to the items and buttons.
        goalList->setEnabled(false);
    }
    std::vector<LiveItem*> left;
    itemsToFind(left);
    goalList->setItems(left);
}

void CVScene::onSceneEnd() {
    if (sceneEnded) return;
    sceneEnded = true;
    playSceneSound("SCENE_END");
    setLeaveTransition(fadeOut());
    close(ResultComplete);
}

void CVScene::onUpdate(int dt) {
    HOScene::onUpdate(dt);
    // A finished effect would stay on its last frame; it is loaded again for the next hint.
    if (hintShown && !getAnimationPlayer().isPlaying(HintAnimationId)) {
        getAnimationPlayer().remove(HintAnimationId, widgetManager.get());
        hintShown = false;
    }
    assist.update(dt);
    for (Strip& s : strips) s.animation->update(dt);
    strips.erase(std::remove_if(strips.begin(), strips.end(), [](const Strip& s) { return s.done; }), strips.end());
}

void CVScene::drawBackground(Graphics& g) {
    HOScene::drawBackground(g);
    // The goal list draws the panel itself.
    if (panel && !goalList) g.drawImage(0, LogicalSize::height - panel->getHeight(), panel, Color::white);
}

void CVScene::drawForeground(Graphics& g) {
    HOScene::drawForeground(g);
    for (const Strip& s : strips) s.animation->draw(g, s.at.x, s.at.y);
}

void CVScene::onLeft(int result) {
    switch (result) {
        case ResultJournal:
            if (GameApp* app = GameApp::instance()) app->launchState(new JournalScreen(4, -1, true));
            break;
        case ResultPause: openPauseMenu(); break;
        case ResultComplete: completeScene(); break;
        default: leaveToMainMenu(); break;
    }
}

void CVScene::openPauseMenu() {
    GameApp* app = GameApp::instance();
    if (!app) return;
    PauseMenuActions actions;
    actions.returnToMainMenu = [this] { leaveToMainMenu(); };
    app->launchState(new PauseMenu(*app, runningDisplay, actions));
}

void CVScene::completeScene() {
    GameApp* app = GameApp::instance();
    if (!app) return;
    if (app->topState() == this) app->popState();
    ItemRegistry::instance().clearGroups({1, 3, 2, 6, 4});
    forgetProgress();
    if (PlayerProfile* player = profile()) {
        ++player->completedSteps;
        player->scenePhase = 0;
    }
    std::unique_ptr<GameState> next = GameFlow::instance().advanceOrMainMenu(true);
    // A progress point: the next step is where the player resumes.
    if (SaveGame* store = app->getSaveGame()) store->save();
    if (next) app->launchState(next.release());
}

void CVScene::leaveToMainMenu() {
    GameApp* app = GameApp::instance();
    if (!app) return;
    if (app->topState() == this) app->popState();
    if (PlayerProfile* player = profile()) player->scenePhase = std::max(getPhaseIndex(), 0);
    if (CorvaneAndVoskApp* game = CorvaneAndVoskApp::gameInstance()) game->launchMainMenu(12);
}
