#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/gui/MessageDialogSettings.h"
#include "engine/gui/WidgetListeners.h"
#include "game/scene/HOScene.h"
#include "game/scenescreen/SceneAssist.h"

class HintButton;
class ItemGoalRenderer;
class MessageDialogSimple;
class PlayerProfile;
class StaticImageButton;
class StepAttributes;
class Texture;
class Widget;

// The game's hidden-object screen: the painted scene of HOScene with the bottom
// panel around it (menu, hint and journal buttons, the goal list), its sounds
// and music, the hint stock, the tutorials and the penalty for random clicking.
class CVScene final : public HOScene,
                      public SimpleButtonListener,
                      public Animation::SystemAnimationListener,
                      public SceneAssistListener,
                      public MessageDialogListener {
public:
    enum ButtonId { MenuButtonId = 3, HintButtonId = 4, JournalButtonId = 5, FinishButtonId = 7 };
    enum Result { ResultMainMenu = 1000, ResultComplete = 1001, ResultJournal = 1002, ResultPause = 1003 };
    enum { HintAnimationId = 7100, TutorialDialogId = 7200 };
    static constexpr int kFadeMs = 500;
    static constexpr const char* kHintAnimation = "content/images/scenegui/HintAnim/HintFIN.xml";
    static constexpr const char* kMusicId = "SCENE_MUSIC";

    // Player sounds go here; tests listen in. By default the sound-effect catalogue plays them.
    using SoundPlayer = std::function<void(const char* soundId)>;

    CVScene(int sceneId, const std::string& configPath, const std::string& itemGroupConf,
            const std::string& mechanicsConf, const std::string& itemRendererConf);
    ~CVScene() override;

    // The scene of a story step ("sceneId", "configPath", "itemGroupConf",
    // "mechanicsConf", "itemRendererConf").
    static std::unique_ptr<GameState> fromStep(const StepAttributes& step);

    void activate(GameApp& app) override;

    void buttonEvent(int id, int kind) override;
    void systemAnimationFinished(Animation* animation) override;
    void messageDialogClosed(int dialogId, int result) override;

    void playSceneSound(const char* soundId) override;
    void showHintCount(int count) override;
    bool showTutorial(const char* labelId, const Point& at) override;
    void showHint(const Rect& itemBounds) override;

    // Where the penalty moves the pointer; the application's warp by default.
    void setPointerWarp(MissPenalty::Warp warp) { pointerWarp = std::move(warp); }
    void setSoundPlayer(SoundPlayer player) { soundPlayer = std::move(player); }

    HintButton* getHintButton() const { return hintButton; }
    StaticImageButton* getMenuButton() const { return menuButton; }
    StaticImageButton* getJournalButton() const { return journalButton; }
    ItemGoalRenderer* getGoalList() const { return goalList; }
    const SceneAssist& getAssist() const { return assist; }
    int runningStrips() const { return int(strips.size()); }
    // The tutorial message that is up, or null.
    MessageDialogSimple* getTutorial() const { return tutorial; }
    // The hint effect's place on the screen, or an empty rectangle when none plays.
    Rect hintEffectRect() const;

protected:
    void loadResources() override;
    void createWidgets() override;
    void onUpdate(int dt) override;
    void drawBackground(Graphics& g) override;
    void drawForeground(Graphics& g) override;
    void onLeft(int result) override;

    void onSceneStart() override;
    void onItemCollected(LiveItem* entry) override;
    void onItemMissed() override;
    void onGoalListChanged() override;
    void onSceneEnd() override;

private:
    struct Strip {
        std::unique_ptr<Animation> animation;
        Point at;
        bool done = false;
    };

    void addButtons();
    void startMusic();
    void useHint();
    void rebuildGoalList();
    void setInput(bool on);
    void completeScene();
    void leaveToMainMenu();
    void openPauseMenu();
    PlayerProfile* profile() const;

    SceneAssist assist;
    MissPenalty::Warp pointerWarp;
    SoundPlayer soundPlayer;
    HintButton* hintButton = nullptr;
    StaticImageButton* menuButton = nullptr;
    StaticImageButton* journalButton = nullptr;
    ItemGoalRenderer* goalList = nullptr;
    int goalListPhase = -1;
    MessageDialogSimple* tutorial = nullptr;
    Texture* panel = nullptr;
    Texture* countBackground = nullptr;
    Texture* pickupTexture = nullptr;
    std::vector<Strip> strips;
    bool buttonsAdded = false;
    bool hintShown = false;
    bool sceneEnded = false;
};
