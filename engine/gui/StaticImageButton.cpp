/*
 * Shows one of three textures according to hover and press state, reports enter, leave, press and
 * click to the listener, and can overlay a pulsing glow. The pointer callbacks update hovered and
 * pressed and pick currentTexture; a click needs a press followed by a release while still
 * hovered. The glow is an action sequence that raises pulseAlpha by 255 and then lowers it by 255.
 * It is driven by update, restarted from actionFinished, and drawn as the over texture at that
 * alpha while the normal picture shows.
 */
#include "engine/gui/StaticImageButton.h"

#include "engine/core/Alignment.h"
#include "engine/gui/InterfaceSounds.h"
#include "engine/gui/PixelHit.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/gui/WidgetManager.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace {
// Milliseconds for each half of the glow, up over 500 and down over 500, so one cycle takes a
// second.
constexpr int pulseHalfPeriod = 500;
}

StaticImageButton::StaticImageButton(Texture* over, Texture* pressedTex, SimpleButtonListener* l, Texture* normal,
                                     int buttonId, bool pulsing)
    : normalTexture(normal), overTexture(over), pressedTexture(pressedTex), listener(l), id(buttonId),
      currentTexture(normal) {
    if (normal) rect = Rect(0, 0, normal->getWidth(), normal->getHeight());
    if (pulsing) {
        // Owned through pulse; the increments are relative, so startPulse zeroes pulseAlpha before
        // each cycle to keep the peak at 255.
        auto* sequence = new ActionSequence();
        sequence->add(new RelIncrementator<int>(Duration(pulseHalfPeriod), &pulseAlpha, 255));
        sequence->add(new RelIncrementator<int>(Duration(pulseHalfPeriod), &pulseAlpha, -255));
        pulse.reset(sequence);
        startPulse();
    }
}

StaticImageButton::~StaticImageButton() = default;

void StaticImageButton::startPulse() {
    pulseAlpha = 0;
    // The button is the sequence's listener, so actionFinished runs once both halves are done.
    pulse->start(this, 0);
}

void StaticImageButton::actionFinished(int actionId) {
    (void)actionId;
    // Called from inside the pulse's own update: restarting it in place keeps
    // the glow going without freeing the action that is still on the stack.
    if (pulse) startPulse();
}

void StaticImageButton::update(int dt, ScreenBase& screen) {
    (void)screen;
    if (pulse) pulse->update(dt);
}

void StaticImageButton::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    if (!visible) return;
    // A disabled button keeps its current picture but is drawn through disabledTint.
    g.drawImage(0, 0, currentTexture, enabled ? Color::white : disabledTint);
    if (pulse && currentTexture == normalTexture && pulseAlpha > 0) {
        const int alpha = pulseAlpha > 255 ? 255 : pulseAlpha;
        g.drawImage(0, 0, overTexture, Color(255, 255, 255, uint8_t(alpha)));
    }
    drawLabel(g);
}

void StaticImageButton::drawLabel(Graphics& g) {
    if (labelFont) labelFont->drawTextInRect(g, labelRect, label, labelColor, labelAlign, AlignMiddle, false);
}

void StaticImageButton::mouseEnter() {
    if (!visible) return;
    if (!silent) InterfaceSounds::play(InterfaceSounds::buttonOver);
    if (listener) listener->buttonEvent(id, ButtonEntered);
    hovered = true;
    // Re-entering while a press is still held shows the pressed picture again.
    currentTexture = pressed ? pressedTexture : overTexture;
}

void StaticImageButton::mouseLeave() {
    if (listener) listener->buttonEvent(id, ButtonLeft);
    hovered = false;
    currentTexture = normalTexture;
}

void StaticImageButton::mousePressed(MouseEvent& event) {
    (void)event;
    if (!visible) return;
    if (!silent) InterfaceSounds::play(InterfaceSounds::buttonPress);
    if (listener) listener->buttonEvent(id, ButtonPressed);
    pressed = true;
    currentTexture = pressedTexture;
}

void StaticImageButton::mouseReleased(MouseEvent& event) {
    (void)event;
    // hovered decides the picture after release; a release away from the button clears pressed
    // without a click.
    currentTexture = hovered ? overTexture : normalTexture;
    const bool click = pressed && hovered;
    pressed = false;
    // Last: the listener may delete this button.
    if (click && listener) listener->buttonEvent(id, ButtonClicked);
}

void StaticImageButton::resetState() {
    hovered = pressed = false;
    currentTexture = normalTexture;
}

bool StaticImageButton::contains(int px, int py) const {
    if (!visible || !normalTexture) return false;
    const int lx = px - rect.x;
    const int ly = py - rect.y;
    if (lx < 0 || ly < 0 || lx >= normalTexture->getWidth() || ly >= normalTexture->getHeight()) return false;
    // The point must fall inside the normal texture and, unless rectangularHit is set, on an
    // opaque pixel of it.
    return rectangularHit || isOpaqueAt(normalTexture, lx, ly);
}

void StaticImageButton::setPosition(int x, int y) {
    const int w = normalTexture ? normalTexture->getWidth() : 0;
    const int h = normalTexture ? normalTexture->getHeight() : 0;
    // Depth is kept: a managed button set back to 0 would sort below the
    // screen's full-window listener and never be hit again.
    setRect(Rect(x, y, rect.z, w, h));
}

void StaticImageButton::setEnabled(bool on) {
    // Reset before disabling, so a disabled button is never left drawn hovered or pressed.
    if (!on) resetState();
    if (on != enabled) {
        Widget::setEnabled(on);
        return;
    }
    // Enabled again while enabled: still hover it if the pointer rests on it.
    if (on && manager) manager->refreshHoverFor(this);
}

void StaticImageButton::setLabel(Font* font, const std::string& text, const Rect& r, int align, const Color& color) {
    labelFont = font;
    label = text;
    labelRect = r;
    labelAlign = align;
    labelColor = color;
}
