/*
 * Draws a hint button whose picture follows the pointer through normal, over and pressed looks,
 * and reports each change to its listener under the button's id. Hits are tested against the
 * opaque pixels of the picture currently shown. The hint count is cached as text by setCount. An
 * optional glow is an endless chain of one-second pulses: each pulse ends in actionFinished, which
 * parks it in spentGlow and starts the next, and update frees the parked pulse before advancing
 * the live one.
 */
#include "game/scenescreen/HintButton.h"

#include "engine/app/MouseEvent.h"
#include "engine/core/Alignment.h"
#include "engine/gui/InterfaceSounds.h"
#include "engine/gui/PixelHit.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace {

const Color kCaptionColor(236, 222, 190, 255);
const Color kCountColor(255, 255, 255, 255);
// The caption sits under the button, the count in its upper right.
const int kCaptionBand = 24;
const int kCountInset = 8;

}  // namespace

// A missing pressed picture falls back to the over one, then to the normal one. Without a normal
// picture the rectangle keeps its default size.
HintButton::HintButton(const std::string& text, SimpleButtonListener* l, int buttonId, Texture* normal, Texture* over,
                       Texture* pressed, Font* captionFont_, Font* countFont_)
    : listener(l), id(buttonId), normalTexture(normal), overTexture(over ? over : normal),
      pressedTexture(pressed ? pressed : (over ? over : normal)), captionFont(captionFont_), countFont(countFont_),
      caption(text) {
    if (normal) rect = Rect(0, 0, normal->getWidth(), normal->getHeight());
}

HintButton::~HintButton() = default;

Texture* HintButton::currentTexture() const {
    switch (look) {
        case Look::Over: return overTexture;
        case Look::Pressed: return pressedTexture;
        case Look::Normal: break;
    }
    return normalTexture;
}

bool HintButton::contains(int px, int py) const {
    // Checking the rectangle first keeps the pixel lookup within the picture. Coordinates are made
    // local by subtracting the button's position.
    return Widget::contains(px, py) && isOpaqueAt(currentTexture(), px - rect.x, py - rect.y);
}

void HintButton::report(int code) {
    if (listener) listener->buttonEvent(id, code);
}

void HintButton::mouseEnter() {
    InterfaceSounds::play(InterfaceSounds::buttonOver);
    look = Look::Over;
    report(Entered);
}

void HintButton::mouseLeave() {
    look = Look::Normal;
    report(Left);
}

void HintButton::mousePressed(MouseEvent& event) {
    // Other buttons and chords neither change the look nor report.
    if (event.buttons != MouseEvent::Left) return;
    InterfaceSounds::play(InterfaceSounds::buttonPress);
    look = Look::Pressed;
    report(Pressed);
}

void HintButton::mouseReleased(MouseEvent& event) {
    if (event.buttons != MouseEvent::Left) return;
    const bool wasPressed = look == Look::Pressed;
    // The manager hands the release to the pressed widget wherever the pointer
    // went; only a release over the button uses it. The look is tested on the
    // pressed picture, which is the one the player saw.
    const bool over = contains(event.x, event.y);
    look = over ? Look::Over : Look::Normal;
    if (wasPressed && over) report(Released);
}

void HintButton::setCount(int hints) {
    count = hints;
    countText = std::to_string(hints);
}

void HintButton::setGlow(bool on) {
    if (!on) {
        glow.reset();
        glowAlpha = 0;
        return;
    }
    // A glow that is already running is left alone, so repeated calls do not restart it.
    if (!glow) startGlowPulse();
}

// Raises the alpha by 255 over half a second, then lowers it by 255 over the next half. Zeroing it
// first makes the relative steps run 0 to 255 to 0.
void HintButton::startGlowPulse() {
    auto* pulse = new ActionSequence();
    pulse->add(new RelIncrementator<int>(Duration(kGlowHalfMs), &glowAlpha, 255));
    pulse->add(new RelIncrementator<int>(Duration(kGlowHalfMs), &glowAlpha, -255));
    glowAlpha = 0;
    glow.reset(pulse);
    glow->start(this, 0);
}

void HintButton::actionFinished(int finishedId) {
    (void)finishedId;
    // Called from inside the pulse's own update: park it, then pulse anew.
    spentGlow = std::move(glow);
    startGlowPulse();
}

void HintButton::update(int dt, ScreenBase& screen) {
    (void)screen;
    // Freed here, outside the pulse's own update, before the live pulse advances.
    spentGlow.reset();
    if (glow) glow->update(dt);
}

void HintButton::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    if (Texture* picture = currentTexture()) g.drawImage(0, 0, picture, Color::white);
    if (glow && overTexture && glowAlpha > 0) {
        // Clamped because the relative steps may overshoot.
        const int alpha = glowAlpha > 255 ? 255 : glowAlpha;
        g.drawImage(0, 0, overTexture, Color(255, 255, 255, uint8_t(alpha)));
    }
    // Caption and count shift one pixel right and down while pressed.
    const int sink = look == Look::Pressed ? 1 : 0;
    // The caption band is 12 pixels wider than the button and starts 2 pixels above its bottom
    // edge.
    if (captionFont)
        captionFont->drawTextInRect(g, Rect(sink - 6, rect.h - 2 + sink, rect.w + 12, kCaptionBand), caption,
                                    kCaptionColor, AlignCentre, AlignMiddle, false);
    if (countFont) {
        // Right-aligns the count. For a 100-wide button and a 20-wide text, x is 100 - 8 - 20 =
        // 72.
        const int x = rect.w - kCountInset - countFont->getTextWidth(countText);
        countFont->drawString(g, x + sink, kCountInset + sink, countText, kCountColor);
    }
}
