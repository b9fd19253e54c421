/*
 * Applies the hint, tutorial and miss rules, and sends every visible effect through the listener.
 * Collections and misses reset the idle clock, and feed or forgive the penalty it owns. update
 * advances the idle clock, retries a tutorial that could not be shown yet, and drives the penalty.
 */
#include "game/scenescreen/SceneAssist.h"

#include <cstdlib>

#include "engine/save/PlayerProfile.h"

// random is declared before penalty, so the resolved generator, the default included, is the one
// handed to the penalty.
SceneAssist::SceneAssist(SceneAssistListener& l, MissPenalty::Warp warp, MissPenalty::InputSwitch input,
                         MissPenalty::Random randomNumber)
    : listener(l), random(randomNumber ? randomNumber : [] { return std::rand(); }),
      penalty(std::move(warp), std::move(input), random) {}

int SceneAssist::hintCount() const { return profile ? profile->hintCount : 0; }

// With no profile every tutorial counts as shown, so none is offered.
bool SceneAssist::tutorialShown(uint32_t bit) const { return !profile || (profile->tutorialFlags & bit) != 0; }

void SceneAssist::markTutorial(uint32_t bit) {
    if (profile) profile->tutorialFlags |= bit;
}

void SceneAssist::itemCollected(bool hintItem) {
    // A find clears both the idle clock and the miss streak.
    idleTime = 0;
    penalty.found();
    if (!hintItem) {
        listener.playSceneSound(kSoundCollected);
        return;
    }
    // The store keeps the stock in one signed byte: more would come back wrong.
    if (profile && profile->hintCount < PlayerProfile::maximumHintCount) ++profile->hintCount;
    listener.showHintCount(hintCount());
    listener.playSceneSound(kSoundHintCollected);
}

void SceneAssist::itemMissed() {
    idleTime = 0;
    listener.playSceneSound(kSoundMissed);
    penalty.miss();
}

bool SceneAssist::useHint(const std::vector<Rect>& remaining) {
    if (remaining.empty() || !profile || profile->hintCount <= 0) return false;
    // Using a hint shows the player already knows the button, so the idle tutorial is retired.
    markTutorial(kIdleTutorialShown);
    --profile->hintCount;
    listener.showHintCount(profile->hintCount);
    const int n = random() % int(remaining.size());
    // A negative draw is flipped to keep the index within range.
    listener.showHint(remaining[size_t(n < 0 ? -n : n)]);
    listener.playSceneSound(kSoundHintUsed);
    return true;
}

void SceneAssist::offerTutorial(uint32_t bit, const char* labelId, const Point& at) {
    if (tutorialShown(bit) || !listener.showTutorial(labelId, at)) return;
    markTutorial(bit);
}

void SceneAssist::goalListChanged(const Rect* firstHintItem) {
    // With the spare gone there is nothing left to point at.
    hintItemLessonWaiting = firstHintItem && !tutorialShown(kHintItemTutorialShown);
    if (!hintItemLessonWaiting) return;
    hintItemLessonAt = Point(firstHintItem->x + firstHintItem->w / 2, firstHintItem->y + firstHintItem->h / 2);
    offerTutorial(kHintItemTutorialShown, kHintItemTutorial, hintItemLessonAt);
    // If the listener refused, the lesson stays waiting and update retries it each frame.
    hintItemLessonWaiting = !tutorialShown(kHintItemTutorialShown);
}

void SceneAssist::update(int dt) {
    // Negative steps are ignored, so the clock only moves forward.
    if (dt > 0) idleTime += uint64_t(dt);
    // After 20 s idle this is offered on each update until it is accepted and marked.
    if (idleTime > kIdleTutorialMs) offerTutorial(kIdleTutorialShown, kIdleTutorial, hintButtonCentre);
    if (hintItemLessonWaiting) {
        offerTutorial(kHintItemTutorialShown, kHintItemTutorial, hintItemLessonAt);
        hintItemLessonWaiting = !tutorialShown(kHintItemTutorialShown);
    }
    penalty.update(dt);
}
