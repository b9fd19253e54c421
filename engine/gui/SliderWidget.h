#pragma once

#include "engine/gui/Widget.h"

class SliderListener;
class Texture;

// A knob on a rail, dragged to choose a value from 0 to 1. The knob's centre
// follows the pointer, even when the pointer leaves the slider while dragging.
class SliderWidget final : public Widget {
public:
    // Textures are not owned. The knob travels `trackLength` pixels; the rail is
    // drawn across the whole travel plus the knob, centred on the knob's path.
    SliderWidget(SliderListener* listener, int id, Texture* railTexture, Texture* knobTexture, int trackLength,
                 bool vertical = false);

    void draw(Graphics& g, ScreenBase& screen) override;
    void mousePressed(MouseEvent& event) override;
    void mouseMoved(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;

    // Clamped to 0..1; does not tell the listener.
    void setValue(float v);
    float getValue() const { return value; }
    bool isDragging() const { return dragging; }
    int getTrackLength() const { return trackLength; }

private:
    SliderListener* listener;
    int id;
    Texture* railTexture;
    Texture* knobTexture;
    float value = 0.0f;
    bool vertical;
    int grabOffset = 0;
    int trackLength;
    bool dragging = false;
};
