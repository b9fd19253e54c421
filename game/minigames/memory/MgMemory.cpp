/*
 * Runs the card-matching puzzle for one of three art variants: createWidgets deals shuffled
 * pictures to twenty cards, and each card reports back through the listener methods. requestFlip
 * admits two cards per attempt and disables the table at the second. onCardShown judges the
 * attempt once both cards are face up, fading a pair away or starting a delay whose end turns both
 * back. onCardHidden empties the slots and enables the table again. firstIndex and secondIndex
 * carry the attempt between these calls, with -1 meaning empty.
 */
#include "game/minigames/memory/MgMemory.h"

#include <string>

#include "engine/audio/SfxContainer.h"
#include "engine/render/Graphics.h"
#include "engine/render/ResourceManager.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/minigames/memory/MemoryDeal.h"
#include "game/minigames/memory/MgMemoryItem.h"

namespace {
const char* const kFlipSound = "MG_MEMORY_FLIP";
const char* const kPairSound = "MG_MEMORY_HIT";

struct VariantArt {
    CatalogueName catalogue;
    const char* prefix;
    const char* tutorial;
};
// Variant 0 shows the pictures of the chapter-five table with the chapter-two
// tutorial and variant 1 the other way round; the wording of both suits either.
const VariantArt kArt[MgMemory::kVariants] = {
    {CatalogueName::Memory1, "MG_MEM1_", "MINIGAME_TUTORIAL_2_3"},
    {CatalogueName::Memory2, "MG_MEM2_", "MINIGAME_TUTORIAL_5_2"},
    {CatalogueName::Memory3, "MG_MEM3_", "MINIGAME_TUTORIAL_1_1"},
};

bool knownVariant(int v) { return v >= 0 && v < MgMemory::kVariants; }
}  // namespace

MgMemory::MgMemory(int gameVariant, bool popWhenLeft, bool replay)
    : MiniGameBase(replay, popWhenLeft), variant(gameVariant) {}

MgMemory::~MgMemory() = default;

const char* MgMemory::tutorialLabel(int v) { return knownVariant(v) ? kArt[v].tutorial : ""; }

void MgMemory::loadResources() {
    MiniGameBase::loadResources();
    // An unknown variant loads no art; the texture fields stay null, and drawBackground checks for
    // that.
    if (!knownVariant(variant)) return;
    registerCatalogue(kArt[variant].catalogue, *resources);
    const std::string prefix = kArt[variant].prefix;
    background = resources->getTexture(prefix + "BG");
    backStrip = resources->getTexture(prefix + "BG_STRIP");
    hoverBack = resources->getTexture(prefix + "BG_OVER");
    pictures = resources->getTexture(prefix + "CARDS");
}

void MgMemory::createWidgets() {
    MiniGameBase::createWidgets();
    const auto values = MemoryDeal::shuffledValues();
    cards.reserve(MemoryDeal::kCards);
    for (int i = 0; i < MemoryDeal::kCards; ++i) {
        const Rect r = MemoryDeal::cardRect(i);
        auto* item = new MgMemoryItem(i, backStrip, this, r.x, r.y, r.w, r.h, pictures, hoverBack, values[i], 0);
        addWidget(item);
        cards.push_back(item);
    }
}

void MgMemory::onEntered() {
    if (knownVariant(variant)) showMessage(labelText(kArt[variant].tutorial));
}

void MgMemory::drawBackground(Graphics& g) {
    if (background) g.drawImage(0, 0, background, Color::white);
}

void MgMemory::onUpdate(int dt) {
    MiniGameBase::onUpdate(dt);
    if (flipBackDelay && flipBackDelay->isRunning()) flipBackDelay->update(dt);
}

MgMemoryItem* MgMemory::card(int index) const {
    // An empty slot (-1) or any other index off the table gives null, so callers need no range
    // check.
    return index >= 0 && index < int(cards.size()) ? cards[index] : nullptr;
}

int MgMemory::pairedCard(int index) const {
    const MgMemoryItem* own = card(index);
    if (!own) return -1;
    for (const MgMemoryItem* other : cards)
        if (other != own && other->getValue() == own->getValue()) return other->getIndex();
    return -1;
}

void MgMemory::setCardsEnabled(bool on) {
    for (MgMemoryItem* c : cards) c->setCardEnabled(on);
}

bool MgMemory::requestFlip(int index) {
    if (firstIndex == -1) {
        firstIndex = index;
        // The value stays -1 until the card reports itself shown.
        firstValue = -1;
        SfxContainer::instance().play(kFlipSound);
        return true;
    }
    // A third card is refused while an attempt is open, and it stays face down.
    if (secondIndex != -1) return false;
    // Nothing else turns until this attempt is settled.
    setCardsEnabled(false);
    secondIndex = index;
    secondValue = -1;
    SfxContainer::instance().play(kFlipSound);
    return true;
}

void MgMemory::onCardShown(int index, int value) {
    // Reports from cards outside the current attempt are ignored.
    if (index == firstIndex)
        firstValue = value;
    else if (index == secondIndex)
        secondValue = value;
    else
        return;
    // Two cards clicked in quick succession may finish turning in the same
    // frame in either order: the attempt is judged once both are up.
    const MgMemoryItem* first = card(firstIndex);
    const MgMemoryItem* second = card(secondIndex);
    if (!first || !second || first->getState() != MgMemoryItem::FaceUp ||
        second->getState() != MgMemoryItem::FaceUp)
        return;
    if (firstValue == secondValue) {
        for (int i : {firstIndex, secondIndex})
            if (MgMemoryItem* c = card(i)) c->vanish();
        SfxContainer::instance().play(kPairSound);
        // Vanishing cards never report hidden, so the slots are emptied here.
        firstIndex = secondIndex = -1;
        setCardsEnabled(true);
        if (++matchedPairs == MemoryDeal::kPairs) onWon();
        return;
    }
    // Any earlier delay is replaced, and the old one is destroyed with its pointer.
    flipBackDelay = std::make_unique<ActionDelay>(Duration(kFlipBackDelayMs));
    flipBackDelay->start(this, kFlipBackActionId);
}

void MgMemory::actionFinished(int id) {
    if (id != kFlipBackActionId) return;
    // Each card turns back on its own and reports through onCardHidden once it is down.
    for (int i : {firstIndex, secondIndex})
        if (MgMemoryItem* c = card(i)) c->turnBack();
}

void MgMemory::onCardHidden(int index, int value) {
    (void)value;
    // Whichever card of the attempt comes down first, both slots end up empty. With cards 3 and 7,
    // if card 3 lands first, first becomes 7; card 7 then leaves both at -1. If card 7 lands
    // first, second is cleared, and card 3 then clears first.
    if (index == firstIndex) {
        firstValue = secondValue;
        firstIndex = secondIndex;
        secondIndex = -1;
        SfxContainer::instance().play(kFlipSound);
    } else if (index == secondIndex) {
        secondIndex = -1;
        SfxContainer::instance().play(kFlipSound);
    }
    // The table is enabled again at each hidden report.
    setCardsEnabled(true);
}
