#pragma once

#include "engine/gui/StaticImageButton.h"

// The powder jar: a click takes the brush out, another puts it back. With the
// brush out the jar shows open, its brush gone, hovered or not.
class PowderJar final : public StaticImageButton {
public:
    // Textures are not owned.
    PowderJar(Texture* closed, Texture* closedOver, Texture* open, SimpleButtonListener* listener, int id);

    void setOpen(bool on);
    bool isOpen() const { return open; }

private:
    Texture* closed;
    Texture* closedOver;
    Texture* openLook;
    bool open = false;
};
