/*
 * An arrow button whose pictures hold both arrows: its width is half the texture's, and side picks
 * its half. Like PicturePart, it turns a press and release while hovered and usable into a
 * ButtonClicked for the listener.
 */
#include "game/minigames/footprints/TurnArrow.h"

#include "engine/gui/InterfaceSounds.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace {
const Color kUnusable(120, 116, 110, 200);
}  // namespace

TurnArrow::TurnArrow(Texture* n, Texture* o, Texture* d, int whichSide, int arrowId, SimpleButtonListener* l, int x,
                     int y)
    : normal(n), over(o), down(d), side(whichSide), id(arrowId), listener(l) {
    // Example: a 220 pixel wide picture gives each arrow 110 pixels; with no normal texture the
    // rect has zero size.
    const int w = normal ? normal->getWidth() / 2 : 0, h = normal ? normal->getHeight() : 0;
    setRect(Rect(x, y, 0, w, h));
}

Texture* TurnArrow::currentTexture() const {
    // An unusable arrow shows the normal look, greyed by draw, and a missing over or down texture
    // falls back to normal.
    if (!usable) return normal;
    if (pressed && down) return down;
    if (hovered && over) return over;
    return normal;
}

void TurnArrow::setUsable(bool on) {
    usable = on;
    if (!on) pressed = false;
}

void TurnArrow::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    Texture* t = currentTexture();
    if (!t) return;
    // Side 0 takes the left half of the picture, and side 1 the right.
    const float left = float(side * rect.w);
    g.drawImageScaled(0, 0, rect.w, rect.h, t, RectF(left, 0, left + rect.w, float(rect.h)),
                      usable ? Color::white : kUnusable);
}

void TurnArrow::mouseEnter() {
    hovered = true;
    if (usable) InterfaceSounds::play(InterfaceSounds::buttonOver);
}

void TurnArrow::mouseLeave() {
    hovered = false;
    pressed = false;
}

void TurnArrow::mousePressed(MouseEvent& event) {
    (void)event;
    if (usable) pressed = true;
}

void TurnArrow::mouseReleased(MouseEvent& event) {
    (void)event;
    const bool click = pressed && hovered && usable;
    pressed = false;
    if (click && listener) listener->buttonEvent(id, ButtonClicked);
}
