/*
 * Keeps up to six goal names on the panel plus the total number of items still to find. Each
 * setItems call recounts every goal and frees the slots of goals with nothing left. It then fills
 * the empty slots with later goals not yet shown and rebuilds the slot texts and the count text.
 * After the first fill, each newly filled slot fades in, advanced by update, and drawGoals draws
 * each slot text at its slot's alpha.
 */
#include "game/scene/CVStackedItemGoalRenderer.h"

#include <algorithm>

#include "engine/core/Alignment.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace {

constexpr Point countPosition{552, 22};

}  // namespace

CVStackedItemGoalRenderer::CVStackedItemGoalRenderer(const CollectGroup& goals, Texture* panel,
                                                     Texture* countBackground, Font* font,
                                                     const LabelManager* labels)
    : ItemGoalRenderer(goals, panel, font, labels), countBackground(countBackground) {
    slots.fill(EmptySlot);
    slotAlpha.fill(255);
}

CVStackedItemGoalRenderer::~CVStackedItemGoalRenderer() = default;

Point CVStackedItemGoalRenderer::slotPosition(int slot) {
    // Row-major layout: for example, slot 4 is column 1, row 1, which lands at (18 + 182, 22 + 30)
    // = (200, 52).
    return Point{18 + 182 * (slot % Columns), 22 + 30 * (slot / Columns)};
}

bool CVStackedItemGoalRenderer::isListed(int goal) const {
    return std::find(slots.begin(), slots.end(), goal) != slots.end();
}

void CVStackedItemGoalRenderer::setItems(const std::vector<LiveItem*>& toFind) {
    // The per-goal counts are rebuilt from scratch on every call, sized to the goal list.
    goalRemaining.assign(goals.rules.size(), 0);
    remaining = 0;
    for (size_t goal = 0; goal < goals.rules.size(); ++goal) goalRemaining[goal] = countFor(goal, toFind);
    remaining = int(toFind.size());

    // A slot whose goal has nothing left is freed first, so the fill below can hand it to another
    // goal.
    for (int& slot : slots)
        if (slot != EmptySlot && goalRemaining[size_t(slot)] == 0) slot = EmptySlot;
    // Goals are taken in file order; a goal that is done never comes back.
    size_t nextGoal = 0;
    for (size_t s = 0; s < slots.size(); ++s) {
        if (slots[s] != EmptySlot) continue;
        // nextGoal only moves forward across slots, and goals already shown in another slot are
        // skipped, so no goal appears twice.
        while (nextGoal < goalRemaining.size() && (goalRemaining[nextGoal] == 0 || isListed(int(nextGoal))))
            ++nextGoal;
        // No goal remains to show, so the remaining empty slots stay empty.
        if (nextGoal == goalRemaining.size()) break;
        slots[s] = int(nextGoal);
        // On the first fill the slots show at once, since the constructor set every alpha to 255.
        // Later fills start the new slot at 0 and fade it in over FadeInLength ms.
        if (!firstFill) {
            slotAlpha[s] = 0;
            slotFades[s] = std::make_unique<RelIncrementator<int>>(Duration(FadeInLength), &slotAlpha[s], 255);
            // Any fade still running in this slot is replaced. The slot index is the action id,
            // which actionFinished ignores.
            slotFades[s]->start(this, int(s));
        }
    }
    firstFill = false;

    for (size_t s = 0; s < slots.size(); ++s) {
        slotTexts[s].clear();
        if (slots[s] == EmptySlot) continue;
        const size_t goal = size_t(slots[s]);
        const int left = goalRemaining[goal];
        // For a goal with 3 items left the text is "3x " followed by its name; with 1 left it is
        // the name alone.
        slotTexts[s] = (left > 1 ? std::to_string(left) + "x " : std::string()) + goalName(goals.rules[goal]);
    }
    countText = std::to_string(remaining);
}

void CVStackedItemGoalRenderer::update(int dt, ScreenBase& screen) {
    (void)screen;
    for (auto& fade : slotFades)
        if (fade && fade->isRunning()) fade->update(dt);
}

void CVStackedItemGoalRenderer::drawGoals(Graphics& g) {
    if (!font) return;
    for (int s = 0; s < SlotCount; ++s) {
        if (slotTexts[size_t(s)].empty()) continue;
        const Point at = slotPosition(s);
        Color color = ink;
        // The clamp keeps the fading alpha within a byte's range before it is narrowed.
        color.a = uint8_t(std::clamp(slotAlpha[size_t(s)], 0, 255));
        font->drawString(g, at.x, at.y, slotTexts[size_t(s)], color);
    }
    // The count is drawn only when a count picture was given, and is centred over it.
    if (countBackground) {
        g.drawImage(countPosition.x, countPosition.y, countBackground, Color::white);
        font->drawTextInRect(g,
                             Rect(countPosition.x, countPosition.y, countBackground->getWidth(),
                                  countBackground->getHeight()),
                             countText, countInk, 2, 2, false);
    }
}
