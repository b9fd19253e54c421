#pragma once

#include "engine/gui/FadingImageWidget.h"

class SimpleButtonListener;

// A fading image that works as a button: its active picture fades in under the
// pointer, and only its opaque pixels react.
class ActiveFadingImageWidget final : public FadingImageWidget {
public:
    ActiveFadingImageWidget(Texture* baseTexture, Texture* activeTexture, int x, int y, int fadeLength,
                            SimpleButtonListener* listener, int id);

    void mousePressed(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    void mouseLeave() override;
    void mouseEnter() override;
    bool contains(int px, int py) const override;

    // A disabled widget also fades its active picture out and forgets a press.
    void setEnabled(bool on) override;

    int getId() const { return id; }
    bool isPressed() const { return pressed; }

private:
    SimpleButtonListener* listener;
    bool pressed = false;
    int id;
};
