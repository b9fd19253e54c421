/*
 * Turns pointer drags along one axis into a value from 0 to 1, and draws the knob at the matching
 * offset on a stretched rail. mousePressed starts a drag and reuses mouseMoved, which sets the
 * value and tells the listener on each move. The drag ends on mouseReleased or on a move with no
 * buttons held, and setValue never notifies.
 */
#include "engine/gui/SliderWidget.h"

#include "engine/app/MouseEvent.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace {
// Null textures count as zero-sized, so a slider may be built without either picture.
int widthOf(const Texture* t) { return t ? t->getWidth() : 0; }
int heightOf(const Texture* t) { return t ? t->getHeight() : 0; }
int larger(int a, int b) { return a > b ? a : b; }

float clampUnit(float v) {
    // Also turns NaN into 0.
    if (!(v > 0.0f)) return 0.0f;
    return v > 1.0f ? 1.0f : v;
}
}  // namespace

SliderWidget::SliderWidget(SliderListener* l, int sliderId, Texture* rail, Texture* knob, int length, bool upright)
    : listener(l), id(sliderId), railTexture(rail), knobTexture(knob), vertical(upright),
      trackLength(length < 0 ? 0 : length) {
    if (vertical) {
        // Half the knob's length: taking it off the pointer position makes the knob's centre, not
        // its edge, follow the pointer.
        grabOffset = heightOf(knob) / 2;
        // The knob overhangs the track by its own length, e.g. a 100-pixel track and a 20-pixel
        // knob give a 120-pixel-tall slider.
        rect = Rect(0, 0, larger(widthOf(rail), widthOf(knob)), trackLength + heightOf(knob));
    } else {
        grabOffset = widthOf(knob) / 2;
        rect = Rect(0, 0, trackLength + widthOf(knob), larger(heightOf(rail), heightOf(knob)));
    }
}

void SliderWidget::setValue(float v) { value = clampUnit(v); }

void SliderWidget::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    // Knob offset in pixels, rounded to nearest: value 0.5 on a 101-pixel track gives int(50.5 +
    // 0.5) = 51.
    const int travel = int(value * float(trackLength) + 0.5f);
    if (vertical) {
        if (railTexture) {
            const RectF all(0.0f, 0.0f, float(widthOf(railTexture)), float(heightOf(railTexture)));
            g.drawImageScaled((rect.w - widthOf(railTexture)) / 2, 0, widthOf(railTexture), rect.h, railTexture,
                              all, Color::white);
        }
        if (knobTexture) g.drawImage((rect.w - widthOf(knobTexture)) / 2, travel, knobTexture, Color::white);
    } else {
        if (railTexture) {
            const RectF all(0.0f, 0.0f, float(widthOf(railTexture)), float(heightOf(railTexture)));
            g.drawImageScaled(0, (rect.h - heightOf(railTexture)) / 2, rect.w, heightOf(railTexture), railTexture,
                              all, Color::white);
        }
        if (knobTexture) g.drawImage(travel, (rect.h - heightOf(knobTexture)) / 2, knobTexture, Color::white);
    }
}

void SliderWidget::mousePressed(MouseEvent& event) {
    dragging = true;
    mouseMoved(event);
}

void SliderWidget::mouseMoved(MouseEvent& event) {
    if (!dragging) return;
    // A release the slider never heard (let go outside the window) ends the drag.
    if (event.buttons == 0) {
        dragging = false;
        return;
    }
    // Pointer position relative to the slider, less grabOffset; e.g. x 70 on a slider at 10 with
    // grabOffset 10 and trackLength 100 gives 50, so the value becomes 0.5.
    const int p = vertical ? event.y - grabOffset - rect.y : event.x - grabOffset - rect.x;
    // A slider without travel has only one place to be.
    value = trackLength > 0 ? clampUnit(float(p) / float(trackLength)) : 0.0f;
    if (listener) listener->sliderChanged(id, value);
}

void SliderWidget::mouseReleased(MouseEvent& event) {
    (void)event;
    dragging = false;
}
