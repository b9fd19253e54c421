#pragma once

#include "engine/gui/SimpleTextButton.h"

class Texture;

// A text button drawn with pictures: one per look, with the caption centred on it.
class SimpleImageButton final : public SimpleTextButton {
public:
    // Textures are not owned; a missing over or pressed picture falls back to
    // the normal one. The button takes the normal picture's size.
    SimpleImageButton(const std::string& text, SimpleButtonListener* listener, Font* font, int id,
                      Texture* normalTexture, Texture* overTexture, Texture* pressedTexture);

    void draw(Graphics& g, ScreenBase& screen) override;

private:
    Texture* normalTexture;
    Texture* overTexture;
    Texture* pressedTexture;
};
