#pragma once

#include "engine/core/Color.h"
#include "engine/gui/Widget.h"

class SimpleButtonListener;
class Texture;

// One of the two turning arrows. The arrows' pictures hold both arrows side by
// side (anticlockwise on the left); this button shows its own half in the
// normal, over or pressed look, and greys out while it cannot turn anything.
class TurnArrow final : public Widget {
public:
    // `side` 0 is the anticlockwise arrow, 1 the clockwise one. Textures are not owned.
    TurnArrow(Texture* normal, Texture* over, Texture* down, int side, int id, SimpleButtonListener* listener, int x,
              int y);

    void draw(Graphics& g, ScreenBase& screen) override;
    void mousePressed(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    void mouseEnter() override;
    void mouseLeave() override;

    // An arrow that cannot turn anything (no part chosen, a part turning) takes no clicks.
    void setUsable(bool on);
    bool isUsable() const { return usable; }
    bool isHovered() const { return hovered; }
    bool isPressed() const { return pressed; }
    // The picture shown now.
    Texture* currentTexture() const;

private:
    Texture* normal;
    Texture* over;
    Texture* down;
    int side;
    int id;
    SimpleButtonListener* listener;
    bool usable = false;
    bool hovered = false;
    bool pressed = false;
};
