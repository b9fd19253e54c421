/*
 * Shows one spread of the journal and turns a page by replacing itself with a new screen. The
 * constructor loads the book, picks the spread with JournalOpening::choose from the mode, the
 * argument and the active profile's two fields, and writes the new fields back at once.
 * loadResources registers the journal catalogue before createWidgets builds the buttons, the
 * title, both page texts and the page numbers for opening.leftPage. A click closes the screen with
 * the button's id. onLeft then pops the screen, saves, and either advances the story or launches a
 * new JournalScreen at the target spread, passing fromMenu on.
 */
#include "game/journal/JournalScreen.h"

#include <memory>
#include <string>

#include "engine/app/GameApp.h"
#include "engine/core/Alignment.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/TextLabelEx.h"
#include "engine/gui/Transition.h"
#include "engine/render/LabelManager.h"
#include "engine/save/PlayerProfiles.h"
#include "engine/save/SaveGame.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/flow/GameFlow.h"
#include "game/journal/JournalSpread.h"

namespace {

// The title stands on the desk above the book: on the paper it sat across the
// dark fold between the pages.
const Rect kTitleBox(362, 2, 300, 42);
// These boxes sit below the left and right pages.
const Rect kLeftNumberBox(404, 663, 61, 29);
const Rect kRightNumberBox(561, 663, 61, 29);
// The chapter captions sit under their round buttons, on the desk below the book.
const Rect kChapterCaption(-44, 74, 160, 26);
const Color kNumberInk(88, 66, 44, 255);
const Color kCaptionBrass(238, 214, 160, 255);

// The textures of a button's three looks. kLooks is indexed by ButtonId.
struct ButtonLook {
    CatalogueId normal, over, down;
};
// The chapter buttons use their over texture for the pressed look as well.
const ButtonLook kLooks[5] = {
    {CatalogueId::JOURNAL_TEX_BTN_OK, CatalogueId::JOURNAL_TEX_BTN_OK_OVER, CatalogueId::JOURNAL_TEX_BTN_OK_DOWN},
    {CatalogueId::JOURNAL_TEX_BTN_PREV, CatalogueId::JOURNAL_TEX_BTN_PREV_OVER, CatalogueId::JOURNAL_TEX_BTN_PREV_DOWN},
    {CatalogueId::JOURNAL_TEX_BTN_NEXT, CatalogueId::JOURNAL_TEX_BTN_NEXT_OVER, CatalogueId::JOURNAL_TEX_BTN_NEXT_DOWN},
    {CatalogueId::JOURNAL_TEX_BTN_CHAPTER_PREV, CatalogueId::JOURNAL_TEX_BTN_CHAPTER_PREV_OVER,
     CatalogueId::JOURNAL_TEX_BTN_CHAPTER_PREV_OVER},
    {CatalogueId::JOURNAL_TEX_BTN_CHAPTER_NEXT, CatalogueId::JOURNAL_TEX_BTN_CHAPTER_NEXT_OVER,
     CatalogueId::JOURNAL_TEX_BTN_CHAPTER_NEXT_OVER},
};

// Without an app or a label manager, the label id itself is shown.
std::string labelText(const char* id) {
    GameApp* app = GameApp::instance();
    LabelManager* labels = app ? app->getLabelManager() : nullptr;
    return labels ? labels->getLabel(id) : std::string(id);
}

FadeInTransition* fade(FadeInTransition* t) {
    t->setLength(JournalScreen::kFadeMs);
    return t;
}

}  // namespace

JournalScreen::JournalScreen(int mode, int argument, bool openedByPlayer)
    : ScreenBase("JOURNAL"), fromMenu(openedByPlayer), profile(PlayerProfiles::instance().activeProfile()) {
    setEnterTransition(fade(new FadeInTransition()));
    setLeaveTransition(fade(new FadeOutTransition()));
    book.load(kJournalFile, catalogueFont(CatalogueId::FONT_JOURNAL));
    // Without a profile both fields are -1, which choose treats as nothing read yet, so the book
    // opens at the first entry.
    const int page = profile ? profile->journalPage : -1;
    const int entry = profile ? profile->journalEntry : -1;
    opening = JournalOpening::choose(book, mode, argument, page, entry);
    if (!profile) return;
    // The profile is written here, before the screen is shown, so a spread counts as read as soon
    // as its screen is built. furthestPage only raises the stored page.
    profile->journalPage = opening.furthestPage(page);
    // Browsing from the menu or a scene must not move where the story's next
    // journal step opens: only the story's own openings record the entry.
    if (!fromMenu) profile->journalEntry = opening.lastEntry(entry);
}

JournalScreen::~JournalScreen() {
    // The next spread registers the catalogue again before this one is
    // deleted; its handles must stay.
    if (paper && catalogueTexture(CatalogueId::JOURNAL_TEX_BG) == paper) forgetCatalogue(CatalogueName::Journal);
}

void JournalScreen::loadResources() {
    registerCatalogue(CatalogueName::Journal, *resources);
    paper = catalogueTexture(CatalogueId::JOURNAL_TEX_BG);
}

// id must be a ButtonId (0..4), because it indexes kLooks and buttons directly.
StaticImageButton* JournalScreen::addButton(int id, int x, int y) {
    const ButtonLook& look = kLooks[id];
    auto* b = new StaticImageButton(catalogueTexture(look.over), catalogueTexture(look.down), this,
                                    catalogueTexture(look.normal), id);
    b->setPosition(x, y);
    addWidget(b);
    buttons[id] = b;
    return b;
}

void JournalScreen::addChapterButton(int id, int x, int y, const char* labelId) {
    StaticImageButton* b = addButton(id, x, y);
    // Chapter buttons respond to their whole rectangle, and their caption is drawn in the box
    // below the button.
    b->setRectangularHit(true);
    b->setLabel(catalogueFont(CatalogueId::FONT_BUTTON_LABELS), labelText(labelId), kChapterCaption, AlignCentre,
                kCaptionBrass);
}

void JournalScreen::addPageNumber(int page, const Rect& box) {
    // Printed from one, as a reader counts; blank paper past the end has none.
    const std::string text = page < book.pageCount() ? std::to_string(page + 1) : std::string();
    // The second colour is fully transparent, so the number has no backdrop.
    auto* number = new TextLabelEx(catalogueFont(CatalogueId::FONT_JOURNAL), text, kNumberInk, Color(0, 0, 0, 0),
                                   AlignCentre, AlignMiddle, false);
    number->setRect(box);
    number->setEnabled(false);
    addWidget(number);
}

void JournalScreen::createWidgets() {
    JournalSpread::addBackground(*this);
    // OK responds to its whole rectangle, like the chapter buttons.
    addButton(OkButton, 469, 710)->setRectangularHit(true);
    addButton(PrevSpreadButton, 40, 329);
    addButton(NextSpreadButton, 923, 329);
    addChapterButton(PrevChapterButton, 89, 658, "LABEL_PREV_CHAPTER");
    addChapterButton(NextChapterButton, 747, 658, "LABEL_NEXT_CHAPTER");
    // The lit menu lettering, brass with a dark edge, reads on the dark wood.
    auto* title = new TextLabelEx(catalogueFont(CatalogueId::FONT_MENU_LABEL_OVER), labelText("LABEL_JOURNAL"),
                                  Color::white, Color(0, 0, 0, 0), AlignCentre, AlignMiddle, false);
    title->setRect(kTitleBox);
    title->setEnabled(false);
    addWidget(title);
    Font* pageFont = catalogueFont(CatalogueId::FONT_JOURNAL);
    // leftPage is always even. The right page can lie past the end, and then it gets empty text
    // and no number.
    const int left = opening.leftPage;
    leftPageLabel = JournalSpread::addPage(*this, pageFont, book.pageText(left), JournalSpread::kLeftPage);
    rightPageLabel = JournalSpread::addPage(*this, pageFont, book.pageText(left + 1), JournalSpread::kRightPage);
    addPageNumber(left, kLeftNumberBox);
    addPageNumber(left + 1, kRightNumberBox);
}

// Null for an id outside 0..4 and before createWidgets has run.
StaticImageButton* JournalScreen::getButton(int id) const { return id >= 0 && id < 5 ? buttons[id] : nullptr; }

void JournalScreen::buttonEvent(int id, int kind) {
    // Ignoring clicks while leaving stops a second click from closing the screen again.
    if (kind != ButtonClicked || phase == Leaving) return;
    // The button id becomes the result that onLeft receives.
    if (id >= OkButton && id <= NextChapterButton) close(id, true);
}

int JournalScreen::chapterTarget(int direction) const {
    // The search starts at leftPage - 1 going back, so going back from a spread whose left page
    // opens a chapter reaches the chapter before it. If no chapter is found, the same spread
    // reopens.
    const int found = book.findChapter(opening.leftPage, direction);
    return found >= 0 ? found : opening.leftPage;
}

void JournalScreen::onLeft(int result) {
    GameApp* app = GameApp::instance();
    if (!app) return;
    // Pops only if this screen is still on top.
    if (app->topState() == this) app->popState();
    // The furthest spread read outlives the session.
    if (SaveGame* store = app->getSaveGame()) store->save();
    const int left = opening.leftPage;
    switch (result) {
        case OkButton:
            // From the menu, OK only closes the book. The story's OK moves on to its next step.
            if (fromMenu) break;
            if (std::unique_ptr<GameState> next = GameFlow::instance().advanceOrMainMenu(true))
                app->launchState(next.release());
            break;
        // A turn past either end is clamped by choose. Going back from spread 0 asks for page -2
        // and reopens spread 0.
        case PrevSpreadButton: app->launchState(new JournalScreen(3, left - 2, fromMenu)); break;
        case NextSpreadButton: app->launchState(new JournalScreen(3, left + 2, fromMenu)); break;
        case PrevChapterButton: app->launchState(new JournalScreen(6, chapterTarget(-1), fromMenu)); break;
        case NextChapterButton: app->launchState(new JournalScreen(6, chapterTarget(+1), fromMenu)); break;
        default: break;
    }
}
