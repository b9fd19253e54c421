/*
 * Draws and drives one deflector button. The mouse handlers keep the hovered and pressed flags,
 * which pick the prism and screw pictures and decide clicks. turnTo starts a countdown that update
 * runs down by each frame's dt, and draw uses it to swing the prism frame of the current
 * orientation into place.
 */
#include "game/minigames/deflector/DeflectorPiece.h"

#include "engine/gui/InterfaceSounds.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace {
const Color kWarm(255, 226, 150, 255);
}  // namespace

DeflectorPiece::DeflectorPiece(const DeflectorPieceLooks& pictures, int size, int pieceId, SimpleButtonListener* l,
                               int x, int y, int facing)
    : looks(pictures), id(pieceId), listener(l), orientation(facing) {
    setRect(Rect(x, y, 0, size, size));
}

Texture* DeflectorPiece::currentPrism() const {
    if (turnable && pressed && looks.prismDown) return looks.prismDown;
    if (turnable && hovered && looks.prismOver) return looks.prismOver;
    return looks.prism;
}

void DeflectorPiece::turnTo(int facing) {
    orientation = facing;
    turnLeft = kTurnMs;
}

void DeflectorPiece::setOrientation(int facing) {
    orientation = facing;
    turnLeft = 0;
    glow = 0;
}

// Clearing pressed means a release after disabling reports no click.
void DeflectorPiece::setTurnable(bool on) {
    turnable = on;
    if (!on) pressed = false;
}

void DeflectorPiece::update(int dt, ScreenBase& screen) {
    (void)screen;
    turnLeft = dt >= turnLeft ? 0 : turnLeft - dt;
}

void DeflectorPiece::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    Texture* prism = currentPrism();
    const float half = rect.w / 2.0f;
    g.pushTransform();
    g.translate(half, half);
    // Still swinging: the new face drawn a little short of its place, eased out.
    if (turnLeft > 0) {
        const float left = float(turnLeft) / kTurnMs;
        g.rotate(-90.0f * left * left, 0, 0, 1);
    }
    if (prism) g.drawImageFrameH(int(-half), int(-half), 4, orientation, prism, Color::white);
    g.popTransform();
    // A glow of 255 lays an overlay of alpha 85; the screw is drawn after the pop, so it never
    // rotates.
    if (glow > 0) g.fillRect(0, 0, rect.w, rect.h, Color(kWarm.r, kWarm.g, kWarm.b, uint8_t(glow / 3)));
    Texture* screw = turnable && pressed ? looks.screwDown : turnable && hovered ? looks.screwOver : looks.screw;
    if (screw) g.drawImage((rect.w - screw->getWidth()) / 2, (rect.h - screw->getHeight()) / 2, screw, Color::white);
}

void DeflectorPiece::mouseEnter() {
    hovered = true;
    if (turnable) InterfaceSounds::play(InterfaceSounds::buttonOver);
}

// Leaving cancels a press, so dragging off a piece before release is no click.
void DeflectorPiece::mouseLeave() {
    hovered = false;
    pressed = false;
}

void DeflectorPiece::mousePressed(MouseEvent& event) {
    (void)event;
    if (turnable) pressed = true;
}

void DeflectorPiece::mouseReleased(MouseEvent& event) {
    (void)event;
    const bool click = pressed && hovered;
    pressed = false;
    if (click && listener) listener->buttonEvent(id, ButtonClicked);
}
