#pragma once

#include "engine/gui/StaticImageButton.h"

// The powder jar: a click takes the brush out, another puts it back. With the
// brush out the jar shows open, its brush gone, hovered or not.
class PowderJar final : public StaticImageButton {
public:
    // Textures are not owned.
    PowderJar(Texture* closed, Texture* closedOver, Texture* open, SimpleButtonListener* listener, int id);

    void update(int dt, ScreenBase& screen) override;
    void draw(Graphics& g, ScreenBase& screen) override;

    void setOpen(bool on);
    bool isOpen() const { return open; }
    // Lights up a few times: the player tried the surface without the brush.
    void beckon() { beckonMs = kBeckonMs; }
    bool isBeckoning() const { return beckonMs > 0; }

    static constexpr int kBeckonMs = 1200;

private:
    Texture* closed;
    Texture* closedOver;
    Texture* openLook;
    bool open = false;
    int beckonMs = 0;
};
