#pragma once

#include "engine/gui/StaticImageButton.h"

// A place in the tray: a card with hover and press looks, and the picture of
// the item it offers shrunk to fit on it.
class DollItemSlot final : public StaticImageButton {
public:
    static constexpr int kMargin = 10;

    DollItemSlot(Texture* card, Texture* cardOver, SimpleButtonListener* listener, int id);

    void draw(Graphics& g, ScreenBase& screen) override;

    // Null shows an empty card; the slot takes no clicks then.
    void setItem(int item, Texture* picture);
    int getItem() const { return item; }
    Texture* getPicture() const { return picture; }

private:
    int item = -1;
    Texture* picture = nullptr;
    // Where the picture lies on the card, worked out once per item, not per frame.
    Rect placed;
};
