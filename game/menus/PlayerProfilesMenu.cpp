/*
 * Shows the detectives' register inside a window that animates open and shut, keeping its widgets
 * hidden and disabled until the opening animation ends. Create and Rename push a name-entry screen
 * that writes into `enteredName` and `confirmed`. When this screen comes back on top, `activate`
 * applies the result according to `mode`. Delete goes through a yes/no question. OK makes the
 * chosen profile active, saves, plays the closing animation and then closes with `ClosedResult`.
 * List rows are kept in the same order as the profiles, so a row index is also a profile index
 * everywhere.
 */
#include "game/menus/PlayerProfilesMenu.h"

#include "engine/app/GameApp.h"
#include "engine/gui/SimpleTextListWidget.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/WidgetManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/LabelManager.h"
#include "engine/render/ResourceManager.h"
#include "engine/render/Texture.h"
#include "engine/save/PlayerProfiles.h"
#include "engine/save/SaveGame.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/menus/PaperDialog.h"
#include "game/menus/PlayerNameEntry.h"
#include "game/scene/ItemRegistry.h"

const char* const PlayerProfilesMenu::openAnimation = "content/images/menus/profiles/CustomDialogStart.xml";
const char* const PlayerProfilesMenu::closeAnimation = "content/images/menus/profiles/CustomDialogClose.xml";

namespace {
// The register's page, left of the scroll arrows.
const Rect listBox(262, 169, 315, 214);
constexpr int titleTop = 40;
constexpr int firstButtonRow = 410;
constexpr int secondButtonRow = 478;
constexpr int leftButtonX = 297;
constexpr int rightButtonX = 527;
const Color ink(43, 33, 24);
const Color paperLight(246, 234, 206);
const Color oxblood(118, 34, 30);
const Color caption(240, 222, 178);
const Color pageShade(80, 54, 30, 40);
const Color pageRule(120, 90, 58, 160);
}  // namespace

PlayerProfilesMenu::PlayerProfilesMenu(const MenuContext& menuContext, bool force)
    : ScreenBase("PLAYER_PROFILES"), context(menuContext), forceCreate(force), window(this) {
    window.setAnimations(openAnimation, closeAnimation);
    // The closing animation stands a little left of where the window stood.
    window.setCloseOffset(Point(-10, 0));
}

PlayerProfilesMenu::~PlayerProfilesMenu() = default;

// The window picture's width is later used to centre the title; a missing picture counts as width
// 0.
void PlayerProfilesMenu::loadResources() {
    registerCatalogue(CatalogueName::PlayerProfilesMenu, *resources);
    windowPicture = resources->getTexture("PROFILEGUI_BG");
    window.setPicture(windowPicture);
    title = resources->getTexture("PROFILEGUI_TITLE");
}

void PlayerProfilesMenu::createWidgets() {
    // White letters, so that the chosen row can turn light on its dark band.
    list = new SimpleTextListWidget(this, catalogueFont(CatalogueId::FONT_DIALOGS_WHITE), ListId);
    list->setRect(listBox);
    list->setColors(ink, paperLight, oxblood);
    addWidget(list);

    LabelManager* labels = context.app.getLabelManager();
    Texture* normal = catalogueTexture(CatalogueId::GTEX_BTN);
    Texture* over = catalogueTexture(CatalogueId::GTEX_BTN_OVER);
    Font* font = catalogueFont(CatalogueId::FONT_BTN_TEXT);
    struct Captioned {
        int id;
        const char* caption;
        int x, y;
    };
    // Four captioned buttons on a two-by-two grid: two rows, each with a left and a right column.
    const Captioned captioned[] = {
        {CreateButton, "LABEL_CREATE", leftButtonX, firstButtonRow},
        {RenameButton, "LABEL_RENAME", rightButtonX, firstButtonRow},
        {DeleteButton, "LABEL_DELETE", leftButtonX, secondButtonRow},
        {OkButton, "LABEL_OK", rightButtonX, secondButtonRow},
    };
    for (const Captioned& c : captioned) {
        StaticImageButton* b = makeButton(c.id, normal, over, over, c.x, c.y);
        const Rect size = b->getRect();
        // The caption spans the whole button; without the font the button is left bare.
        if (font) b->setLabel(font, PaperDialog::text(labels, c.caption), Rect(0, 0, size.w, size.h), 2, caption);
    }
    makeButton(UpArrow, resources->getTexture("PROFILEGUI_ARROWU"), resources->getTexture("PROFILEGUI_ARROWU_OVER"),
               resources->getTexture("PROFILEGUI_ARROWU_DOWN"), upArrowX, upArrowY);
    makeButton(DownArrow, resources->getTexture("PROFILEGUI_ARROWD"), resources->getTexture("PROFILEGUI_ARROWD_OVER"),
               resources->getTexture("PROFILEGUI_ARROWD_DOWN"), downArrowX, downArrowY);

    // Rows are added in profile order, which keeps row i and profile i the same detective for
    // select, rename and delete.
    for (int i = 0; i < context.profiles.count(); ++i) list->addItem(context.profiles.getProfile(i)->name);
    // With no profiles nothing is selected, so Rename and Delete start disabled.
    if (context.profiles.count() > 0) list->select(context.profiles.getActiveIndex());
    refreshEditButtons();

    // Out of sight and deaf until the window has opened.
    setWidgetsShown(false);
    // When `open` returns false no animation will report back, so the content is shown at once;
    // otherwise `animationFinished` shows it.
    if (!window.open(widgetManager.get())) showContent();
}

// The button is stored under its id, so ids must lie between 0 and 5.
StaticImageButton* PlayerProfilesMenu::makeButton(int id, Texture* normal, Texture* over, Texture* pressed, int x,
                                                  int y) {
    auto* button = new StaticImageButton(over, pressed, this, normal, id);
    button->setRectangularHit(true);
    button->setPosition(x, y);
    buttons[id] = button;
    addWidget(button);
    return button;
}

// Visibility and input are switched together, so hidden widgets take no clicks.
void PlayerProfilesMenu::setWidgetsShown(bool shown) {
    if (list) {
        list->setVisible(shown);
        list->setEnabled(shown);
    }
    for (StaticImageButton* b : buttons) {
        if (!b) continue;
        b->setVisible(shown);
        b->setEnabled(shown);
    }
    // Showing enabled every button, so the edit buttons are disabled again when no row is chosen.
    if (shown) refreshEditButtons();
}

void PlayerProfilesMenu::refreshEditButtons() {
    // Rename and Delete work only with a chosen row while the content is up.
    const bool selected = list && list->getSelected() >= 0;
    for (int id : {RenameButton, DeleteButton})
        if (buttons[id]) buttons[id]->setEnabled(selected && contentShown);
}

void PlayerProfilesMenu::showContent() {
    // Both `createWidgets` and `animationFinished` can reach this, and the guard makes it run
    // once. The flag is set before the widgets are shown so that `refreshEditButtons` sees it.
    if (contentShown) return;
    contentShown = true;
    setWidgetsShown(true);
    if (forceCreate) startCreate();
}

void PlayerProfilesMenu::animationFinished(int animationId) {
    // Animations that are not the window's are ignored.
    if (!window.animationEnded(animationId, widgetManager.get())) return;
    if (window.getState() == MenuWindow::Shown) showContent();
    else if (window.getState() == MenuWindow::Closed) close(ClosedResult);
}

void PlayerProfilesMenu::selectionChanged(int id, int index) {
    (void)id;
    (void)index;
    refreshEditButtons();
}

void PlayerProfilesMenu::buttonEvent(int id, int kind) {
    // Clicks count only while the window is settled open with its content shown and no delete
    // question pending.
    if (kind != ButtonClicked || !contentShown || window.getState() != MenuWindow::Shown || question) return;
    const int selected = list->getSelected();
    switch (id) {
    case CreateButton: startCreate(); break;
    case RenameButton: startRename(); break;
    case DeleteButton:
        if (selected < 0) break;
        // The settings are a member, so they stay alive while the question is up; the answer
        // arrives in `questionAnswered`.
        questionSettings = PaperDialog::question(context.app.getLabelManager(), "MESSAGE_DELETE_PROFILE");
        question = new MessageQuestionDialogSimple(questionSettings, DeleteQuestion, this);
        addWidget(question);
        break;
    case OkButton: confirmAndLeave(); break;
    case UpArrow:
        // The arrows move the selection by one row and stop at either end. With nothing chosen
        // (-1) and three rows, Down selects row 0 because -1 < 2; with no rows, -1 < -1 fails and
        // nothing happens.
        if (selected >= 1) list->select(selected - 1);
        break;
    case DownArrow:
        if (selected < list->getItemCount() - 1) list->select(selected + 1);
        break;
    default: break;
    }
}

// The entry screen writes into `enteredName` and `confirmed`. These are read back in `activate`
// once this screen is on top again.
void PlayerProfilesMenu::startCreate() {
    mode = Creating;
    enteredName.clear();
    confirmed = false;
    (new PlayerNameEntry(context.app, context.profiles, enteredName, confirmed))->launch(context.app);
}

void PlayerProfilesMenu::startRename() {
    const int selected = list->getSelected();
    if (selected < 0) return;
    mode = Renaming;
    // The field starts with the current name. Passing `selected` lets the detective keep his own
    // name.
    enteredName = list->getItem(selected);
    confirmed = false;
    (new PlayerNameEntry(context.app, context.profiles, enteredName, confirmed, selected))->launch(context.app);
}

void PlayerProfilesMenu::confirmAndLeave() {
    // An empty register cannot be left: the menu behind would have nobody to greet.
    if (context.profiles.count() == 0) {
        startCreate();
        return;
    }
    const int selected = list->getSelected();
    if (selected >= 0) {
        // With no row chosen, the active profile stays as it was.
        makeActive(selected);
        saveStore();
    }
    // The content is hidden before the closing animation. If `close` returns false there is no
    // animation to wait for, so the screen closes at once.
    contentShown = false;
    setWidgetsShown(false);
    if (!window.close(widgetManager.get())) close(ClosedResult);
}

void PlayerProfilesMenu::makeActive(int index) {
    context.profiles.selectProfile(index);
    // The scenes' items in memory are the last detective's; each scene reads
    // its own again, with what this one's profile kept of it.
    ItemRegistry::instance().clearAll();
}

void PlayerProfilesMenu::activate(GameApp& app) {
    ScreenBase::activate(app);
    // A mode other than Idle means a name entry was started and has now gone.
    if (mode != Idle) takeEnteredName();
}

void PlayerProfilesMenu::takeEnteredName() {
    const int entered = mode;
    // `mode` is reset first, so a cancelled entry or a later activation applies nothing twice.
    mode = Idle;
    if (!confirmed) return;
    if (entered == Creating) {
        context.profiles.addProfile(enteredName);
        list->addItem(enteredName);
        // The new profile is taken as the last one, matching the row just appended to the list.
        const int last = context.profiles.count() - 1;
        list->select(last);
        makeActive(last);
    } else {
        // The renamed profile is the row still chosen, the same index that was given to the entry.
        const int selected = list->getSelected();
        PlayerProfile* renamed = context.profiles.getProfile(selected);
        if (!renamed) return;
        renamed->name = enteredName;
        // The list changes no row in place: fill it again, with the same row chosen.
        list->clear();
        for (int i = 0; i < context.profiles.count(); ++i) list->addItem(context.profiles.getProfile(i)->name);
        list->select(selected);
    }
    saveStore();
    // In forced mode the first added detective ends the menu.
    if (entered == Creating && forceCreate) confirmAndLeave();
}

void PlayerProfilesMenu::questionAnswered(int questionId, int answer) {
    // The dialog is gone whatever the answer, which lets `buttonEvent` accept clicks again.
    question = nullptr;
    if (questionId == DeleteQuestion && answer == MessageQuestionDialogSimple::Yes) deleteSelected();
}

void PlayerProfilesMenu::deleteSelected() {
    const int selected = list->getSelected();
    if (selected < 0) return;
    // The row and the profile are removed at the same index, so the two stay aligned. When the
    // last one goes, a new name is asked for at once.
    list->removeItem(selected);
    context.profiles.removeProfile(selected);
    saveStore();
    if (context.profiles.count() == 0) startCreate();
}

void PlayerProfilesMenu::saveStore() {
    // Without a store, changes live only in memory.
    if (SaveGame* store = context.app.getSaveGame()) store->save();
}

void PlayerProfilesMenu::onLeft(int result) {
    (void)result;
    // The screen pops itself only when it is the top state.
    if (context.app.topState() == this) context.app.popState();
}

void PlayerProfilesMenu::drawBackground(Graphics& g) {
    window.draw(g);
    if (window.getState() != MenuWindow::Shown) return;
    const Point at = window.getPosition();
    const int width = windowPicture ? windowPicture->getWidth() : 0;
    // The title is centred on the window picture. For example, a 600-wide window and a 200-wide
    // title give an x offset of 200.
    if (title) g.drawImage(at.x + (width - title->getWidth()) / 2, at.y + titleTop, title, Color::white);
    // A tinted, outlined page with a 6-pixel margin around the list box: from 256,163, sized 327 x
    // 226.
    g.fillRect(listBox.x - 6, listBox.y - 6, listBox.w + 12, listBox.h + 12, pageShade);
    g.drawRect(listBox.x - 6, listBox.y - 6, listBox.w + 12, listBox.h + 12, pageRule);
}
