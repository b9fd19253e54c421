/*
 * Sets up the parts of the goal panel that every variant shares, leaving the goal texts to the
 * subclass's drawGoals. It caches each goal's type numbers and places the widget at the bottom of
 * the playing area. Subclasses call countFor to learn how many of the items still to find each
 * goal covers.
 */
#include "game/scene/ItemGoalRenderer.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/render/LabelManager.h"
#include "engine/render/Texture.h"
#include "game/scene/ItemDefinition.h"
#include "game/scene/LiveItem.h"

namespace {

constexpr int playWidth = 1024;
constexpr int playHeight = 768;

}  // namespace

ItemGoalRenderer::ItemGoalRenderer(const CollectGroup& goals, Texture* panel, Font* font, const LabelManager* labels)
    : goals(goals), panel(panel), font(font), labels(labels) {
    // goalTypes is filled in goal order, so index i always matches goals.rules[i]; countFor
    // depends on this.
    for (const CollectRule& goal : this->goals.rules) goalTypes.push_back(goal.typeNumbers());
    const int w = panel ? panel->getWidth() : 0;
    const int h = panel ? panel->getHeight() : 0;
    // A 600 x 120 panel is placed at (212, 648). Without a panel the widget is an empty rectangle
    // at (512, 768).
    setRect(Rect((playWidth - w) / 2, playHeight - h, w, h));
}

std::string ItemGoalRenderer::goalName(const CollectRule& goal) const {
    return labels ? labels->getLabel(goal.name) : goal.name;
}

int ItemGoalRenderer::countFor(size_t goal, const std::vector<LiveItem*>& toFind) const {
    if (goal >= goalTypes.size()) return 0;
    const std::vector<int>& types = goalTypes[goal];
    // Entries that are null, or whose item is null, are never counted.
    return int(std::count_if(toFind.begin(), toFind.end(), [&types](const LiveItem* entry) {
        return entry && entry->item && std::find(types.begin(), types.end(), entry->item->typeId) != types.end();
    }));
}

void ItemGoalRenderer::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    // The panel goes first so that drawGoals paints its texts over it, starting at the widget's
    // own origin.
    if (panel) g.drawImage(0, 0, panel, Color::white);
    drawGoals(g);
}
