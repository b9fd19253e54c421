#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/anim/Action.h"
#include "engine/core/Geometry.h"
#include "game/scene/ItemGoalRenderer.h"

// The goals listed by name in three columns of two rows, with "3x " before a
// name while three of its items are left. A goal that is done frees its slot,
// which the next goal not yet listed takes, fading in. The number of items
// still to find is written over the count picture, when there is one.
class CVStackedItemGoalRenderer final : public ItemGoalRenderer, public ActionListener {
public:
    enum { Columns = 3, Rows = 2, SlotCount = Columns * Rows, EmptySlot = -1, FadeInLength = 300 };

    // `countBackground` (not owned) may be null.
    CVStackedItemGoalRenderer(const CollectGroup& goals, Texture* panel, Texture* countBackground, Font* font,
                              const LabelManager* labels);
    ~CVStackedItemGoalRenderer() override;

    void setItems(const std::vector<LiveItem*>& toFind) override;
    void update(int dt, ScreenBase& screen) override;
    void actionFinished(int id) override { (void)id; }

    // Index of the goal in each slot, EmptySlot for none.
    const std::array<int, SlotCount>& getSlots() const { return slots; }
    const std::string& getSlotText(int slot) const { return slotTexts[size_t(slot)]; }
    const std::string& getCountText() const { return countText; }
    // Slot (column c, row r) lies at (18 + 182 c, 22 + 30 r) inside the panel.
    static Point slotPosition(int slot);

private:
    void drawGoals(Graphics& g) override;
    bool isListed(int goal) const;

    Texture* countBackground;
    std::array<int, SlotCount> slots;
    std::array<std::string, SlotCount> slotTexts;
    std::array<int, SlotCount> slotAlpha;
    std::array<std::unique_ptr<Action>, SlotCount> slotFades;
    std::vector<int> goalRemaining;
    std::string countText;
    bool firstFill = true;
};
