#include "game/minigames/dressthedoll/DollItemSlot.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

DollItemSlot::DollItemSlot(Texture* card, Texture* cardOver, SimpleButtonListener* listener, int slotId)
    : StaticImageButton(cardOver, cardOver, listener, card, slotId) {
    setRectangularHit(true);
    // The sound of a slot is the garment going on, played by the puzzle.
    setSilent(true);
}

void DollItemSlot::setItem(int shown, Texture* shownPicture) {
    item = shown;
    picture = shownPicture;
    placed = Rect();
    const int pw = picture ? picture->getWidth() : 0, ph = picture ? picture->getHeight() : 0;
    if (pw <= 0 || ph <= 0) return;
    const int roomW = std::max(1, rect.w - 2 * kMargin), roomH = std::max(1, rect.h - 2 * kMargin);
    // Never enlarged: a small item stays its size in the middle of the card.
    const double scale = std::min({1.0, double(roomW) / pw, double(roomH) / ph});
    const int w = std::max(1, int(pw * scale)), h = std::max(1, int(ph * scale));
    placed = Rect((rect.w - w) / 2, (rect.h - h) / 2, w, h);
}

void DollItemSlot::draw(Graphics& g, ScreenBase& screen) {
    StaticImageButton::draw(g, screen);
    if (!visible || !picture || placed.w <= 0) return;
    const RectF whole(0.0f, 0.0f, float(picture->getWidth()), float(picture->getHeight()));
    g.drawImageScaled(placed.x, placed.y, placed.w, placed.h, picture, whole, Color::white);
}
