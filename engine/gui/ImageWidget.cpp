/*
 * Holds a texture and draws it at the widget's origin, tinted with the widget's colour, doing
 * nothing when the texture is null.
 */
#include "engine/gui/ImageWidget.h"

#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

ImageWidget::ImageWidget(Texture* t, int x, int y, bool noSize) : texture(t) {
    if (noSize || !t) {
        rect = Rect(x, y, 0, 0);
    } else {
        rect = Rect(x, y, t->getWidth(), t->getHeight());
    }
}

void ImageWidget::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    if (texture) g.drawImage(0, 0, texture, color);
}
