#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/gui/Widget.h"

class SimpleButtonListener;
class Texture;

// One point of the town map. Under the pointer it shows a green ring where a
// click would take the route on or back, a red one where it would be refused;
// a refused click flashes it red for a moment. A place with a picture of its
// own (the docks, the Anchor, Corvane's house) shows that picture, lit on hover.
class PathPointWidget final : public Widget {
public:
    static constexpr int kRefusalMs = 400;

    // The widget is `size` square, centred on `centre`.
    PathPointWidget(int id, SimpleButtonListener* listener, Point centre, int size);

    // The marker: frame `frame` of a strip of `frames` equal frames (1 for a single picture).
    void setMarker(Texture* texture, int frames, int frame);
    void setPicture(Texture* normal, Texture* over);
    void setRings(Texture* allowedRing, Texture* refusedRing);
    void setAllowed(bool on) { allowed = on; }
    void flashRefusal() { refusalLeft = kRefusalMs; }

    void update(int dt, ScreenBase& screen) override;
    void draw(Graphics& g, ScreenBase& screen) override;
    void mousePressed(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;
    void mouseEnter() override;
    void mouseLeave() override;

    int getId() const { return id; }
    Point getCentre() const { return centre; }
    bool isAllowed() const { return allowed; }
    bool isHovered() const { return hovered; }
    bool isFlashing() const { return refusalLeft > 0; }
    int getFrame() const { return frame; }

private:
    void drawCentred(Graphics& g, Texture* texture, const Color& tint) const;

    int id;
    SimpleButtonListener* listener;
    Point centre;
    Texture* marker = nullptr;
    int frames = 1;
    int frame = 0;
    Texture* picture = nullptr;
    Texture* pictureOver = nullptr;
    Texture* ringAllowed = nullptr;
    Texture* ringRefused = nullptr;
    bool allowed = false;
    bool hovered = false;
    bool pressed = false;
    int refusalLeft = 0;
};
