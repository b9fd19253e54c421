#pragma once

#include "engine/core/Color.h"
#include "engine/gui/Widget.h"

class SimpleButtonListener;
class Texture;

// The pictures one deflector is drawn from: the prism strips (a frame for each
// orientation) at rest, under the pointer and pressed, and its brass pivot screw.
struct DeflectorPieceLooks {
    Texture* prism = nullptr;
    Texture* prismOver = nullptr;
    Texture* prismDown = nullptr;
    Texture* screw = nullptr;
    Texture* screwOver = nullptr;
    Texture* screwDown = nullptr;
};

// One deflector on the signal board. It lights under the pointer and sinks
// while pressed; a press and release reports a click, and each new orientation
// is shown swinging a quarter clockwise into place.
class DeflectorPiece final : public Widget {
public:
    static constexpr int kTurnMs = 140;

    DeflectorPiece(const DeflectorPieceLooks& looks, int size, int id, SimpleButtonListener* listener, int x, int y,
                   int orientation);

    void update(int dt, ScreenBase& screen) override;
    void draw(Graphics& g, ScreenBase& screen) override;
    void mousePressed(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    void mouseEnter() override;
    void mouseLeave() override;

    // Swings from the orientation before to `orientation`.
    void turnTo(int orientation);
    // Shows `orientation` at once (a new deal).
    void setOrientation(int orientation);
    void setTurnable(bool on);
    // 0 to 255: the warm light of the winning flourish.
    void setGlow(int alpha) { glow = alpha; }

    int getOrientation() const { return orientation; }
    bool isTurning() const { return turnLeft > 0; }
    bool isTurnable() const { return turnable; }
    bool isHovered() const { return hovered; }
    bool isPressed() const { return pressed; }
    // The prism strip drawn now: pressed, lit under the pointer, or at rest.
    Texture* currentPrism() const;

private:
    DeflectorPieceLooks looks;
    int id;
    SimpleButtonListener* listener;
    int orientation;
    bool turnable = true;
    bool hovered = false;
    bool pressed = false;
    int glow = 0;
    int turnLeft = 0;
};
