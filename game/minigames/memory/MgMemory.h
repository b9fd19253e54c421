#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Action.h"
#include "game/minigames/frame/MiniGameBase.h"
#include "game/minigames/memory/MgMemoryListener.h"

class MgMemoryItem;
class Texture;

// The card-matching puzzle: twenty face-down cards, ten pairs. Two cards are
// turned at a time; a pair fades away, a mismatch turns back after a pause; the
// tenth pair wins. Three variants differ in their pictures and tutorial.
class MgMemory final : public MiniGameBase, public ActionListener, public MgMemoryListener {
public:
    static constexpr int kVariants = 3;
    static constexpr int kFlipBackDelayMs = 700;
    static constexpr int kFlipBackActionId = 0;

    MgMemory(int variant, bool popOnLeave, bool replayMode);
    ~MgMemory() override;

    bool requestFlip(int index) override;
    void onCardShown(int index, int value) override;
    void onCardHidden(int index, int value) override;
    void onFaceUpClicked(int value) override { (void)value; }
    void afterCardHidden() override {}
    void actionFinished(int id) override;

    // The puzzle's state, as a test or an automated player reads it.
    const std::vector<MgMemoryItem*>& getCards() const { return cards; }
    // The other card with the same picture, or -1 for an index off the table.
    int pairedCard(int index) const;
    int getMatchedPairs() const { return matchedPairs; }
    int getFirstIndex() const { return firstIndex; }
    int getSecondIndex() const { return secondIndex; }
    int getVariant() const { return variant; }
    // The tutorial label of a variant; empty outside the known variants.
    static const char* tutorialLabel(int variant);

protected:
    void loadResources() override;
    void createWidgets() override;
    void onUpdate(int dt) override;
    void drawBackground(Graphics& g) override;
    void onEntered() override;
    MiniGameBase* createFresh() const override { return new MgMemory(variant, popOnLeave, replayMode); }

private:
    void setCardsEnabled(bool on);
    MgMemoryItem* card(int index) const;

    std::vector<MgMemoryItem*> cards;
    int firstIndex = -1;
    int firstValue = -1;
    int secondIndex = -1;
    int secondValue = -1;
    int variant;
    int matchedPairs = 0;
    std::unique_ptr<ActionDelay> flipBackDelay;
    Texture* background = nullptr;
    Texture* backStrip = nullptr;
    Texture* pictures = nullptr;
    Texture* hoverBack = nullptr;
};
