#include "game/journal/DiaryScreen.h"

#include <memory>

#include "engine/app/GameApp.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/Transition.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/flow/GameFlow.h"
#include "game/journal/JournalSpread.h"

namespace {

FadeInTransition* fade(FadeInTransition* t) {
    t->setLength(DiaryScreen::kFadeMs);
    return t;
}

}  // namespace

DiaryScreen::DiaryScreen(int diaryKind)
    : ScreenBase(""), kind(diaryKind == Vosk || diaryKind == Schematic ? diaryKind : Plain),
      firstPage(kind == Vosk ? 2 : 0) {
    setEnterTransition(fade(new FadeInTransition()));
    setLeaveTransition(fade(new FadeOutTransition()));
    book.load(fileOf(kind), fontOf(kind));
}

DiaryScreen::~DiaryScreen() {
    // The vosk pages that follow the plain diary register the catalogue again
    // before this screen is deleted; their handles must stay.
    if (paper && catalogueTexture(CatalogueId::JOURNAL_TEX_BG) == paper) forgetCatalogue(CatalogueName::Journal);
}

const char* DiaryScreen::fileOf(int kind) { return kind == Schematic ? kSchematicFile : kDiaryFile; }

Font* DiaryScreen::fontOf(int kind) {
    return catalogueFont(kind == Plain ? CatalogueId::FONT_JOURNAL : CatalogueId::FONT_TEXT_VOSK);
}

void DiaryScreen::loadResources() {
    registerCatalogue(CatalogueName::Journal, *resources);
    paper = catalogueTexture(CatalogueId::JOURNAL_TEX_BG);
}

void DiaryScreen::createWidgets() {
    JournalSpread::addBackground(*this);
    okButton = JournalSpread::addOkButton(*this, this, kOkX, kOkY);
    okButton->setRectangularHit(true);
    Font* font = fontOf(kind);
    // Vosk's hand is a font with its own oxblood ink, which black would
    // blot out; the journal's hand is white glyphs inked black.
    const Color ink = kind == Plain ? JournalSpread::kInk : Color::white;
    leftPageLabel = JournalSpread::addPage(*this, font, book.pageText(firstPage), JournalSpread::kLeftPage, ink);
    rightPageLabel =
        JournalSpread::addPage(*this, font, book.pageText(firstPage + 1), JournalSpread::kRightPage, ink);
}

void DiaryScreen::buttonEvent(int id, int eventKind) {
    if (id == 0 && eventKind == ButtonClicked && phase != Leaving) close(0, true);
}

void DiaryScreen::onLeft(int result) {
    GameApp* app = GameApp::instance();
    if (result != 0 || !app) return;
    if (app->topState() != this) return;
    if (kind == Plain) {
        app->replaceState(new DiaryScreen(Vosk));
        return;
    }
    app->popState();
    // Over a scene the screen underneath carries on by itself. As a step of
    // its own nothing lies underneath, and an empty window would be a dead
    // end: the story moves on instead.
    if (!app->getStates().empty()) return;
    if (std::unique_ptr<GameState> next = GameFlow::instance().advanceOrMainMenu(true)) app->launchState(next.release());
}
