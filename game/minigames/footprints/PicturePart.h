#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/gui/Widget.h"

class SimpleButtonListener;
class Texture;

// One part of a footprints picture: a square of the shingle or a ring of the
// rotator's disc, cut from its picture and drawn turned about its centre. It
// turns smoothly to a new angle, lights up under the pointer, darkens while
// pressed and glows for the winning flourish; a press and release on it
// reports a click. A ring answers the pointer only between its two radii.
class PicturePart final : public Widget {
public:
    static constexpr int kTurnMs = 240;

    // A square part: `src` of `picture` (not owned), drawn at (x, y).
    static PicturePart* square(Texture* picture, const RectF& src, int id, SimpleButtonListener* listener, int x, int y);
    // A ring about (cx, cy) between `inner` and `outer`, its square of the
    // atlas starting at (cellX, cellY).
    static PicturePart* ring(Texture* atlas, int cellX, int cellY, int inner, int outer, int id,
                             SimpleButtonListener* listener, int cx, int cy);

    void update(int dt, ScreenBase& screen) override;
    void draw(Graphics& g, ScreenBase& screen) override;
    void mousePressed(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    void mouseEnter() override;
    void mouseLeave() override;
    bool contains(int px, int py) const override;

    // Turns to `degrees` clockwise from upright over kTurnMs, the short way round.
    void turnTo(float degrees);
    // Stands at `degrees` at once (a new deal).
    void standAt(float degrees);
    // Whether clicks are taken (not while the puzzle is busy or won).
    void setActive(bool on);
    void setSelected(bool on) { selected = on; }
    // 0 to 255: the warm glow of the winning flourish.
    void setGlow(int alpha) { glow = alpha; }

    bool isTurning() const { return turnLeft > 0; }
    bool isHovered() const { return hovered; }
    bool isPressed() const { return pressed; }
    bool isSelected() const { return selected; }
    bool isRing() const { return outerRadius > 0; }
    int getId() const { return id; }
    float getAngle() const { return angle; }
    int getInnerRadius() const { return innerRadius; }
    int getOuterRadius() const { return outerRadius; }
    // The tint the part is drawn with now.
    Color currentTint() const;

private:
    PicturePart(Texture* picture, const RectF& src, int id, SimpleButtonListener* listener);

    Texture* picture;
    RectF src;
    int id;
    SimpleButtonListener* listener;
    int innerRadius = 0, outerRadius = 0;
    bool active = true;
    bool hovered = false;
    bool pressed = false;
    bool selected = false;
    int glow = 0;
    float angle = 0, fromAngle = 0, toAngle = 0;
    int turnLeft = 0;
};
