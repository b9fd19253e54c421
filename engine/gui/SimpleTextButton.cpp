/*
 * A caption button that reports entering, leaving, pressing and clicking to one listener. The
 * hovered look is decided each frame from the pointer's position and the widget manager's hit
 * test. Pressing survives the pointer leaving and coming back through savedPressed, so a press
 * ends as a click however far the pointer wanders.
 */
#include "engine/gui/SimpleTextButton.h"

#include "engine/app/GameApp.h"
#include "engine/app/MouseEvent.h"
#include "engine/core/Sound.h"
#include "engine/gui/InterfaceSounds.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/gui/WidgetManager.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"

namespace {
// The shared sound catalogue wins when connected; otherwise the button's own sound, if any, is
// played.
void playInterface(const char* name, Sound* fallback) {
    if (InterfaceSounds::isConnected())
        InterfaceSounds::play(name);
    else if (fallback)
        fallback->play();
}
}  // namespace

SimpleTextButton::SimpleTextButton(const std::string& caption, SimpleButtonListener* l, Font* f, int buttonId)
    : listener(l), text(caption), id(buttonId), font(f) {}

void SimpleTextButton::setTextColors(const Color& normal, const Color& pressedColor, const Color& hovered) {
    textNormal = normal;
    textPressed = pressedColor;
    textHovered = hovered;
}

void SimpleTextButton::setBackgroundColors(const Color& normal, const Color& hovered, const Color& pressedColor) {
    backgroundNormal = normal;
    backgroundHovered = hovered;
    backgroundPressed = pressedColor;
}

bool SimpleTextButton::isUnder(int x, int y) const {
    // With a manager, only the topmost widget at the point counts, so a button covered by a dialog
    // does not light up; without one, the widget's own box decides.
    if (manager) return manager->widgetAt(x, y) == this;
    return contains(x, y);
}

bool SimpleTextButton::isUnderPointer() const {
    GameApp* app = GameApp::instance();
    // Without an application there is no pointer, so nothing is hovered.
    if (!app) return false;
    const Point p = app->getMousePosition();
    return isUnder(p.x, p.y);
}

SimpleTextButton::Look SimpleTextButton::currentLook() const {
    if (pressed) return Look::Pressed;
    return isUnderPointer() ? Look::Hovered : Look::Normal;
}

void SimpleTextButton::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    if (!font) return;
    const Look look = currentLook();
    const Color& fore = look == Look::Pressed ? textPressed : look == Look::Hovered ? textHovered : textNormal;
    const Color& back =
        look == Look::Pressed ? backgroundPressed : look == Look::Hovered ? backgroundHovered : backgroundNormal;
    // The fill and the text are placed in the widget's own coordinates, starting at (0, 0).
    g.fillRect(0, 0, rect.w, rect.h, back);
    // The caption is centred horizontally from the font's measured width.
    const int x = (rect.w - font->getTextWidth(text)) / 2;
    const int y = (rect.h - font->getLineHeight()) / 2 - 4;
    font->drawString(g, x, y, text, fore);
}

void SimpleTextButton::mouseEnter() {
    playInterface(InterfaceSounds::buttonOver, overSound);
    if (listener) listener->buttonEvent(id, ButtonEntered);
    // A press kept from before the pointer left comes back, so the pressed look returns.
    pressed = savedPressed;
}

void SimpleTextButton::mouseLeave() {
    if (listener) listener->buttonEvent(id, ButtonLeft);
    // The press is remembered but not shown while the pointer is away.
    savedPressed = pressed;
    pressed = false;
}

void SimpleTextButton::mousePressed(MouseEvent& event) {
    // Only left-button presses and releases take part; any other buttons value is ignored.
    if (event.buttons != MouseEvent::Left) return;
    playInterface(InterfaceSounds::buttonPress, pressSound);
    pressed = true;
    if (listener) listener->buttonEvent(id, ButtonPressed);
}

void SimpleTextButton::mouseReleased(MouseEvent& event) {
    if (event.buttons != MouseEvent::Left) return;
    // A press on the button is a click wherever it is let go: the manager
    // delivers the release here wherever the pointer went. A release that
    // reaches it without a press (one begun on another screen) is none.
    const bool click = pressed || savedPressed;
    // Both flags are cleared, so the next release without a new press is no click.
    pressed = savedPressed = false;
    if (click && listener) listener->buttonEvent(id, ButtonClicked);
}
