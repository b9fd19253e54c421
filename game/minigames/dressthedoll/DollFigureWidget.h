#pragma once

#include <vector>

#include "engine/gui/Widget.h"

class DollOutfit;
class Texture;

// The figure as dressed: the picture of each part worn, at its category's
// place, lower layers first. It has no area and takes no input.
class DollFigureWidget final : public Widget {
public:
    // `pictures[category][item]`, not owned; the outfit must outlive the widget.
    DollFigureWidget(const DollOutfit& outfit, std::vector<std::vector<Texture*>> pictures);

    void draw(Graphics& g, ScreenBase& screen) override;

private:
    const DollOutfit& outfit;
    std::vector<std::vector<Texture*>> pictures;
    std::vector<int> order;
};
