#pragma once

#include "engine/core/Color.h"
#include "engine/gui/Widget.h"

class SimpleButtonListener;
class Texture;

// The record card on show in the print comparison: a person's card from the
// card strip with a print from the print strip on it. It lights up under the
// pointer and sinks while pressed, slides in when the deck is paged, shows a
// red cross once struck off and a green tick when it matched. A press and
// release on it reports a click.
class RecordCard final : public Widget {
public:
    static constexpr int kSlideMs = 220;
    static constexpr int kSlideDistance = 90;

    // Textures are not owned.
    RecordCard(Texture* cards, Texture* prints, Texture* over, int id, SimpleButtonListener* listener, int x, int y);

    void update(int dt, ScreenBase& screen) override;
    void draw(Graphics& g, ScreenBase& screen) override;
    void mousePressed(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    void mouseEnter() override;
    void mouseLeave() override;

    // Shows a card; `from` -1 slides it in from the left, 1 from the right, 0 at once.
    void show(int suspect, int print, bool struckOff, int from);
    void setStruckOff(bool on) { struckOff = on; }
    void setMatched(bool on) { matched = on; }
    // 0 to 255: the glow of a matched card.
    void setGlow(int alpha) { glow = alpha; }
    // Whether a click on it means anything now.
    void setPickable(bool on);

    bool isHovered() const { return hovered; }
    bool isPressed() const { return pressed; }
    bool isPickable() const { return pickable; }
    bool isSliding() const { return slideLeft > 0; }
    int getSuspect() const { return suspect; }
    int getPrint() const { return print; }

private:
    Texture* cards;
    Texture* prints;
    Texture* over;
    int id;
    SimpleButtonListener* listener;
    int suspect = 0;
    int print = 0;
    bool struckOff = false;
    bool matched = false;
    bool pickable = true;
    bool hovered = false;
    bool pressed = false;
    int glow = 0;
    int slideFrom = 0;
    int slideLeft = 0;
};
