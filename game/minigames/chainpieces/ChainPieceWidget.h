#pragma once

#include "engine/core/Color.h"
#include "engine/gui/Widget.h"

class SimpleButtonListener;
class Texture;

// One piece of the chain on the board. Its pictures lie along the x axis (first
// link on the left) and are turned on drawing; it lights up under the pointer,
// shows its picked-up look while it is the piece the arrows move, and slides and
// swings smoothly to each new place. A press and release on it reports a click.
class ChainPieceWidget final : public Widget {
public:
    static constexpr int kTweenMs = 120;

    struct Looks {
        Texture* normal = nullptr;
        Texture* over = nullptr;
        Texture* picked = nullptr;
    };

    // Textures are not owned; `quarterTurns` clockwise from lying along x, the
    // widget's rectangle covering the squares the piece lies on.
    ChainPieceWidget(const Looks& looks, int id, SimpleButtonListener* listener, const Rect& squares, int quarterTurns);

    void update(int dt, ScreenBase& screen) override;
    void draw(Graphics& g, ScreenBase& screen) override;
    void mousePressed(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    void mouseEnter() override;
    void mouseLeave() override;

    // Moves to new squares and a new turn over kTweenMs (the short way round).
    void moveTo(const Rect& squares, int quarterTurns);
    // A step the board refused: a short nudge towards the edge and back.
    void bump(int dx, int dy);
    // Jumps there at once (a new deal).
    void placeAt(const Rect& squares, int quarterTurns);
    void setPicked(bool on) { picked = on; }
    // Input is taken only while the puzzle is in play.
    void setActive(bool on);
    // 0 to 255: the brass glow of the winning flourish.
    void setGlow(int alpha) { glow = alpha; }

    bool isPicked() const { return picked; }
    bool isHovered() const { return hovered; }
    bool isTweening() const { return tweenLeft > 0; }
    bool isBumping() const { return bumpLeft > 0; }
    int getId() const { return id; }
    // The picture drawn now: picked, lit under the pointer, or at rest.
    Texture* currentTexture() const;

private:
    Looks looks;
    int id;
    SimpleButtonListener* listener;
    bool active = true;
    bool picked = false;
    bool hovered = false;
    bool pressed = false;
    int glow = 0;
    // Where the picture's centre is drawn and at what angle, tweened to the rectangle's.
    float centreX = 0, centreY = 0, angle = 0;
    float fromX = 0, fromY = 0, fromAngle = 0, toAngle = 0;
    int tweenLeft = 0;
    int bumpX = 0, bumpY = 0, bumpLeft = 0;
};
