/*
 * A plate widget with clickable zones: four arrows split along the diagonals, or a turn plate
 * split into left and right halves. Mouse moves and presses track the hovered and pressed zone,
 * `draw` shades them, and a release on the pressed zone reports `firstId + zone` to the listener.
 * While not live, the plate shows its dull picture and takes no presses.
 */
#include "game/minigames/chainpieces/ChainArrowPad.h"

#include <cstdlib>

#include "engine/app/MouseEvent.h"
#include "engine/core/Color.h"
#include "engine/gui/InterfaceSounds.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace {
const Color kHoverLight(255, 240, 200, 70);
const Color kPressShade(0, 0, 0, 90);
constexpr int kRimInset = 9;
}  // namespace

ChainArrowPad::ChainArrowPad(Kind padKind, Texture* dullLook, Texture* litLook, int first, SimpleButtonListener* l,
                             int x, int y)
    : kind(padKind), dull(dullLook), lit(litLook), firstId(first), listener(l) {
    setRect(Rect(x, y, 0, dull ? dull->getWidth() : 0, dull ? dull->getHeight() : 0));
}

void ChainArrowPad::setLive(bool on) {
    live = on;
    // Turning off drops any press, so a later release cannot click.
    if (!on) pressed = -1;
}

int ChainArrowPad::zoneAt(int x, int y) const {
    // Points outside give -1. Offsets are measured from the plate's centre.
    if (!contains(x, y)) return -1;
    const int dx = x - (rect.x + rect.w / 2), dy = y - (rect.y + rect.h / 2);
    // Left of centre turns anticlockwise; the exact centre column counts as clockwise.
    if (kind == Turn) return dx < 0 ? Anticlockwise : Clockwise;
    // The quarter the point lies in, split along the diagonals.
    if (std::abs(dx) >= std::abs(dy)) return dx >= 0 ? Right : Left;
    return dy >= 0 ? Down : Up;
}

Point ChainArrowPad::zoneCentre(int zone) const {
    const int cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2;
    // Turn zones are marked at a quarter in from each side, and arrows at a sixth in from their
    // side.
    if (kind == Turn) return Point(zone == Anticlockwise ? rect.x + rect.w / 4 : rect.x + rect.w * 3 / 4, cy);
    switch (zone) {
        case Right: return Point(rect.x + rect.w * 5 / 6, cy);
        case Down: return Point(cx, rect.y + rect.h * 5 / 6);
        case Left: return Point(rect.x + rect.w / 6, cy);
        default: return Point(cx, rect.y + rect.h / 6);
    }
}

void ChainArrowPad::shadeZone(Graphics& g, int zone, const Color& colour) const {
    // Kept inside the plate's rim, which the picture draws a little in from its edge.
    const float w = float(rect.w), h = float(rect.h), in = float(kRimInset);
    if (kind == Turn) {
        // Coordinates here are the plate's own, as in `draw`, which draws the picture at 0,0.
        g.fillRect(zone == Anticlockwise ? kRimInset : rect.w / 2, kRimInset, rect.w / 2 - kRimInset, rect.h - 2 * kRimInset,
                   colour);
        return;
    }
    const PointF centre(w / 2, h / 2);
    // The corners run clockwise from top left, each 9 pixels in; a zone takes one corner and the
    // next.
    const PointF corners[4] = {PointF(in, in), PointF(w - in, in), PointF(w - in, h - in), PointF(in, h - in)};
    // Each zone is the triangle between the centre and the side its arrow points at.
    const int firstCorner[4] = {1, 2, 3, 0};
    g.fillTriangle(centre, corners[firstCorner[zone]], corners[(firstCorner[zone] + 1) % 4], colour);
}

void ChainArrowPad::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    Texture* look = live ? lit : dull;
    if (!look) return;
    g.drawImage(0, 0, look, Color::white);
    if (!live) return;
    // The press shade shows only while the pointer is still over the pressed zone; otherwise the
    // hovered zone is lit.
    if (pressed >= 0 && pressed == hovered) shadeZone(g, pressed, kPressShade);
    else if (hovered >= 0) shadeZone(g, hovered, kHoverLight);
}

void ChainArrowPad::mouseMoved(MouseEvent& event) {
    const int zone = zoneAt(event.x, event.y);
    // The hover sound plays only on entering a new zone of a live plate.
    if (zone != hovered && zone >= 0 && live) InterfaceSounds::play(InterfaceSounds::buttonOver);
    hovered = zone;
}

void ChainArrowPad::mouseLeave() {
    hovered = -1;
    pressed = -1;
}

void ChainArrowPad::mousePressed(MouseEvent& event) {
    hovered = zoneAt(event.x, event.y);
    // The hover is updated even when the plate is not live, but a press is recorded only while it
    // is live.
    if (live) pressed = hovered;
}

void ChainArrowPad::mouseReleased(MouseEvent& event) {
    const int zone = zoneAt(event.x, event.y);
    // A click needs the release to land in the zone that was pressed.
    const bool click = live && pressed >= 0 && zone == pressed;
    pressed = -1;
    if (click && listener) listener->buttonEvent(firstId + zone, ButtonClicked);
}
