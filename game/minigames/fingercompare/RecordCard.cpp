/*
 * Draws and drives the one record card on show. show() loads a suspect frame and a print frame and
 * starts a slide, update() counts the slide down, and draw() builds the shadow, card, print, hover
 * overlay, glow, cross and tick from that state. The mouse handlers track hover and press. A
 * release that follows an accepted press, with the pointer still over the card, sends
 * ButtonClicked with the card's id to the listener.
 */
#include "game/minigames/fingercompare/RecordCard.h"

#include "engine/core/Geometry.h"
#include "engine/gui/InterfaceSounds.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/render/Graphics.h"
#include "game/minigames/fingercompare/FingerCompareArt.h"
#include "game/minigames/fingercompare/PrintTraits.h"

namespace {
const Color kShadow(0, 0, 0, 100);
const Color kPressedTint(200, 192, 180, 255);
const Color kStruckTint(150, 140, 128, 255);
const Color kCross(150, 28, 24, 230);
const Color kTick(46, 120, 58, 240);
}  // namespace

RecordCard::RecordCard(Texture* cardStrip, Texture* printStrip, Texture* overTexture, int cardId,
                       SimpleButtonListener* l, int x, int y)
    : cards(cardStrip), prints(printStrip), over(overTexture), id(cardId), listener(l) {
    setRect(Rect(x, y, 0, FingerCompareArt::kCardWidth, FingerCompareArt::kCardHeight));
}

// Clears matched, glow and any press, so a newly shown card never keeps them from the previous
// one. A nonzero `from` restarts the slide at the full kSlideMs.
void RecordCard::show(int who, int kind, bool off, int from) {
    suspect = who;
    print = kind;
    struckOff = off;
    matched = false;
    glow = 0;
    slideFrom = from;
    slideLeft = from == 0 ? 0 : kSlideMs;
    pressed = false;
}

void RecordCard::setPickable(bool on) {
    pickable = on;
    if (!on) pressed = false;
}

void RecordCard::update(int dt, ScreenBase& screen) {
    (void)screen;
    // Clamps at zero rather than going negative, so isSliding turns false on the frame the slide
    // ends: with 30 ms left and a dt of 50, slideLeft becomes 0.
    if (slideLeft > 0) slideLeft = dt >= slideLeft ? 0 : slideLeft - dt;
}

void RecordCard::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    // The offset shrinks linearly to 0 as slideLeft runs down. With from = 1 and 110 of 220 ms
    // left it is 1 * 90 * 110 / 220 = 45 pixels right of place. Over the same time alpha climbs
    // from 55 to 255, and is 155 at the halfway point.
    const int offset = slideLeft > 0 ? slideFrom * kSlideDistance * slideLeft / kSlideMs : 0;
    const int alpha = slideLeft > 0 ? 255 - 200 * slideLeft / kSlideMs : 255;
    // The hover overlay and the pressed tint apply only to a card that can still be clicked.
    const bool lit = hovered && pickable && !struckOff && !matched;
    Color tint = struckOff ? kStruckTint : pressed && lit ? kPressedTint : Color::white;
    tint.a = uint8_t(alpha);
    // The shadow fades with the card by scaling kShadow's alpha by the slide alpha.
    g.fillRect(offset + 6, 8, rect.w, rect.h, Color(0, 0, 0, uint8_t(kShadow.a * alpha / 255)));
    if (cards) g.drawImageFrameH(offset, 0, FingerCompareArt::kSuspects, suspect, cards, tint);
    if (prints)
        g.drawImageFrameH(offset + FingerCompareArt::kCardPrintX, FingerCompareArt::kCardPrintY, PrintTraits::kKinds,
                          print, prints, tint);
    if (lit && over) g.drawImage(offset, 0, over, Color(255, 255, 255, uint8_t(alpha)));
    // The match glow reuses the over texture, with glow as its alpha instead of the slide alpha.
    if (matched && over) g.drawImage(offset, 0, over, Color(255, 255, 255, uint8_t(glow)));
    // The cross and tick are centred on the card's middle and a fixed distance below the print's
    // top, and they follow the slide offset.
    const float cx = float(offset + rect.w / 2), cy = float(FingerCompareArt::kCardPrintY + 105);
    if (struckOff) {
        g.drawLine(PointF(cx - 80, cy - 95), PointF(cx + 80, cy + 95), 9, true, kCross);
        g.drawLine(PointF(cx + 80, cy - 95), PointF(cx - 80, cy + 95), 9, true, kCross);
    }
    if (matched) {
        g.drawLine(PointF(cx - 70, cy + 10), PointF(cx - 20, cy + 70), 12, true, kTick);
        g.drawLine(PointF(cx - 20, cy + 70), PointF(cx + 85, cy - 70), 12, true, kTick);
    }
}

void RecordCard::mouseEnter() {
    hovered = true;
    if (pickable && !struckOff) InterfaceSounds::play(InterfaceSounds::buttonOver);
}

void RecordCard::mouseLeave() {
    hovered = false;
    pressed = false;
}

void RecordCard::mousePressed(MouseEvent& event) {
    (void)event;
    // A press is refused on a card that is not pickable, struck off or matched, so no click can
    // follow it.
    if (!pickable || struckOff || matched) return;
    pressed = true;
    InterfaceSounds::play(InterfaceSounds::buttonPress);
}

void RecordCard::mouseReleased(MouseEvent& event) {
    (void)event;
    // A click needs the accepted press and the pointer still on the card. mouseLeave has already
    // cleared pressed, so dragging off and back on does not count.
    const bool click = pressed && hovered;
    pressed = false;
    if (click && listener) listener->buttonEvent(id, ButtonClicked);
}
