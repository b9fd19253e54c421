/*
 * The menu over a game in progress: a window that animates open, then three centred buttons. The
 * same open-then-show and close-then-leave sequence as the options is driven through the window
 * state. pendingResult carries the chosen result until the closing animation ends, and onLeft pops
 * the screen and, for the main-menu result, runs the callback.
 */
#include "game/menus/PauseMenu.h"

#include "engine/app/GameApp.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/WidgetManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/LabelManager.h"
#include "engine/render/ResourceManager.h"
#include "engine/render/Texture.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/menus/OptionsMenu.h"

namespace {
constexpr int firstButtonRow = 150;
constexpr int buttonSpacing = 90;
// Light lettering on the dark wood of the buttons.
const Color caption(240, 222, 178);
}  // namespace

PauseMenu::PauseMenu(GameApp& gameApp, DisplayModeControl& displayControl, PauseMenuActions menuActions)
    : ScreenBase("PauseMenu"), app(gameApp), display(displayControl), actions(std::move(menuActions)),
      window(this) {}

PauseMenu::~PauseMenu() = default;

void PauseMenu::loadResources() {
    registerCatalogue(CatalogueName::PauseMenu, *resources);
    windowPicture = resources->getTexture("PAUSE_DIALOG_BASE");
    window.setPicture(windowPicture);
    label = resources->getTexture("PAUSE_DIALOG_LABEL");
}

void PauseMenu::createWidgets() {
    if (!window.open(widgetManager.get())) showContent();
}

void PauseMenu::showContent() {
    // Reached from both createWidgets and animationFinished; the flag keeps the buttons from being
    // added twice.
    if (contentShown) return;
    contentShown = true;
    Texture* normal = catalogueTexture(CatalogueId::GTEX_BTN);
    Texture* over = catalogueTexture(CatalogueId::GTEX_BTN_OVER);
    Font* font = catalogueFont(CatalogueId::FONT_BTN_TEXT);
    const int windowWidth = windowPicture ? windowPicture->getWidth() : 0;
    const Point at = window.getPosition();
    const char* const captions[3] = {"LABEL_CONTINUE", "LABEL_OPTIONS", "LABEL_MAIN_MENU"};
    // Each loop index is both the button id in ButtonId and the caption index; the rows fall at
    // 150, 240 and 330 below the window top.
    for (int id = 0; id < 3; ++id) {
        auto* button = new StaticImageButton(over, over, this, normal, id);
        button->setRectangularHit(true);
        const Rect size = button->getRect();
        button->setPosition(at.x + (windowWidth - size.w) / 2, at.y + firstButtonRow + id * buttonSpacing);
        // Without a font or labels the button shows only its picture.
        if (font && app.getLabelManager())
            button->setLabel(font, app.getLabelManager()->getLabel(captions[id]), Rect(0, 0, size.w, size.h), 2,
                             caption);
        buttons[id] = button;
        addWidget(button);
    }
}

void PauseMenu::buttonEvent(int id, int kind) {
    // Clicks during the window animations are ignored.
    if (kind != ButtonClicked || window.getState() != MenuWindow::Shown) return;
    switch (id) {
    case ContinueButton: leaveWith(ResultContinue); break;
    // The options open on top while this menu stays underneath; the credits callback is passed
    // through.
    case OptionsButton: (new OptionsMenu(app, display, actions.showCredits))->launch(app); break;
    case MainMenuButton: leaveWith(ResultMainMenu); break;
    default: break;
    }
}

void PauseMenu::leaveWith(int result) {
    // The result is stored because close may wait for the animation; disabling the buttons keeps a
    // second click from changing it.
    pendingResult = result;
    for (StaticImageButton* b : buttons)
        if (b) b->setEnabled(false);
    if (!window.close(widgetManager.get())) close(pendingResult);
}

void PauseMenu::animationFinished(int animationId) {
    if (!window.animationEnded(animationId, widgetManager.get())) return;
    if (window.getState() == MenuWindow::Shown) showContent();
    else if (window.getState() == MenuWindow::Closed) close(pendingResult);
}

void PauseMenu::onLeft(int result) {
    // The menu is popped before returnToMainMenu runs, so the callback acts with this screen
    // already off the stack when it was on top.
    if (app.topState() == this) app.popState();
    if (result == ResultMainMenu && actions.returnToMainMenu) actions.returnToMainMenu();
}

void PauseMenu::drawBackground(Graphics& g) { window.draw(g); }

void PauseMenu::drawForeground(Graphics& g) {
    if (window.getState() != MenuWindow::Shown || !label) return;
    const Point at = window.getPosition();
    const int windowWidth = windowPicture ? windowPicture->getWidth() : 0;
    // The heading is centred horizontally, 30 below the window top.
    g.drawImage(at.x + (windowWidth - label->getWidth()) / 2, at.y + 30, label, Color::white);
}
