/*
 * Implements a square map-point button. The constructor centres its rect on the point, and the
 * setters hand it a marker strip, an optional picture pair and two hover rings. draw layers these
 * under one tint, chosen from the refusal flash, the press and plain white. update counts the
 * refusal flash down. A click reaches the listener only when both the press and the release happen
 * while the pointer is over the widget.
 */
#include "game/minigames/pathfinding/PathPointWidget.h"

#include "engine/gui/InterfaceSounds.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace {
const Color kPressedTint(190, 180, 165, 255);
const Color kRefusalTint(255, 120, 110, 255);
}  // namespace

PathPointWidget::PathPointWidget(int pointId, SimpleButtonListener* l, Point at, int size)
    : id(pointId), listener(l), centre(at) {
    setRect(Rect(at.x - size / 2, at.y - size / 2, 0, size, size));
}

void PathPointWidget::setMarker(Texture* texture, int frameCount, int shown) {
    marker = texture;
    // Clamped so that draw never divides the strip's width by zero; an out-of-range frame falls
    // back to the first.
    frames = frameCount < 1 ? 1 : frameCount;
    frame = shown < 0 || shown >= frames ? 0 : shown;
}

void PathPointWidget::setPicture(Texture* normal, Texture* over) {
    picture = normal;
    pictureOver = over;
}

void PathPointWidget::setRings(Texture* allowedRing, Texture* refusedRing) {
    ringAllowed = allowedRing;
    ringRefused = refusedRing;
}

void PathPointWidget::update(int dt, ScreenBase& screen) {
    (void)screen;
    // Counts down without going below zero: with 150 ms left and a 200 ms step it becomes 0, not
    // -50.
    refusalLeft = dt >= refusalLeft ? 0 : refusalLeft - dt;
}

void PathPointWidget::drawCentred(Graphics& g, Texture* texture, const Color& tint) const {
    if (!texture) return;
    g.drawImage((rect.w - texture->getWidth()) / 2, (rect.h - texture->getHeight()) / 2, texture, tint);
}

void PathPointWidget::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    // The refusal flash wins over the press tint, so a refused click still shows red while the
    // button is held.
    const Color tint = refusalLeft > 0 ? kRefusalTint : pressed ? kPressedTint : Color::white;
    drawCentred(g, hovered && pictureOver ? pictureOver : picture, tint);
    if (marker) {
        // Each frame is an equal slice of the strip: a 120-pixel strip of 3 frames gives 40-pixel
        // frames.
        const int w = marker->getWidth() / frames, h = marker->getHeight();
        // On a place's picture the marker stands at its door, below the picture's middle.
        g.drawImageFrameH((rect.w - w) / 2, picture ? rect.h - h : (rect.h - h) / 2, frames, frame, marker, tint);
    }
    // The ring is drawn last and untinted, so it stays readable over a red flash.
    if (hovered) drawCentred(g, allowed ? ringAllowed : ringRefused, Color::white);
}

void PathPointWidget::mouseEnter() {
    hovered = true;
    if (allowed) InterfaceSounds::play(InterfaceSounds::buttonOver);
}

void PathPointWidget::mouseLeave() {
    hovered = false;
    pressed = false;
}

void PathPointWidget::mousePressed(MouseEvent& event) {
    (void)event;
    pressed = true;
}

void PathPointWidget::mouseReleased(MouseEvent& event) {
    (void)event;
    // Pressing, dragging off and releasing is no click, because mouseLeave clears pressed and the
    // release then finds neither flag set.
    const bool click = pressed && hovered;
    pressed = false;
    if (click && listener) listener->buttonEvent(id, ButtonClicked);
}
