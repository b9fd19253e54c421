/*
 * A modal screen for typing a profile name over the darkened game. It writes into the caller's
 * string and flag: the constructor clears the flag, and only a confirmed, trimmed, non-empty name
 * that no other profile uses is written back with the flag set. A taken name brings up a notice
 * instead, and notice and leaving block keys and buttons while the notice is up or the screen is
 * closing. Return and keypad Enter confirm, and Escape cancels.
 */
#include "game/menus/PlayerNameEntry.h"

#include "engine/app/GameApp.h"
#include "engine/app/KeyEvent.h"
#include "engine/core/LogicalSize.h"
#include "engine/gui/BlinkingVertCursor.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/TextInputWidgetCV.h"
#include "engine/gui/WidgetManager.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/LabelManager.h"
#include "engine/render/ResourceManager.h"
#include "engine/render/Texture.h"
#include "engine/save/PlayerProfiles.h"
#include "engine/save/ProfileName.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/menus/PaperDialog.h"

namespace {
// SDL 1.2 key symbols.
constexpr uint32_t keyReturn = 13;
constexpr uint32_t keyEscape = 27;
constexpr uint32_t keyPadEnter = 271;

constexpr int windowWidth = 520;
constexpr int windowHeight = 300;
constexpr int windowX = (LogicalSize::width - windowWidth) / 2;
constexpr int windowY = (LogicalSize::height - windowHeight) / 2;
const Rect titleBox(windowX + 30, windowY + 36, windowWidth - 60, 50);
const Rect inputBox(windowX + 60, windowY + 112, 400, 56);
constexpr int buttonRow = windowY + 206;
constexpr int okX = windowX + 50;
// Mirrors okX, so that a button 200 wide ends 50 in from the right edge of the window.
constexpr int cancelX = windowX + windowWidth - 50 - 200;
const Color ink(43, 33, 24);
const Color caption(240, 222, 178);
const Color titleInk(92, 40, 26);

}  // namespace

PlayerNameEntry::PlayerNameEntry(GameApp& gameApp, const PlayerProfiles& register_, std::string& target, bool& ok,
                                 int renamed)
    : ScreenBase("PLAYER_NAME_ENTRY"), app(gameApp), profiles(register_), name(target), confirmed(ok),
      renamedIndex(renamed) {
    // Cleared at once, so a caller sees false after any way of leaving except a confirm.
    confirmed = false;
}

PlayerNameEntry::~PlayerNameEntry() = default;

std::string PlayerNameEntry::trimmed(const std::string& utf8) { return ProfileName::trimmed(utf8); }

void PlayerNameEntry::loadResources() {
    registerCatalogue(CatalogueName::PlayerProfilesMenu, *resources);
    windowPicture = resources->getTexture("PROFILEGUI_NAME_BG");
    inputPicture = resources->getTexture("PROFILEGUI_NAME_INPUT");
    titleFont = catalogueFont(CatalogueId::FONT_MENU_LABEL_OVER);
    titleText = PaperDialog::text(app.getLabelManager(), "ENTER_YOUR_NAME");
}

void PlayerNameEntry::createWidgets() {
    // Input is limited to maxNameLength, with a blinking cursor in the ink colour.
    input = new TextInputWidgetCV(catalogueFont(CatalogueId::FONT_DIALOGS), maxNameLength, this, InputId,
                                  new BlinkingVertCursor(ink));
    input->setTextColor(ink);
    input->setRect(Rect(inputBox.x + 12, inputBox.y + 8, inputBox.w - 24, inputBox.h - 16));
    // Starts with the caller's current name, so a rename begins from the old one.
    input->setText(name);
    addWidget(input);
    widgetManager->setFocus(input);

    Texture* normal = catalogueTexture(CatalogueId::GTEX_BTN);
    Texture* over = catalogueTexture(CatalogueId::GTEX_BTN_OVER);
    Font* font = catalogueFont(CatalogueId::FONT_BTN_TEXT);
    auto makeButton = [&](int id, const char* labelId, int x) {
        auto* b = new StaticImageButton(over, over, this, normal, id);
        b->setRectangularHit(true);
        b->setPosition(x, buttonRow);
        const Rect size = b->getRect();
        if (font)
            b->setLabel(font, PaperDialog::text(app.getLabelManager(), labelId), Rect(0, 0, size.w, size.h), 2,
                        caption);
        addWidget(b);
        return b;
    };
    okButton = makeButton(OkButton, "LABEL_OK", okX);
    cancelButton = makeButton(CancelButton, "LABEL_CANCEL", cancelX);
}

void PlayerNameEntry::handleKeyEvent(KeyEvent& event) {
    // A click on the paper or on OK takes the keyboard focus with it; the
    // name is all there is to type here, so typing always reaches the field.
    if (!notice && input && widgetManager->getFocused() != input) widgetManager->setFocus(input);
    // While the notice is up, its own keys dismiss it.
    if (!notice && !leaving && event.type == KeyEvent::Pressed) {
        if (event.key == keyReturn || event.key == keyPadEnter) {
            confirm();
            return;
        }
        if (event.key == keyEscape) {
            cancel();
            return;
        }
    }
    ScreenBase::handleKeyEvent(event);
}

// Nothing is checked while typing; the name is trimmed and checked only when it is confirmed.
void PlayerNameEntry::textChanged(int id, const std::string& text) {
    (void)id;
    (void)text;
}

void PlayerNameEntry::buttonEvent(int id, int kind) {
    if (kind != ButtonClicked || notice || leaving) return;
    if (id == OkButton) confirm();
    else if (id == CancelButton) cancel();
}

bool PlayerNameEntry::nameInUse(const std::string& candidate) const {
    for (int i = 0; i < profiles.count(); ++i)
        if (i != renamedIndex && profiles.getProfile(i)->name == candidate) return true;
    return false;
}

void PlayerNameEntry::confirm() {
    const std::string typed = trimmed(input ? input->getText() : std::string());
    // Nothing visible to call the detective by: OK waits for a name.
    if (typed.empty()) return;
    if (nameInUse(typed)) {
        noticeSettings = PaperDialog::notice(app.getLabelManager(), "MESSAGE_NAME_IN_USE", this, NameInUseNotice);
        // The notice is kept in the settings member and answers to this screen under
        // NameInUseNotice.
        notice = new MessageDialogSimple(noticeSettings);
        addWidget(notice);
        // Return or Escape dismiss the notice rather than reach the field.
        widgetManager->setFocus(notice);
        return;
    }
    // The caller's name changes only here, after every check has passed.
    name = typed;
    confirmed = true;
    leaving = true;
    close(Confirmed);
}

void PlayerNameEntry::cancel() {
    // Cancelling leaves the caller's name as it was.
    confirmed = false;
    leaving = true;
    close(Cancelled);
}

void PlayerNameEntry::messageDialogClosed(int dialogId, int result) {
    (void)result;
    // Only the name-in-use notice is handled; closes from any other dialog are ignored.
    if (dialogId != NameInUseNotice) return;
    // The box takes itself away; typing goes back to the field.
    notice = nullptr;
    if (input) widgetManager->setFocus(input);
}

void PlayerNameEntry::onLeft(int result) {
    (void)result;
    if (app.topState() == this) app.popState();
}

void PlayerNameEntry::drawBackground(Graphics& g) {
    // A half-transparent black layer (alpha 128) dims everything drawn beneath the window.
    g.fillRect(0, 0, LogicalSize::width, LogicalSize::height, Color(0, 0, 0, 128));
    if (windowPicture) g.drawImage(windowX, windowY, windowPicture, Color::white);
    if (inputPicture) g.drawImage(inputBox.x, inputBox.y, inputPicture, Color::white);
    if (titleFont) titleFont->drawTextInRect(g, titleBox, titleText, titleInk, 2, 2, false);
}
