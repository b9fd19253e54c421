#pragma once

#include "engine/gui/Widget.h"

class CheckBoxListener;
class Texture;

// A box that flips between checked and unchecked on every press.
class CheckBoxWidget final : public Widget {
public:
    // Textures are not owned; the box takes the unchecked picture's size.
    CheckBoxWidget(CheckBoxListener* listener, int id, Texture* uncheckedTexture, Texture* checkedTexture);

    void draw(Graphics& g, ScreenBase& screen) override;
    void mousePressed(MouseEvent& event) override;

    // Does not tell the listener: the screen sets what it already knows.
    void setChecked(bool on) { checked = on; }
    bool isChecked() const { return checked; }

private:
    CheckBoxListener* listener;
    int id;
    Texture* uncheckedTexture;
    Texture* checkedTexture;
    bool checked = false;
};
