#pragma once

#include <string>

#include "game/scene/ItemGoalRenderer.h"

// One line, "Find 7 items" or the like: the localized text of the first goal's
// name with the number of items still to find put in. Setting the items also
// makes every one of them clickable.
class CountItemGoalRenderer final : public ItemGoalRenderer {
public:
    CountItemGoalRenderer(const CollectGroup& goals, Texture* panel, Font* font, const LabelManager* labels);

    void setItems(const std::vector<LiveItem*>& toFind) override;

    const std::string& getText() const { return text; }

private:
    void drawGoals(Graphics& g) override;

    std::string format;
    std::string text;
};
