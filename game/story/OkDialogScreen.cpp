/*
 * Builds an OK message on AnimatedScreen: createDialogWidgets adds a button and a centred text
 * label from the description, a click on the button asks the base to close, and finishScreen pops
 * the screen.
 */
#include "game/story/OkDialogScreen.h"

#include "engine/app/GameApp.h"
#include "engine/core/Alignment.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/TextLabelEx.h"
#include "game/catalogue/ResourceCatalogue.h"

OkDialogScreen::OkDialogScreen(const OkDialogDescription& okDescription)
    : AnimatedScreen("OK_DIALOG", okDescription.appearAnimation, okDescription.idleAnimation,
                     okDescription.disappearAnimation),
      description(okDescription) {}

OkDialogScreen::~OkDialogScreen() = default;

void OkDialogScreen::createDialogWidgets() {
    // Once: an idle animation ending does not put the text up a second time.
    if (!dialogWidgets.empty() || isClosing()) return;
    auto* button = new StaticImageButton(description.buttonOver, description.buttonPressed, this,
                                         description.buttonNormal, OkButton);
    button->setRectangularHit(true);
    button->setRect(description.buttonRect);
    // Without a font the button shows only its images.
    if (description.buttonFont)
        button->setLabel(description.buttonFont, description.buttonLabel,
                         Rect(0, 0, description.buttonRect.w, description.buttonRect.h), AlignCentre, Color::white);
    addDialogWidget(button);
    // Falls back to the catalogue's white dialog font when the description gives none.
    Font* font = description.textFont ? description.textFont : catalogueFont(CatalogueId::FONT_DIALOGS_WHITE);
    auto* text = new TextLabelEx(font, description.text, Color::white, Color(0, 0, 0, 0), AlignCentre,
                                 AlignMiddle, true);
    text->setRect(description.textRect);
    text->setEnabled(false);
    addDialogWidget(text);
}

void OkDialogScreen::buttonEvent(int id, int kind) {
    if (id == OkButton && kind == ButtonClicked) requestClose(0);
}

void OkDialogScreen::finishScreen(int animationId) {
    (void)animationId;
    GameApp* app = GameApp::instance();
    // Popped only when it is the top state, so a state pushed over it is not removed.
    if (app && app->topState() == this) app->popState();
}
