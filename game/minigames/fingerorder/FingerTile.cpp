/*
 * Print tile widget that eases between places, tints itself for hover and press only while
 * movable, and reports a click when both press and release happen over it. slideTo starts an
 * animation that update advances, and placeAt cancels it. While a tile slides, presses are ignored
 * and the hover sound stays silent.
 */
#include "game/minigames/fingerorder/FingerTile.h"

#include "engine/gui/InterfaceSounds.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace {
const Color kRest(222, 214, 200, 255);
const Color kPressedTint(170, 160, 145, 255);
const Color kEdge(201, 162, 82, 255);
const Color kShadow(0, 0, 0, 90);
constexpr int kLift = 3;
}  // namespace

FingerTile::FingerTile(Texture* printTexture, int tileId, SimpleButtonListener* l, int x, int y)
    : print(printTexture), id(tileId), listener(l) {
    // A null texture gives a 0 x 0 rect.
    const int w = print ? print->getWidth() : 0, h = print ? print->getHeight() : 0;
    setRect(Rect(x, y, 0, w, h));
    toX = x;
    toY = y;
}

Color FingerTile::currentTint() const {
    if (!movable) return kRest;
    if (pressed) return kPressedTint;
    return hovered ? Color::white : kRest;
}

void FingerTile::setMovable(bool on) {
    movable = on;
    if (!on) pressed = false;
}

void FingerTile::slideTo(int x, int y) {
    // The slide starts from the current position, so a slide begun mid-slide continues from where
    // the tile stands.
    fromX = rect.x;
    fromY = rect.y;
    toX = x;
    toY = y;
    slideLeft = kSlideMs;
    pressed = false;
}

void FingerTile::placeAt(int x, int y) {
    slideLeft = 0;
    toX = x;
    toY = y;
    setRect(Rect(x, y, rect.z, rect.w, rect.h));
}

void FingerTile::update(int dt, ScreenBase& screen) {
    (void)screen;
    if (slideLeft <= 0) return;
    slideLeft = dt >= slideLeft ? 0 : slideLeft - dt;
    // Eased out: quick to start, settling into its place.
    const float t = 1.0f - float(slideLeft) / kSlideMs;
    // Uses 1 - (1 - t)^2, so halfway through the time the tile is three quarters of the way there.
    // At slideLeft 0, t is 1 and the tile lands exactly on (toX, toY).
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    const int x = fromX + int((toX - fromX) * eased), y = fromY + int((toY - fromY) * eased);
    setRect(Rect(x, y, rect.z, rect.w, rect.h));
}

void FingerTile::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    if (!print) return;
    const bool lifted = movable && hovered && !pressed;
    // The shadow is offset by (4, 5) and drawn first, so the print covers all of it but the
    // lower-right edge.
    g.fillRect(4, 5, rect.w, rect.h, kShadow);
    const int at = lifted ? -kLift : 0;
    g.drawImage(at, at, print, currentTint());
    if (lifted) g.drawRect(at, at, rect.w, rect.h, kEdge);
    if (glow > 0) {
        const Color warm(kEdge.r, kEdge.g, kEdge.b, uint8_t(glow));
        // Four outlines grow one pixel outwards each. The fill below uses a quarter of the glow's
        // alpha; for example, glow 255 fills at 63.
        for (int i = 0; i < 4; ++i) g.drawRect(-i, -i, rect.w + 2 * i, rect.h + 2 * i, warm);
        g.fillRect(0, 0, rect.w, rect.h, Color(255, 236, 180, uint8_t(glow / 4)));
    }
}

void FingerTile::mouseEnter() {
    hovered = true;
    if (movable && slideLeft == 0) InterfaceSounds::play(InterfaceSounds::buttonOver);
}

void FingerTile::mouseLeave() {
    hovered = false;
    pressed = false;
}

void FingerTile::mousePressed(MouseEvent& event) {
    (void)event;
    if (!movable || slideLeft > 0) return;
    pressed = true;
}

void FingerTile::mouseReleased(MouseEvent& event) {
    (void)event;
    // A release counts as a click only if the press began here and the pointer is still over the
    // tile. mouseLeave also clears pressed.
    const bool click = pressed && hovered;
    pressed = false;
    if (click && listener) listener->buttonEvent(id, ButtonClicked);
}
