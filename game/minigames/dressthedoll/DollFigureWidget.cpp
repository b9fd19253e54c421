/*
 * Draws the dressed figure in the description's drawing order, which is cached when the widget is
 * built. Each category's worn picture is painted at that category's position.
 */
#include "game/minigames/dressthedoll/DollFigureWidget.h"

#include "engine/render/Graphics.h"
#include "game/minigames/dressthedoll/DollOutfit.h"

DollFigureWidget::DollFigureWidget(const DollOutfit& dressed, std::vector<std::vector<Texture*>> parts)
    : outfit(dressed), pictures(std::move(parts)), order(dressed.getDescription().drawingOrder()) {
    setRect(Rect(0, 0, 0, 0));
}

void DollFigureWidget::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    if (!visible) return;
    const DollDescription& description = outfit.getDescription();
    for (int c : order) {
        const int item = outfit.wornItem(c);
        // A category with no picture list, or a worn index outside it, draws nothing.
        if (c >= int(pictures.size()) || item < 0 || item >= int(pictures[size_t(c)].size())) continue;
        const DollCategory& category = description.categories[size_t(c)];
        g.drawImage(category.x, category.y, pictures[size_t(c)][size_t(item)], Color::white);
    }
}
