#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Rect.h"
#include "game/scenescreen/MissPenalty.h"

class PlayerProfile;

// What the scene screen shows and plays for the assist rules below.
class SceneAssistListener {
public:
    virtual ~SceneAssistListener() = default;
    virtual void playSceneSound(const char* soundId) = 0;
    virtual void showHintCount(int count) = 0;
    // False when it cannot be shown now (another message is up).
    virtual bool showTutorial(const char* labelId, const Point& at) = 0;
    // Point the player at an item still to be found.
    virtual void showHint(const Rect& itemBounds) = 0;
};

// The rules that help and hinder the player in a scene, kept apart from the
// screen so they can be followed click by click: the hint stock and its use,
// spare hints found in the scene, the two one-time tutorials, and the penalty
// for clicking about at random. The stock and the tutorial marks live in the
// player's profile and outlast the scene.
class SceneAssist final {
public:
    static constexpr uint32_t kIdleTutorialShown = 1u << 0;
    static constexpr uint32_t kHintItemTutorialShown = 1u << 1;
    static constexpr uint64_t kIdleTutorialMs = 20000;

    static constexpr const char* kSoundCollected = "SCENE_ITEM_COLLECTED";
    static constexpr const char* kSoundHintCollected = "SCENE_HINT_COLLECTED";
    static constexpr const char* kSoundMissed = "SCENE_ITEM_MISSED";
    static constexpr const char* kSoundHintUsed = "SCENE_HINT_USED";
    static constexpr const char* kIdleTutorial = "TUTORIAL_20SEC_IDLE";
    static constexpr const char* kHintItemTutorial = "TUTORIAL_HINT";

    // `random` picks hint targets and the penalty's landing place; it defaults
    // to the C library generator.
    SceneAssist(SceneAssistListener& listener, MissPenalty::Warp warp, MissPenalty::InputSwitch input,
                MissPenalty::Random random = nullptr);

    // The player whose stock and tutorial marks count; null plays without
    // hints and without tutorials.
    void setProfile(PlayerProfile* player) { profile = player; }
    // Where the idle tutorial points.
    void setHintButtonCentre(const Point& centre) { hintButtonCentre = centre; }

    void itemCollected(bool hintItem);
    void itemMissed();
    // The hint button was used while `remaining` are still to be found. False
    // when nothing happened (nothing left to find, or no hints in stock).
    bool useHint(const std::vector<Rect>& remaining);
    // The goal list was rebuilt; `firstHintItem` is null when the scene holds no spare hint.
    void goalListChanged(const Rect* firstHintItem);
    void update(int dt);

    int hintCount() const;
    uint64_t getIdleTime() const { return idleTime; }
    const MissPenalty& getPenalty() const { return penalty; }

private:
    bool tutorialShown(uint32_t bit) const;
    void markTutorial(uint32_t bit);
    // Shows a one-time message unless it has been shown; its mark is set only
    // once it is really up, so a message that must wait is not lost.
    void offerTutorial(uint32_t bit, const char* labelId, const Point& at);

    SceneAssistListener& listener;
    MissPenalty::Random random;
    MissPenalty penalty;
    PlayerProfile* profile = nullptr;
    Point hintButtonCentre;
    uint64_t idleTime = 0;
    // Where the spare-hint lesson points while it waits for its turn.
    bool hintItemLessonWaiting = false;
    Point hintItemLessonAt;
};
