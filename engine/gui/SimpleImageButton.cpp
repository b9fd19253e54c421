/*
 * Draws a text button from up to three pictures, chosen by the same look logic as the plain text
 * button, with the caption laid over the picture.
 */
#include "engine/gui/SimpleImageButton.h"

#include "engine/core/Alignment.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

SimpleImageButton::SimpleImageButton(const std::string& caption, SimpleButtonListener* l, Font* f, int buttonId,
                                     Texture* normal, Texture* over, Texture* pressedTex)
    : SimpleTextButton(caption, l, f, buttonId), normalTexture(normal), overTexture(over ? over : normal),
      pressedTexture(pressedTex ? pressedTex : normal) {
    // The box sits at its own origin with the normal picture's size; without a normal picture the
    // rectangle is left as it was.
    if (normal) rect = Rect(0, 0, normal->getWidth(), normal->getHeight());
}

void SimpleImageButton::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    const Look look = currentLook();
    // Pressed wins over hovered; fallbacks in the constructor mean the over and pressed pictures
    // are only null when the normal one is.
    Texture* picture = look == Look::Pressed ? pressedTexture : look == Look::Hovered ? overTexture : normalTexture;
    if (picture) g.drawImage(0, 0, picture, Color::white);
    if (!font) return;
    const Color& fore = look == Look::Pressed ? textPressed : look == Look::Hovered ? textHovered : textNormal;
    // Pressed captions sink by a pixel, as the picture does.
    const int sink = look == Look::Pressed ? 1 : 0;
    // The caption is centred in the widget's own box; the pressed look shifts that box one pixel
    // right and down.
    font->drawTextInRect(g, Rect(sink, sink, rect.w, rect.h), text, fore, AlignCentre, AlignMiddle, false);
}
