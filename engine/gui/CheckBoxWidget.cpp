/*
 * Always draws the unchecked picture, and the checked one over it when checked. Each press flips
 * the state, plays the matching interface sound, then tells the listener the new state.
 */
#include "engine/gui/CheckBoxWidget.h"

#include "engine/gui/InterfaceSounds.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

CheckBoxWidget::CheckBoxWidget(CheckBoxListener* l, int boxId, Texture* unchecked, Texture* checkedTex)
    : listener(l), id(boxId), uncheckedTexture(unchecked), checkedTexture(checkedTex) {
    if (unchecked) rect = Rect(0, 0, unchecked->getWidth(), unchecked->getHeight());
}

void CheckBoxWidget::draw(Graphics& g, ScreenBase& screen) {
    (void)screen;
    if (uncheckedTexture) g.drawImage(0, 0, uncheckedTexture, Color::white);
    if (checked && checkedTexture) g.drawImage(0, 0, checkedTexture, Color::white);
}

void CheckBoxWidget::mousePressed(MouseEvent& event) {
    (void)event;
    // The flip happens on the press and no release is handled, so one press counts once wherever
    // the pointer is let go.
    checked = !checked;
    InterfaceSounds::play(checked ? InterfaceSounds::checkBoxCheck : InterfaceSounds::checkBoxUncheck);
    if (listener) listener->checkBoxChanged(id, checked);
}
