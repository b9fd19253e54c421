/*
 * Draws one chain piece and animates it. moveTo sets the widget's rectangle at once and starts a
 * kTweenMs ease from the drawn centre and angle; update eases them towards the rectangle, and draw
 * turns the picture about that centre. bump runs a separate countdown that pushes the picture out
 * and back. A press and release becomes a click for the listener only while the piece is active
 * and the pointer stays on it.
 */
#include "game/minigames/chainpieces/ChainPieceWidget.h"

#include <cmath>

#include "engine/gui/InterfaceSounds.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace {
const Color kShadow(0, 0, 0, 80);
const Color kGlow(255, 214, 120, 255);
constexpr int kShadowOffset = 5;
constexpr int kBumpPixels = 6;

float centreXOf(const Rect& r) { return float(r.x) + float(r.w) / 2.0f; }
float centreYOf(const Rect& r) { return float(r.y) + float(r.h) / 2.0f; }
}  // namespace

ChainPieceWidget::ChainPieceWidget(const Looks& pieceLooks, int pieceId, SimpleButtonListener* l, const Rect& squares,
                                   int quarterTurns)
    : looks(pieceLooks), id(pieceId), listener(l) {
    placeAt(squares, quarterTurns);
}

Texture* ChainPieceWidget::currentTexture() const {
    // While held down or picked up the piece shows its picked look; the over look shows only while
    // the piece takes input.
    if (picked || pressed) return looks.picked;
    return hovered && active ? looks.over : looks.normal;
}

void ChainPieceWidget::setActive(bool on) {
    active = on;
    // Dropping a press here means a later release cannot count as a click.
    if (!on) pressed = false;
}

void ChainPieceWidget::placeAt(const Rect& squares, int quarterTurns) {
    // Keeps the current depth. The drawn centre and angle jump with the rectangle, and tweenLeft 0
    // stops any slide.
    setRect(Rect(squares.x, squares.y, rect.z, squares.w, squares.h));
    centreX = fromX = centreXOf(squares);
    centreY = fromY = centreYOf(squares);
    angle = fromAngle = toAngle = float(90 * quarterTurns);
    tweenLeft = 0;
}

void ChainPieceWidget::moveTo(const Rect& squares, int quarterTurns) {
    fromX = centreX;
    fromY = centreY;
    fromAngle = angle;
    // The short way round: a quarter turn never swings three quarters back.
    float target = float(90 * quarterTurns);
    while (target - angle > 180.0f) target -= 360.0f;
    while (angle - target > 180.0f) target += 360.0f;
    // Example: going from 270 to a target of 0 would swing back 270 degrees, so the target becomes
    // 360 and the piece turns a quarter forward.
    toAngle = target;
    // The rectangle moves now, so clicks land on the new squares while the picture is still
    // sliding towards them.
    setRect(Rect(squares.x, squares.y, rect.z, squares.w, squares.h));
    tweenLeft = kTweenMs;
}

void ChainPieceWidget::bump(int dx, int dy) {
    bumpX = dx;
    bumpY = dy;
    bumpLeft = kTweenMs;
}

void ChainPieceWidget::update(int dt, ScreenBase& screen) {
    (void)screen;
    // The bump counts down even when no slide is running.
    bumpLeft = dt >= bumpLeft ? 0 : bumpLeft - dt;
    if (tweenLeft <= 0) return;
    tweenLeft = dt >= tweenLeft ? 0 : tweenLeft - dt;
    const float t = 1.0f - float(tweenLeft) / kTweenMs;
    // Ease out: at half time (t 0.5) the piece has covered three quarters of the way.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    centreX = fromX + (centreXOf(rect) - fromX) * eased;
    centreY = fromY + (centreYOf(rect) - fromY) * eased;
    angle = fromAngle + (toAngle - fromAngle) * eased;
}

void ChainPieceWidget::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    Texture* picture = currentTexture();
    if (!picture) return;
    const int w = picture->getWidth(), h = picture->getHeight();
    // The origin is the rectangle's corner; the picture turns about its centre.
    // Out and back: furthest half way through the bump.
    const float out = bumpLeft > 0 ? 1.0f - std::fabs(2.0f * float(bumpLeft) / kTweenMs - 1.0f) : 0.0f;
    // With kTweenMs 120, out is 0 at bumpLeft 120, reaches 1 (a 6-pixel push) at 60, and falls
    // back to 0 as the bump runs out.
    g.translate(centreX - float(rect.x) + out * kBumpPixels * bumpX, centreY - float(rect.y) + out * kBumpPixels * bumpY);
    g.rotate(angle, 0.0f, 0.0f, 1.0f);
    // A picked piece casts its shadow further (5 pixels, else 2), so it looks lifted.
    const int lift = picked ? kShadowOffset : 2;
    g.drawImage(-w / 2 + lift, -h / 2 + lift, picture, kShadow);
    g.drawImage(-w / 2, -h / 2, picture, Color::white);
    // The glow is the same picture tinted brass and drawn over it at alpha `glow`.
    if (glow > 0) g.drawImage(-w / 2, -h / 2, picture, Color(kGlow.r, kGlow.g, kGlow.b, uint8_t(glow)));
}

void ChainPieceWidget::mouseEnter() {
    hovered = true;
    if (active) InterfaceSounds::play(InterfaceSounds::buttonOver);
}

void ChainPieceWidget::mouseLeave() {
    hovered = false;
    // Leaving also cancels a press, so dragging off the piece and releasing makes no click.
    pressed = false;
}

void ChainPieceWidget::mousePressed(MouseEvent& event) {
    (void)event;
    if (active) pressed = true;
}

void ChainPieceWidget::mouseReleased(MouseEvent& event) {
    (void)event;
    const bool click = pressed && hovered && active;
    pressed = false;
    if (click && listener) listener->buttonEvent(id, ButtonClicked);
}
