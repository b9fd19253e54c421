/*
 * A widget for one picture part. square() or ring() sets its source in the picture and its screen
 * rect, and turnTo and update animate its angle. The mouse handlers keep hovered and pressed state
 * and report a click to the listener. Its tint is worked out from active, pressed, hovered,
 * selected and glow each time it is drawn.
 */
#include "game/minigames/footprints/PicturePart.h"

#include "engine/gui/InterfaceSounds.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/render/Graphics.h"

namespace {
const Color kRest(204, 198, 186, 255);
const Color kLit(255, 255, 255, 255);
const Color kPressedTint(176, 166, 150, 255);
const Color kGlowTint(255, 226, 160, 255);

// An amount of 0 gives a and 255 gives b, with alpha always opaque. Example: mixing 204 towards
// 255 by 128 gives 204 + 51 * 128 / 255 = 229.
Color blend(const Color& a, const Color& b, int amount) {
    auto mix = [amount](uint8_t x, uint8_t y) { return uint8_t(x + (int(y) - int(x)) * amount / 255); };
    return Color(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), 255);
}
}  // namespace

PicturePart::PicturePart(Texture* pic, const RectF& source, int partId, SimpleButtonListener* l)
    : picture(pic), src(source), id(partId), listener(l) {}

PicturePart* PicturePart::square(Texture* pic, const RectF& source, int partId, SimpleButtonListener* l, int x, int y) {
    auto* part = new PicturePart(pic, source, partId, l);
    // The part is drawn at its source's size, so a 160 pixel cut fills a 160 pixel rect.
    part->setRect(Rect(x, y, 0, int(source.width()), int(source.height())));
    return part;
}

PicturePart* PicturePart::ring(Texture* atlas, int cellX, int cellY, int inner, int outer, int partId,
                               SimpleButtonListener* l, int cx, int cy) {
    // The atlas cell and the screen rect are both squares of the ring's outer diameter, the rect
    // centred on (cx, cy). A nonzero outerRadius is what makes isRing true.
    const float side = float(2 * outer);
    auto* part = new PicturePart(atlas, RectF(float(cellX), float(cellY), cellX + side, cellY + side), partId, l);
    part->innerRadius = inner;
    part->outerRadius = outer;
    part->setRect(Rect(cx - outer, cy - outer, 0, 2 * outer, 2 * outer));
    return part;
}

bool PicturePart::contains(int px, int py) const {
    if (!Widget::contains(px, py)) return false;
    if (!isRing()) return true;
    // The rect's centre is outerRadius in from its corner. Example: for the ring from 70 to 120, a
    // point 100 pixels out is inside, and one 50 pixels out lies in the hole and is refused.
    const int dx = px - (rect.x + outerRadius), dy = py - (rect.y + outerRadius);
    const int d2 = dx * dx + dy * dy;
    return d2 >= innerRadius * innerRadius && d2 < outerRadius * outerRadius;
}

Color PicturePart::currentTint() const {
    Color base = kRest;
    // Pressed takes priority over hovered, and a selected part stays lit even when inactive.
    if (active && pressed) base = kPressedTint;
    else if (active && hovered) base = kLit;
    else if (selected) base = kLit;
    return glow > 0 ? blend(base, kGlowTint, glow) : base;
}

void PicturePart::turnTo(float degrees) {
    // Starts from the current angle, so a turn begun mid-animation carries on from where the part
    // stands.
    fromAngle = angle;
    // The short way round: a step from 270 to 0 turns on to 360, not back.
    float target = degrees;
    while (target - fromAngle > 180.0f) target -= 360.0f;
    while (fromAngle - target > 180.0f) target += 360.0f;
    toAngle = target;
    turnLeft = kTurnMs;
}

void PicturePart::standAt(float degrees) {
    angle = fromAngle = toAngle = degrees;
    turnLeft = 0;
}

void PicturePart::setActive(bool on) {
    active = on;
    // Deactivating a part drops any press, so a later release cannot click it.
    if (!on) pressed = false;
}

void PicturePart::update(int dt, ScreenBase& screen) {
    (void)screen;
    if (turnLeft <= 0) return;
    // A dt longer than the time left ends the turn exactly.
    turnLeft = dt >= turnLeft ? 0 : turnLeft - dt;
    // Eased out, as a wheel settling on its detent.
    const float t = 1.0f - float(turnLeft) / kTurnMs;
    // Ease-out: a quarter of the time in (t 0.25) covers 1 - 0.75 * 0.75 = 0.4375 of the angle.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    angle = fromAngle + (toAngle - fromAngle) * eased;
    // At rest the angle is folded back into 0 to 360, so 360 after a turn from 270 becomes 0, and
    // the next short-way sum starts from there.
    if (turnLeft == 0) {
        // Kept within a turn so the short way stays short.
        while (toAngle >= 360.0f) toAngle -= 360.0f;
        while (toAngle < 0.0f) toAngle += 360.0f;
        angle = fromAngle = toAngle;
    }
}

void PicturePart::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    if (!picture) return;
    const int w = rect.w, h = rect.h;
    g.pushTransform();
    // Rotating about the rect's centre keeps the part in place while it turns.
    g.translate(float(w) / 2, float(h) / 2);
    g.rotate(angle, 0, 0, 1);
    g.drawImageScaled(-w / 2, -h / 2, w, h, picture, src, currentTint());
    g.popTransform();
    // The hover frame is drawn for squares only, and unrotated.
    if (!isRing() && active && hovered && !pressed) g.drawRect(0, 0, w, h, Color(255, 236, 190, 200));
}

void PicturePart::mouseEnter() {
    hovered = true;
    if (active) InterfaceSounds::play(InterfaceSounds::buttonOver);
}

void PicturePart::mouseLeave() {
    hovered = false;
    pressed = false;
}

void PicturePart::mousePressed(MouseEvent& event) {
    (void)event;
    if (active) pressed = true;
}

void PicturePart::mouseReleased(MouseEvent& event) {
    (void)event;
    // A click needs a press and a release, both over an active part. mouseLeave clears the press,
    // so dragging off cancels.
    const bool click = pressed && hovered && active;
    pressed = false;
    if (click && listener) listener->buttonEvent(id, ButtonClicked);
}
