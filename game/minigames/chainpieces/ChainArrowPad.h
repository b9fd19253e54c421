#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/gui/Widget.h"

class SimpleButtonListener;
class Texture;

// The brass arrows that move the picked-up piece: a pair that turns it (left
// half anticlockwise, right half clockwise) or a cross of four that moves it
// (zones: right, down, left, up, each the quarter of the pad its arrow points
// into). The pad is dull until a piece is picked up; then the arrow under the
// pointer lights and a press sinks it. A press and release on one arrow
// reports the pad's first id plus the arrow's zone.
class ChainArrowPad final : public Widget {
public:
    enum Kind { Turn, Move };
    enum TurnZone { Anticlockwise, Clockwise };
    enum MoveZone { Right, Down, Left, Up };

    // Textures are not owned; the pad takes the dull one's size.
    ChainArrowPad(Kind kind, Texture* dull, Texture* lit, int firstId, SimpleButtonListener* listener, int x, int y);

    void draw(Graphics& g, ScreenBase& screen) override;
    void mousePressed(MouseEvent& event) override;
    void mouseMoved(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    void mouseLeave() override;

    // A piece is picked up: the arrows take clicks.
    void setLive(bool on);
    bool isLive() const { return live; }
    int zones() const { return kind == Turn ? 2 : 4; }
    // The zone under a point in screen coordinates; -1 outside the pad.
    int zoneAt(int x, int y) const;
    // A point well inside a zone, in screen coordinates.
    Point zoneCentre(int zone) const;
    int hoveredZone() const { return hovered; }
    int pressedZone() const { return pressed; }

private:
    void shadeZone(Graphics& g, int zone, const Color& colour) const;

    Kind kind;
    Texture* dull;
    Texture* lit;
    int firstId;
    SimpleButtonListener* listener;
    bool live = false;
    int hovered = -1;
    int pressed = -1;
};
