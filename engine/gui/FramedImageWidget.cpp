/*
 * Draws a picture inset by the border inside four solid strips of frame colour, then stretches an
 * optional frame texture over the whole enlarged box.
 */
#include "engine/gui/FramedImageWidget.h"

#include "engine/core/Geometry.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

FramedImageWidget::FramedImageWidget(Texture* picture, int x, int y, int frameWidth, const Color& color,
                                     Texture* frame)
    : ImageWidget(picture, x, y), border(frameWidth < 0 ? 0 : frameWidth), frameColor(color),
      frameTexture(frame) {
    // The box grows by the border on each side: a 100x80 picture with border 5 gives 110x90.
    rect.w += 2 * border;
    rect.h += 2 * border;
}

void FramedImageWidget::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    // Four strips, so a picture with transparent parts shows what lies beneath.
    const int inner = rect.h - 2 * border;
    // A zero border or a fully transparent frame colour skips the strips.
    if (border > 0 && frameColor.a > 0) {
        g.fillRect(0, 0, rect.w, border, frameColor);
        g.fillRect(0, rect.h - border, rect.w, border, frameColor);
        // The side strips run only between the top and bottom strips, so the corners are not
        // filled twice.
        g.fillRect(0, border, border, inner, frameColor);
        g.fillRect(rect.w - border, border, border, inner, frameColor);
    }
    if (texture) g.drawImage(border, border, texture, color);
    if (frameTexture) {
        // The whole frame texture is the source, scaled to the full box size.
        const RectF all(0.0f, 0.0f, float(frameTexture->getWidth()), float(frameTexture->getHeight()));
        g.drawImageScaled(0, 0, rect.w, rect.h, frameTexture, all, Color::white);
    }
}
