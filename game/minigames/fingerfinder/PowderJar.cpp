#include "game/minigames/fingerfinder/PowderJar.h"

PowderJar::PowderJar(Texture* closedLook, Texture* closedOverLook, Texture* open, SimpleButtonListener* listener, int id)
    : StaticImageButton(closedOverLook, open, listener, closedLook, id),
      closed(closedLook),
      closedOver(closedOverLook),
      openLook(open) {}

void PowderJar::setOpen(bool on) {
    open = on;
    normalTexture = on ? openLook : closed;
    overTexture = on ? openLook : closedOver;
    if (!pressed) currentTexture = hovered ? overTexture : normalTexture;
}
