#pragma once

#include "engine/core/Color.h"
#include "engine/gui/ImageWidget.h"

// A picture in a frame of solid colour, with an optional frame picture
// stretched over the whole box (a gilt border drawn with a hole, say).
class FramedImageWidget final : public ImageWidget {
public:
    // The widget is the picture plus `border` pixels on every side. Textures are not owned.
    FramedImageWidget(Texture* picture, int x, int y, int border, const Color& frameColor,
                      Texture* frameTexture = nullptr);

    void draw(Graphics& g, ScreenBase& screen) override;

    int getBorder() const { return border; }

private:
    int border;
    Color frameColor;
    Texture* frameTexture;
};
