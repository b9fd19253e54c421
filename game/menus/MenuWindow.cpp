/*
 * Takes a modal window through the states Hidden, Opening, Shown, Closing and Closed, using an
 * AnimationPlayer of its own. open and close play their animations in the caller's widget manager
 * and skip straight to the next state when nothing ends up playing. animationEnded, fed from the
 * listener's callback, removes the finished animation and moves the state on. draw always dims the
 * screen but shows the picture only in Shown.
 */
#include "game/menus/MenuWindow.h"

#include "engine/core/Color.h"
#include "engine/core/LogicalSize.h"
#include "engine/gui/Animation2D.h"
#include "engine/gui/AnimationPlayer.h"
#include "engine/gui/WidgetManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

const char* const MenuWindow::defaultOpenAnimation = "content/images/menus/dialog/CustomDialogStart.xml";
const char* const MenuWindow::defaultCloseAnimation = "content/images/menus/dialog/CustomDialogClose.xml";

MenuWindow::MenuWindow(AnimationPlayerListener* listener)
    : player(std::make_unique<AnimationPlayer>(listener)), openPath(defaultOpenAnimation),
      closePath(defaultCloseAnimation) {}

MenuWindow::~MenuWindow() = default;

void MenuWindow::setAnimations(const std::string& open, const std::string& close) {
    openPath = open;
    closePath = close;
}

void MenuWindow::setPicture(Texture* p) {
    picture = p;
    // Setting a null picture resets the position to the default Point.
    position = picture ? positionFor(picture->getWidth(), picture->getHeight()) : Point();
}

Point MenuWindow::positionFor(int width, int height) {
    return Point((LogicalSize::width - width) / 2, (LogicalSize::height - height) / 2 - 75);
}

bool MenuWindow::open(WidgetManager* manager) {
    // A second open while the window is opening still reports true, and later states report false.
    // The animation is never restarted.
    if (state != Hidden) return state == Opening;
    player->loadAnimation(OpenAnimation, openPath);
    player->loadAnimation(CloseAnimation, closePath);
    player->playAt(OpenAnimation, 0, position.x, position.y, manager);
    // If the open animation did not start (for example, an unreadable file), the window goes
    // straight to Shown.
    state = player->isPlaying(OpenAnimation) ? Opening : Shown;
    return state == Opening;
}

bool MenuWindow::close(WidgetManager* manager) {
    // A repeated close while closing reports true, and a close after Closed reports false.
    if (state == Closing) return true;
    if (state == Closed) return false;
    // The open animation is taken out first, so a close during Opening does not show both
    // animations at once.
    retire(OpenAnimation, manager);
    player->playAt(CloseAnimation, 0, position.x + closeOffset.x, position.y + closeOffset.y, manager);
    state = player->isPlaying(CloseAnimation) ? Closing : Closed;
    return state == Closing;
}

bool MenuWindow::animationEnded(int id, WidgetManager* manager) {
    // An end that does not match the current state, such as a late open ending after close began,
    // changes nothing.
    if (id == OpenAnimation && state == Opening) {
        retire(OpenAnimation, manager);
        state = Shown;
        return true;
    }
    if (id == CloseAnimation && state == Closing) {
        retire(CloseAnimation, manager);
        state = Closed;
        return true;
    }
    return false;
}

void MenuWindow::retire(int id, WidgetManager* manager) {
    player->stop(id);
    // With a null manager the animation is only stopped.
    if (Animation2D* a = player->getAnimation(id))
        if (manager) manager->remove(a);
}

void MenuWindow::draw(Graphics& g) const {
    g.fillRect(0, 0, LogicalSize::width, LogicalSize::height, Color(0, 0, 0, 128));
    if (state == Shown && picture) g.drawImage(position.x, position.y, picture, Color::white);
}
