/*
 * Adds the widgets that the journal and the diary share to a screen. Each helper creates a widget,
 * passes it to screen.addWidget and returns the page or OK button so the caller can keep it. All
 * textures come from catalogueTexture, so the journal catalogue must be registered before these
 * are called.
 */
#include "game/journal/JournalSpread.h"

#include "engine/core/Alignment.h"
#include "engine/gui/ImageWidget.h"
#include "engine/gui/ScreenBase.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/TextLabelEx.h"
#include "game/catalogue/ResourceCatalogue.h"

namespace JournalSpread {

void addBackground(ScreenBase& screen) {
    auto* paper = new ImageWidget(catalogueTexture(CatalogueId::JOURNAL_TEX_BG), 0, 0);
    // The paper is disabled, like the page labels.
    paper->setEnabled(false);
    screen.addWidget(paper);
}

TextLabelEx* addPage(ScreenBase& screen, Font* font, const std::string& text, const Rect& box, const Color& ink) {
    // The book wrapped the text to the page already; wrapping again could
    // only disagree with where the pages were cut.
    auto* page = new TextLabelEx(font, text, ink, Color(0, 0, 0, 0), AlignLeft, AlignTop, false);
    page->setRect(box);
    page->setEnabled(false);
    screen.addWidget(page);
    return page;
}

StaticImageButton* addOkButton(ScreenBase& screen, SimpleButtonListener* listener, int x, int y) {
    // Id 0 is the id the journal's OkButton and the diary's buttonEvent check for.
    auto* ok = new StaticImageButton(catalogueTexture(CatalogueId::JOURNAL_TEX_BTN_OK_OVER),
                                     catalogueTexture(CatalogueId::JOURNAL_TEX_BTN_OK_DOWN), listener,
                                     catalogueTexture(CatalogueId::JOURNAL_TEX_BTN_OK), 0);
    ok->setPosition(x, y);
    screen.addWidget(ok);
    return ok;
}

}  // namespace JournalSpread
