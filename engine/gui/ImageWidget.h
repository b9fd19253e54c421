#pragma once

#include "engine/gui/Widget.h"
#include "engine/core/Color.h"

class Texture;

// One texture at a position. The texture belongs to a resource manager.
class ImageWidget : public Widget {
public:
    // With `noSize` the widget has no area (it is drawn but never hit);
    // otherwise it takes the texture's size. A null texture gives size 0.
    ImageWidget(Texture* texture, int x, int y, bool noSize = false);

    void draw(Graphics& g, ScreenBase& screen) override;

    Texture* getTexture() const { return texture; }
    void setTexture(Texture* t) { texture = t; }
    const Color& getColor() const { return color; }
    void setColor(const Color& c) { color = c; }

protected:
    Color color = Color::white;
    Texture* texture;
};
