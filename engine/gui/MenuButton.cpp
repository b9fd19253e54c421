/*
 * A menu entry with three flags: active, hovered and pressed. The mouse handlers update these
 * flags and tell the listener about enter, leave, press and click, playing sounds unless silent.
 * Each handler calls refreshLook, which starts a RelIncrementator moving highlightAlpha toward 255
 * or 0. update advances that animation, and draw uses the alpha for the highlight picture and the
 * flags to choose the font, colour and sink.
 */
#include "engine/gui/MenuButton.h"

#include "engine/core/Alignment.h"
#include "engine/gui/InterfaceSounds.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/gui/WidgetManager.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace {
const Color captionNormal(255, 255, 255, 255);
const Color captionPressed(215, 200, 170, 255);
const Color captionInactive(255, 255, 255, 110);
}  // namespace

MenuButton::MenuButton(const std::string& text, SimpleButtonListener* l, int buttonId, Font* normal, Font* over,
                       Texture* highlightTexture)
    : caption(text), listener(l), id(buttonId), normalFont(normal), overFont(over), highlight(highlightTexture) {
    // Without a highlight picture the rect stays as Widget set it.
    if (highlight) rect = Rect(0, 0, highlight->getWidth(), highlight->getHeight());
}

MenuButton::~MenuButton() = default;

void MenuButton::refreshLook() {
    const int target = active && hovered ? 255 : 0;
    // An unchanged target leaves the running fade alone instead of restarting it.
    if (target == highlightTarget) return;
    highlightTarget = target;
    // The same speed whatever the distance, so a quick in-and-out does not jump.
    const int distance = target - highlightAlpha;
    // The duration is in proportion to the distance: from alpha 100 heading to 0, the distance is
    // -100 and the length is 100*150/255 = 58 ms.
    const int length = (distance < 0 ? -distance : distance) * highlightFadeMs / 255;
    // reset drops any fade still running; the new one starts from the present alpha.
    effect.reset(new RelIncrementator<int>(Duration(length), &highlightAlpha, distance));
    effect->start(this, 0);
}

void MenuButton::update(int dt, ScreenBase& screen) {
    (void)screen;
    if (effect && effect->isRunning()) effect->update(dt);
}

void MenuButton::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    if (highlight && highlightAlpha > 0) {
        // Clamped because the alpha is only ever moved by relative steps.
        const int alpha = highlightAlpha > 255 ? 255 : highlightAlpha;
        g.drawImage(0, 0, highlight, Color(255, 255, 255, uint8_t(alpha)));
    }
    Font* font = hovered && overFont ? overFont : normalFont;
    if (!font) return;
    // An inactive button is always greyed, whatever its pressed or hovered state.
    const Color& color = !active ? captionInactive : pressed && hovered ? captionPressed : captionNormal;
    const int sink = pressed && hovered ? 1 : 0;
    font->drawTextInRect(g, Rect(sink, sink, rect.w, rect.h), caption, color, AlignCentre, AlignMiddle, false);
}

void MenuButton::mouseEnter() {
    if (!active) return;
    hovered = true;
    refreshLook();
    if (!silent) InterfaceSounds::play(InterfaceSounds::buttonOver);
    if (listener) listener->buttonEvent(id, ButtonEntered);
}

void MenuButton::mouseLeave() {
    if (!active) return;
    hovered = false;
    refreshLook();
    if (listener) listener->buttonEvent(id, ButtonLeft);
}

void MenuButton::mousePressed(MouseEvent& event) {
    (void)event;
    if (!active) return;
    pressed = true;
    refreshLook();
    // A press while not hovered still marks the button pressed but gives no sound or event.
    if (!hovered) return;
    if (!silent) InterfaceSounds::play(InterfaceSounds::buttonPress);
    if (listener) listener->buttonEvent(id, ButtonPressed);
}

void MenuButton::mouseReleased(MouseEvent& event) {
    (void)event;
    // A release with no press on this button first (the press began elsewhere)
    // is no click.
    const bool click = active && pressed && hovered;
    pressed = false;
    refreshLook();
    if (click && listener) listener->buttonEvent(id, ButtonClicked);
}

void MenuButton::setActive(bool on) {
    active = on;
    // Deactivating clears hover and press, so refreshLook fades the highlight out.
    if (!on) hovered = pressed = false;
    // Back under a resting pointer: lit at once, not on the next motion. Still
    // hovered from before it went inactive, it hears no second enter, so it
    // lights itself.
    if (on && manager && manager->getEntered() == this) hovered = true;
    refreshLook();
    if (on && manager) manager->refreshHoverFor(this);
}
