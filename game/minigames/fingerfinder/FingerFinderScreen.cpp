/*
 * Runs a powder puzzle on screen for the case it is given. createWidgets() deals a
 * FingerFinderBoard and builds the surface, jar and three buttons, and their clicks come back
 * through buttonEvent(). Each onUpdate() feeds the surface's dusted share into the board and plays
 * a sound when the prints first show. After a match, onUpdate() counts settleMs up to kFlourishMs
 * and then calls onWon(). drawBackground() paints the card at the board's page under the widgets,
 * and drawForeground() paints the gauge, page caption and brush cursor over them. For an unknown
 * variant nearly every step returns early, so nothing is loaded or built.
 */
#include "game/minigames/fingerfinder/FingerFinderScreen.h"

#include <algorithm>

#include "engine/app/GameApp.h"
#include "engine/app/MouseEvent.h"
#include "engine/audio/SfxContainer.h"
#include "engine/core/Geometry.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/ResourceManager.h"
#include "engine/render/Texture.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/minigames/fingerfinder/FingerFinderArt.h"
#include "game/minigames/fingerfinder/FingerFinderCase.h"
#include "game/minigames/fingerfinder/PowderJar.h"
#include "game/minigames/fingerfinder/PowderSurface.h"

using namespace FingerFinderArt;

namespace {
const Color kInk(48, 36, 26);
const Color kCross(150, 28, 24, 230);
const Color kStruckTint(150, 140, 128, 255);
const Color kGaugeBack(40, 30, 22, 200);
const Color kGaugeFill(201, 162, 82, 255);
const Color kGaugeFull(226, 214, 170, 255);
const Color kGlow(236, 196, 110, 255);
}  // namespace

// MiniGameBase takes the replay flag first, the reverse of this constructor's parameter order.
FingerFinderScreen::FingerFinderScreen(const FingerFinderCase& c, int gameVariant, bool popWhenLeft, bool replay)
    : MiniGameBase(replay, popWhenLeft), theCase(c), variant(gameVariant) {}

FingerFinderScreen::~FingerFinderScreen() = default;

void FingerFinderScreen::loadResources() {
    MiniGameBase::loadResources();
    // With an unknown variant nothing is registered or fetched; the textures stay null and the
    // draw code tests for that.
    if (!knownVariant()) return;
    registerCatalogue(theCase.catalogue, *resources);
    background = resources->getTexture(theCase.background);
    cursor = resources->getTexture(theCase.cursor);
    for (int i = 0; i < FingerFinderBoard::kCards; ++i) cards[i] = resources->getTexture(theCase.cards[i]);
}

// StaticImageButton takes the over and pressed textures before the normal one. The button is added
// to the screen before it is returned.
StaticImageButton* FingerFinderScreen::makeButton(int id, const char* normal, const char* over, const char* pressed,
                                                  int x, int y) {
    auto* button = new StaticImageButton(resources->getTexture(over), resources->getTexture(pressed), this,
                                         resources->getTexture(normal), id);
    button->setPosition(x, y);
    addWidget(button);
    return button;
}

void FingerFinderScreen::createWidgets() {
    MiniGameBase::createWidgets();
    if (!knownVariant()) return;
    board = FingerFinderBoard::deal(theCase.culprit);
    surface = new PowderSurface(resources->getTexture(theCase.powderLayer), resources->getTexture(theCase.brushMask),
                                paintQueue, this, SurfaceId, kSurfaceX, kSurfaceY, kSurfaceWidth, kSurfaceHeight);
    addWidget(surface);
    jarButton = new PowderJar(resources->getTexture(theCase.jar), resources->getTexture(theCase.jarOver),
                              resources->getTexture(theCase.jarDown), this, JarId);
    jarButton->setPosition(kJarX, kJarY);
    addWidget(jarButton);
    upButton = makeButton(UpId, theCase.arrowUp, theCase.arrowUpOver, theCase.arrowUpPressed, kArrowX, kArrowUpY);
    downButton =
        makeButton(DownId, theCase.arrowDown, theCase.arrowDownOver, theCase.arrowDownPressed, kArrowX, kArrowDownY);
    checkButton = makeButton(CheckId, theCase.check, theCase.checkOver, theCase.checkPressed, kCheckX, kCheckY);
    // The caption font comes from the global resource manager, not the puzzle's own. Without an
    // app, a manager or that font, the caption is simply not drawn.
    if (GameApp* app = GameApp::instance())
        if (ResourceManager* global = app->getResourceManager()) captionFont = global->getFont("FONT_ITEMS");
    pageCaption = "1 / " + std::to_string(FingerFinderBoard::kCards);
}

void FingerFinderScreen::onEntered() {
    if (knownVariant()) showMessage(labelText(theCase.tutorial));
}

void FingerFinderScreen::activate(GameApp& app) {
    MiniGameBase::activate(app);
    // A note (powder first, a wrong card) has been read: help shows the tutorial again.
    if (knownVariant() && !won) message = labelText(theCase.tutorial);
}

void FingerFinderScreen::handleEvent(MouseEvent& event) {
    // The brush lifts when the button goes up anywhere, not only over the surface.
    if (surface && event.type == MouseEvent::Released) surface->stopBrushing();
    MiniGameBase::handleEvent(event);
}

void FingerFinderScreen::buttonEvent(int id, int kind) {
    MiniGameBase::buttonEvent(id, kind);
    // The base class sees every event first. Here a click is dropped while leaving, after the win,
    // during the flourish, when it is not a completed click, or when the variant is unknown.
    if (isLeaving() || won || kind != ButtonClicked || settleMs >= 0 || !knownVariant()) return;
    switch (id) {
    case JarId:
        toggleBrush();
        break;
    case SurfaceId:
        // Pressed on the bare tag with nothing in hand: the jar shows where the brush is.
        jarButton->beckon();
        break;
    case UpId:
        page(false);
        break;
    case DownId:
        page(true);
        break;
    case CheckId:
        check();
        break;
    default:
        break;
    }
}

// The brush and the jar lid switch together: taking the brush opens the jar, and putting it back
// closes it.
void FingerFinderScreen::toggleBrush() {
    const bool take = !surface->isBrushLoaded();
    surface->setBrushLoaded(take);
    jarButton->setOpen(take);
    SfxContainer::instance().play(take ? kTakeBrushSound : kPutBackSound);
}

void FingerFinderScreen::page(bool down) {
    if (down)
        board.down();
    else
        board.up();
    SfxContainer::instance().play(kPageSound);
    // The caption is rebuilt after every page turn and counts from 1, so page index 4 shows "5 /
    // 5".
    pageCaption = std::to_string(board.getPage() + 1) + " / " + std::to_string(FingerFinderBoard::kCards);
}

void FingerFinderScreen::check() {
    // A struck-off card gives Ignored, and then nothing happens at all.
    switch (board.check()) {
    case FingerFinderBoard::Check::PowderFirst:
        showMessage(labelText("MSG_POWDER_FIRST"));
        break;
    case FingerFinderBoard::Check::Wrong:
        SfxContainer::instance().play(kWrongSound);
        showMessage(labelText("MSG_INCORRECT"));
        break;
    case FingerFinderBoard::Check::Match:
        SfxContainer::instance().play(kMatchSound);
        // On a match the brush goes back, and settleMs starts at 0 so isSettling turns true. The
        // jar, both arrows and Check are disabled, so the shown card cannot change during the
        // glow.
        surface->setBrushLoaded(false);
        jarButton->setOpen(false);
        settleMs = 0;
        for (StaticImageButton* b : {static_cast<StaticImageButton*>(jarButton), upButton, downButton, checkButton})
            b->setEnabled(false);
        break;
    case FingerFinderBoard::Check::Ignored:
        break;
    }
}

void FingerFinderScreen::onUpdate(int dt) {
    MiniGameBase::onUpdate(dt);
    if (!surface) return;
    // wasShown is read before setDusted so the sound plays only on the frame where the dusting
    // first reaches kPrintsShowPermille. After that the board keeps shown latched.
    const bool wasShown = board.printsShown();
    board.setDusted(surface->dustedPermille());
    if (!wasShown && board.printsShown()) SfxContainer::instance().play(kPrintsShowSound);
    if (settleMs < 0) return;
    settleMs += dt;
    // settleMs is set back to -1 before onWon, so the flourish ends exactly once.
    if (settleMs < kFlourishMs) return;
    settleMs = -1;
    MiniGameBase::onWon();
}

void FingerFinderScreen::restart() {
    // Refused after the win and during the flourish. Otherwise the board is dealt anew, which also
    // resets the struck marks and wrong checks, and the surface and brush are reset with it.
    if (!knownVariant() || won || settleMs >= 0) return;
    board = FingerFinderBoard::deal(theCase.culprit);
    surface->setBrushLoaded(false);
    jarButton->setOpen(false);
    surface->clear();
    pageCaption = "1 / " + std::to_string(FingerFinderBoard::kCards);
}

void FingerFinderScreen::drawBackground(Graphics& g) {
    if (background) g.drawImage(0, 0, background, Color::white);
    if (knownVariant()) drawCard(g);
}

void FingerFinderScreen::drawCard(Graphics& g) {
    const int page = board.getPage();
    Texture* card = cards[board.personAt(page)];
    if (settleMs >= 0) {
        // The matched card glows, swelling and easing off twice.
        const int phase = settleMs * 2 * 255 / kFlourishMs % 510;
        Color glow = kGlow;
        glow.a = uint8_t(phase < 255 ? phase : 510 - phase);
        g.fillRect(kCardX - 12, kCardY - 12, kCardWidth + 24, kCardHeight + 24, glow);
    }
    g.fillRect(kCardX + 6, kCardY + 8, kCardWidth, kCardHeight, Color(0, 0, 0, 100));
    // A struck card is drawn darker, with a red cross over it.
    const bool struck = board.isStruckOff(page);
    if (card) g.drawImage(kCardX, kCardY, card, struck ? kStruckTint : Color::white);
    if (struck) {
        // The cross is centred on the card's print area, while the glow frames the whole card.
        const float cx = float(kCardX + kCardPrintX + kCardPrintWidth / 2);
        const float cy = float(kCardY + kCardPrintY + kCardPrintHeight / 2);
        g.drawLine(PointF(cx - 80, cy - 95), PointF(cx + 80, cy + 95), 9, true, kCross);
        g.drawLine(PointF(cx + 80, cy - 95), PointF(cx - 80, cy + 95), 9, true, kCross);
    }
}

void FingerFinderScreen::drawGauge(Graphics& g) {
    g.fillRect(kGaugeX, kGaugeY, kGaugeWidth, kGaugeHeight, kGaugeBack);
    const int full = kGaugeWidth - 4;
    // The gauge is scaled to kPrintsShowPermille, not to the whole surface, so it is full at the
    // threshold and stays full beyond it. At 300 thousandths it fills 266 * 300 / 600 = 133 of its
    // 266 pixels.
    const int filled = std::min(full, full * board.getDusted() / FingerFinderBoard::kPrintsShowPermille);
    g.fillRect(kGaugeX + 2, kGaugeY + 2, filled, kGaugeHeight - 4, board.printsShown() ? kGaugeFull : kGaugeFill);
}

void FingerFinderScreen::drawForeground(Graphics& g) {
    if (!knownVariant()) return;
    drawGauge(g);
    if (captionFont)
        captionFont->drawString(g, kCardX + kCardWidth / 2 - captionFont->getTextWidth(pageCaption) / 2, kSlipY + 4,
                                pageCaption, kInk);
    // The cursor is drawn only while the brush is loaded, centred on the last mouse position.
    if (!surface || !surface->isBrushLoaded()) return;
    // The brush is in the hand.
    if (cursor) g.drawImage(lastMouseX - kBrushSize / 2, lastMouseY - kBrushSize / 2, cursor, Color::white);
}
