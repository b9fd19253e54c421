/*
 * Screen for the fingerprint comparison. It keeps a FingerCompareRounds, draws the lifted print
 * and round marks itself, and shows the paged card through a RecordCard widget flanked by previous
 * and next buttons. Clicks page or pick. A match starts a timed pause in onUpdate that pulses the
 * card's glow, then either moves to the next round or, after the last, hands over to the base won
 * message. An unknown variant skips loading, building and drawing.
 */
#include "game/minigames/fingercompare/MgFingerCompare.h"

#include "engine/app/GameApp.h"
#include "engine/audio/SfxContainer.h"
#include "engine/core/Alignment.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/ResourceManager.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/minigames/fingercompare/FingerCompareArt.h"
#include "game/minigames/fingercompare/RecordCard.h"

namespace {
const char* const kTutorial = "MINIGAME_TUTORIAL_1_2";
// Light lettering on the dark wood, as on the frame's own buttons.
const Color kCaption(240, 222, 178);
const Color kInk(48, 36, 26);
const Color kMarkDone(201, 162, 82, 255);
const Color kMarkOpen(60, 44, 30, 160);
constexpr int kButtonsY = 572;
constexpr int kMarksY = 96;
constexpr int kMarkSize = 18;
constexpr int kMarkStep = 34;
constexpr int kCaptionY = 652;

// Known variants run from 0 to kVariants - 1.
bool knownVariant(int v) { return v >= 0 && v < MgFingerCompare::kVariants; }
}  // namespace

MgFingerCompare::MgFingerCompare(int gameVariant, bool popWhenLeft, bool replay)
    : MiniGameBase(replay, popWhenLeft), variant(gameVariant) {}

MgFingerCompare::~MgFingerCompare() = default;

// An unknown variant gets an empty label.
const char* MgFingerCompare::tutorialLabel(int v) { return knownVariant(v) ? kTutorial : ""; }

void MgFingerCompare::loadResources() {
    MiniGameBase::loadResources();
    if (!knownVariant(variant)) return;
    registerCatalogue(CatalogueName::FingerCompare, *resources);
    background = resources->getTexture("MG_FINCMP_BG");
    prints = resources->getTexture("MG_FINCMP_PRINT_STRIP");
}

StaticImageButton* MgFingerCompare::makePageButton(int id, const char* caption) {
    GameApp* app = GameApp::instance();
    ResourceManager* global = app ? app->getResourceManager() : nullptr;
    Texture* normal = global ? global->getTexture("GTEX_BTN") : nullptr;
    Texture* over = global ? global->getTexture("GTEX_BTN_OVER") : nullptr;
    Font* font = global ? global->getFont("FONT_BTN_TEXT") : nullptr;
    auto* button = new StaticImageButton(over, over, this, normal, id);
    const Rect size = button->getRect();
    button->setLabel(font, labelText(caption), Rect(0, 0, size.w, size.h), AlignCentre, kCaption);
    button->setRectangularHit(true);
    return button;
}

void MgFingerCompare::createWidgets() {
    MiniGameBase::createWidgets();
    if (!knownVariant(variant)) return;
    // A new deal each time the widgets are built.
    rounds = FingerCompareRounds::deal();
    card = new RecordCard(resources->getTexture("MG_FINCMP_CARD_STRIP"), prints,
                          resources->getTexture("MG_FINCMP_CARD_OVER"), CardId, this, kCardX, kCardY);
    addWidget(card);
    previousButton = makePageButton(PreviousId, "LABEL_PREVIOUS");
    // The buttons straddle the card's centre line, 8 pixels to each side.
    previousButton->setPosition(kCardX + FingerCompareArt::kCardWidth / 2 - previousButton->getRect().w - 8, kButtonsY);
    addWidget(previousButton);
    nextButton = makePageButton(NextId, "LABEL_NEXT");
    nextButton->setPosition(kCardX + FingerCompareArt::kCardWidth / 2 + 8, kButtonsY);
    addWidget(nextButton);
    if (GameApp* app = GameApp::instance())
        if (ResourceManager* global = app->getResourceManager()) captionFont = global->getFont("FONT_ITEMS");
    showShownCard(0);
}

void MgFingerCompare::onEntered() {
    if (knownVariant(variant)) showMessage(labelText(kTutorial));
}

void MgFingerCompare::drawBackground(Graphics& g) {
    if (background) g.drawImage(0, 0, background, Color::white);
    // Draws the lifted print's frame from the print strip, which holds one frame for each kind of
    // print.
    if (prints && knownVariant(variant))
        g.drawImageFrameH(kLiftedX, kLiftedY, PrintTraits::kKinds, rounds.liftedPrint(), prints, Color::white);
}

void MgFingerCompare::drawForeground(Graphics& g) {
    if (!knownVariant(variant)) return;
    // One mark a round: lit once settled, the current one ringed.
    const int left = 512 - (FingerCompareRounds::kRounds * kMarkStep - (kMarkStep - kMarkSize)) / 2;
    for (int r = 0; r < FingerCompareRounds::kRounds; ++r) {
        const int x = left + r * kMarkStep;
        // A round is lit once it is behind, or once it is current and settled.
        const bool done = r < rounds.getRound() || (r == rounds.getRound() && rounds.isRoundSettled());
        g.fillRect(x, kMarksY, kMarkSize, kMarkSize, done ? kMarkDone : kMarkOpen);
        if (r == rounds.getRound()) g.drawRect(x - 4, kMarksY - 4, kMarkSize + 8, kMarkSize + 8, kMarkDone);
    }
    if (captionFont) {
        // Centred on the card's centre line by half the caption's width.
        const int x = kCardX + FingerCompareArt::kCardWidth / 2 - captionFont->getTextWidth(pageCaption) / 2;
        captionFont->drawString(g, x, kCaptionY, pageCaption, kInk);
    }
}

void MgFingerCompare::showShownCard(int from) {
    const FingerCompareRounds::Card& shown = rounds.shownCard();
    if (card) card->show(shown.suspect, shown.print, shown.struckOff, from);
    // Pages are numbered from 1, so page 0 reads "1 / 4".
    pageCaption = std::to_string(rounds.getPage() + 1) + " / " + std::to_string(FingerCompareRounds::kCards);
}

void MgFingerCompare::buttonEvent(int id, int kind) {
    MiniGameBase::buttonEvent(id, kind);
    // The base frame sees every event first. The board acts only on clicks, and not while leaving,
    // once won or during a settle pause.
    if (isLeaving() || won || kind != ButtonClicked || settleMs >= 0) return;
    switch (id) {
    case PreviousId:
        page(-1);
        break;
    case NextId:
        page(1);
        break;
    case CardId:
        pick();
        break;
    default:
        break;
    }
}

void MgFingerCompare::page(int direction) {
    if (direction > 0)
        rounds.nextPage();
    else
        rounds.previousPage();
    SfxContainer::instance().play(kSlideSound);
    showShownCard(direction);
}

void MgFingerCompare::pick() {
    switch (rounds.pick()) {
    case FingerCompareRounds::Pick::Match:
        SfxContainer::instance().play(kMatchSound);
        card->setMatched(true);
        // settleMs at 0 starts the pause in onUpdate; paging and picking stay off until it ends.
        settleMs = 0;
        setInputShown(false);
        break;
    case FingerCompareRounds::Pick::Mismatch:
        SfxContainer::instance().play(kWrongSound);
        // A wrong card is crossed out but can still be paged past.
        card->setStruckOff(true);
        break;
    case FingerCompareRounds::Pick::Ignored:
        break;
    }
}

void MgFingerCompare::setInputShown(bool on) {
    for (StaticImageButton* b : {previousButton, nextButton})
        if (b) b->setEnabled(on);
    if (card) card->setPickable(on);
}

void MgFingerCompare::onUpdate(int dt) {
    MiniGameBase::onUpdate(dt);
    if (settleMs < 0) return;
    settleMs += dt;
    // The won round pauses for kFlourishMs, the others for kSettleMs.
    const int length = rounds.isWon() ? kFlourishMs : kSettleMs;
    // The glow swells and eases off twice over the pause.
    const int phase = settleMs * 2 * 255 / length % 510;
    // Above 255 the phase folds back as 510 - phase, so the glow falls after its peak.
    card->setGlow(phase < 255 ? phase : 510 - phase);
    if (settleMs < length) return;
    // Set back to -1 before moving on, so each match ends its pause only once.
    settleMs = -1;
    if (rounds.isWon()) {
        MiniGameBase::onWon();
        return;
    }
    // nextRound resets the page to 0, so the new round opens on its first card.
    rounds.nextRound();
    SfxContainer::instance().play(kSlideSound);
    showShownCard(1);
    setInputShown(true);
}

void MgFingerCompare::restart() {
    // Ignored once won. A new deal also cancels any pause in progress and gives input back.
    if (!knownVariant(variant) || won) return;
    rounds = FingerCompareRounds::deal();
    settleMs = -1;
    showShownCard(0);
    setInputShown(true);
}
