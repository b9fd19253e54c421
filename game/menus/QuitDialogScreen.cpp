/*
 * Asks the quit question over a darkened screen. `loadResources` fills the dialog settings from
 * labels and the global catalogue, and `createWidgets` builds the question dialog from them. Yes
 * asks the application to quit. No closes the screen with `Declined`; `onLeft` then pops it and
 * runs the optional callback.
 */
#include "game/menus/QuitDialogScreen.h"

#include "engine/app/GameApp.h"
#include "engine/core/LogicalSize.h"
#include "engine/render/Graphics.h"
#include "engine/render/LabelManager.h"
#include "engine/render/Texture.h"
#include "game/catalogue/ResourceCatalogue.h"

const char* const QuitDialogScreen::defaultOpenAnimation = "content/dialogs/MessageDialogStart.xml";
const char* const QuitDialogScreen::defaultCloseAnimation = "content/dialogs/MessageDialogClose.xml";

namespace {
// The question box: 500 x 300, centred.
constexpr int boxWidth = 480;
constexpr int boxHeight = 300;
const Color ink(43, 33, 24);
// Light lettering on the dark wood of the buttons.
const Color caption(240, 222, 178);
}  // namespace

QuitDialogScreen::QuitDialogScreen(GameApp& gameApp) : ScreenBase("QuitDialogScreen"), app(gameApp) {
    settings.openAnimation = defaultOpenAnimation;
    settings.closeAnimation = defaultCloseAnimation;
}

QuitDialogScreen::~QuitDialogScreen() = default;

void QuitDialogScreen::setAnimations(const std::string& open, const std::string& close) {
    settings.openAnimation = open;
    settings.closeAnimation = close;
}

void QuitDialogScreen::loadResources() {
    // Everything here comes from the global catalogue the application holds.
    LabelManager* labels = app.getLabelManager();
    // Without a label manager the label id itself is shown.
    auto label = [labels](const char* id) { return labels ? labels->getLabel(id) : std::string(id); };
    settings.message = label("MESSAGE_QUIT");
    settings.messageFont = catalogueFont(CatalogueId::FONT_DIALOGS);
    settings.messageColor = ink;
    // The box sits centred on the logical screen, half of the leftover width and height in from
    // the top left.
    settings.anchor = Point((LogicalSize::width - boxWidth) / 2, (LogicalSize::height - boxHeight) / 2);
    settings.messageRect = Rect(40, 40, boxWidth - 80, 140);
    settings.buttonNormal = catalogueTexture(CatalogueId::GTEX_BTN);
    settings.buttonOver = catalogueTexture(CatalogueId::GTEX_BTN_OVER);
    settings.buttonPressed = settings.buttonOver;
    // Placed here rather than by the dialog, whose rule suits a single button:
    // the pair stays inside the box.
    const int buttonWidth = settings.buttonNormal ? settings.buttonNormal->getWidth() : 0;
    const int buttonHeight = settings.buttonNormal ? settings.buttonNormal->getHeight() : 0;
    // The two buttons and the gap between them are centred in the box, 30 pixels above its bottom.
    // For example, 150-wide buttons and a 20 gap give an offset of (480 - 300 - 20) / 2 = 80.
    settings.buttonPosition =
        Point(settings.anchor.x + (boxWidth - 2 * buttonWidth - MessageQuestionDialogSimple::buttonGap) / 2,
              settings.anchor.y + boxHeight - buttonHeight - 30);
    settings.buttonFont = catalogueFont(CatalogueId::FONT_BTN_TEXT);
    settings.buttonCaptionColor = caption;
    settings.noCaption = label("LABEL_NO");
    settings.yesCaption = label("LABEL_YES");
}

void QuitDialogScreen::createWidgets() {
    dialog = new MessageQuestionDialogSimple(settings, QuitQuestion, this);
    addWidget(dialog);
}

void QuitDialogScreen::questionAnswered(int questionId, int answer) {
    // Answers to other questions are ignored and leave the dialog pointer as it is.
    if (questionId != QuitQuestion) return;
    dialog = nullptr;
    if (answer == MessageQuestionDialogSimple::Yes) {
        app.requestQuit();
        // On yes the screen is not closed; it stays up until the game ends.
        app.quitAtEndOfFrame();
        return;
    }
    close(Declined);
}

void QuitDialogScreen::onLeft(int result) {
    if (app.topState() == this) app.popState();
    // The callback runs after the pop, only for the `Declined` result and only when one was set.
    if (result == Declined && declined) declined();
}

void QuitDialogScreen::drawBackground(Graphics& g) {
    // Half-transparent black dims everything below.
    g.fillRect(0, 0, LogicalSize::width, LogicalSize::height, Color(0, 0, 0, 128));
}
