#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/gui/Widget.h"
#include "game/scene/SceneMechanics.h"

class Font;
class LabelManager;
class Texture;
struct LiveItem;

// The panel at the bottom of a scene that tells the player what to find in the
// current collect phase. It sits centred at the bottom of the playing area,
// the size of its panel picture.
class ItemGoalRenderer : public Widget {
public:
    // Nothing passed is owned. Without labels the goals show their label ids.
    ItemGoalRenderer(const CollectGroup& goals, Texture* panel, Font* font, const LabelManager* labels);

    // The live items still to be found; the texts are laid out here, not per frame.
    virtual void setItems(const std::vector<LiveItem*>& toFind) = 0;

    void draw(Graphics& g, ScreenBase& screen) override;

    int getRemaining() const { return remaining; }

protected:
    virtual void drawGoals(Graphics& g) = 0;
    // The localized name of a goal.
    std::string goalName(const CollectRule& goal) const;
    // How many of `toFind` a goal covers.
    int countFor(size_t goal, const std::vector<LiveItem*>& toFind) const;

    CollectGroup goals;
    std::vector<std::vector<int>> goalTypes;
    Texture* panel;
    Font* font;
    const LabelManager* labels;
    int remaining = 0;
    Color ink = Color(48, 32, 20, 255);
    // The count sits on the dark heart of its brass ring.
    Color countInk = Color(246, 232, 196, 255);
};
