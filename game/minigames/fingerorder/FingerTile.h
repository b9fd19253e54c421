#pragma once

#include "engine/core/Color.h"
#include "engine/gui/Widget.h"

class SimpleButtonListener;
class Texture;

// One print tile of the finger-order board. It lights up under the pointer and
// sinks while pressed only when it can slide, slides smoothly to a new place,
// and glows for the winning flourish. A press and release on it reports a click.
class FingerTile final : public Widget {
public:
    static constexpr int kSlideMs = 160;

    // The texture is not owned; the tile takes its size.
    FingerTile(Texture* print, int id, SimpleButtonListener* listener, int x, int y);

    void update(int dt, ScreenBase& screen) override;
    void draw(Graphics& g, ScreenBase& screen) override;
    void mousePressed(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    void mouseEnter() override;
    void mouseLeave() override;

    // Only a tile that can slide answers the pointer.
    void setMovable(bool on);
    // Moves to (x, y) over kSlideMs.
    void slideTo(int x, int y);
    // Jumps to (x, y) at once (a new deal).
    void placeAt(int x, int y);
    // 0 to 255: the brass glow of the winning flourish.
    void setGlow(int alpha) { glow = alpha; }

    bool isSliding() const { return slideLeft > 0; }
    bool isMovable() const { return movable; }
    bool isHovered() const { return hovered; }
    bool isPressed() const { return pressed; }
    int getId() const { return id; }
    // The tint the print is drawn with now: dimmed at rest, full when lit, dark when pressed.
    Color currentTint() const;

private:
    Texture* print;
    int id;
    SimpleButtonListener* listener;
    bool movable = false;
    bool hovered = false;
    bool pressed = false;
    int glow = 0;
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    int slideLeft = 0;
};
