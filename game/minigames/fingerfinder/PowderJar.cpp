/*
 * Jar button that swaps its normal and hover textures between the closed and open looks, and
 * overlays a blinking lit look while a beckon countdown runs.
 */
#include "game/minigames/fingerfinder/PowderJar.h"

#include "engine/render/Graphics.h"

PowderJar::PowderJar(Texture* closedLook, Texture* closedOverLook, Texture* open, SimpleButtonListener* listener, int id)
    : StaticImageButton(closedOverLook, open, listener, closedLook, id),
      closed(closedLook),
      closedOver(closedOverLook),
      openLook(open) {}

void PowderJar::setOpen(bool on) {
    open = on;
    normalTexture = on ? openLook : closed;
    overTexture = on ? openLook : closedOver;
    // Left alone while pressed, so the press look is not replaced mid-click.
    if (!pressed) currentTexture = hovered ? overTexture : normalTexture;
}

void PowderJar::update(int dt, ScreenBase& screen) {
    StaticImageButton::update(dt, screen);
    if (beckonMs > 0) beckonMs = dt >= beckonMs ? 0 : beckonMs - dt;
}

void PowderJar::draw(Graphics& g, ScreenBase& screen) {
    StaticImageButton::draw(g, screen);
    // Three blinks of the lit look.
    if (visible && beckonMs > 0 && beckonMs * 6 / kBeckonMs % 2 == 1) g.drawImage(0, 0, closedOver, Color::white);
}
