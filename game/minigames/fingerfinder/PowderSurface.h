#pragma once

#include "engine/gui/Widget.h"
#include "game/minigames/frame/TransparentAreaMeter.h"

class PaintQueue;
class SimpleButtonListener;
class Texture;

// The surface that takes the powder. Its layer (the surface dusted, prints and
// all) starts clear; with the brush loaded, a press and every motion while held
// stamp the brush's mask into the layer's alpha through the puzzle's paint
// queue, so the prints come up where the brush has been, a little more with
// each pass. The meter keeps how much of the layer holds powder. A press
// without the brush is reported to the listener as a click, so the screen can
// point at the jar.
class PowderSurface final : public Widget {
public:
    // Textures are not owned; the queue is the puzzle's.
    PowderSurface(Texture* layer, Texture* brushMask, PaintQueue& queue, SimpleButtonListener* listener, int id, int x,
                  int y, int width, int height);

    void draw(Graphics& g, ScreenBase& screen) override;
    void mousePressed(MouseEvent& event) override;
    void mouseMoved(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;

    void setBrushLoaded(bool on);
    bool isBrushLoaded() const { return brushLoaded; }
    // The button went up, wherever the pointer was.
    void stopBrushing() { brushing = false; }
    bool isBrushing() const { return brushing; }
    // Takes every grain of powder off (a restart).
    void clear();

    // Thousandths of the surface that hold powder, as of the last update.
    int dustedPermille() const { return meter.coveredPermille(); }
    int getStamps() const { return stamps; }

private:
    void stamp(int x, int y);

    Texture* layer;
    Texture* brushMask;
    PaintQueue& queue;
    SimpleButtonListener* listener;
    int id;
    TransparentAreaMeter meter;
    bool brushLoaded = false;
    bool brushing = false;
    int stamps = 0;
};
