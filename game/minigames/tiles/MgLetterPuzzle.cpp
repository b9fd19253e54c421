/*
 * Runs the jigsaw screen. It deals pieces from TileLayout and keeps a TileBoard with the same
 * indices, so a widget id minus kFirstPieceId names both the Piece and the board entry. A press on
 * a piece toggles `holding`, and while holding, moves are sent as left-button drags. A drop report
 * asks the board whether the piece snaps, and the last placement reveals Continue, whose click
 * calls the base class's win.
 */
#include "game/minigames/tiles/MgLetterPuzzle.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/app/GameApp.h"
#include "engine/app/MouseEvent.h"
#include "engine/audio/SfxContainer.h"
#include "engine/core/Alignment.h"
#include "engine/core/LogicalSize.h"
#include "engine/gui/DraggableImageWidget.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/gui/WidgetManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/ResourceManager.h"
#include "engine/render/Texture.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/minigames/tiles/TileLayout.h"

namespace {
const char* const kPickSound = "MG_LETTER_PICK";
const char* const kPlaceSound = "MG_LETTER_PLACE";
// Light lettering on the dark wood, as on the frame's own buttons.
const Color kCaption(240, 222, 178);
// Continue sits centred on the bottom edge of the screen.
constexpr int kScreenCentreX = 512;
constexpr int kScreenBottom = 768;

struct VariantArt {
    CatalogueName catalogue;
    const char* tutorial;
};
// Indexed by variant, in TileLayout's variant order.
const VariantArt kArt[TileLayout::kVariants] = {
    {CatalogueName::LetterPuzzle1, "MINIGAME_TUTORIAL_1_3"}, {CatalogueName::LetterPuzzle2, "MINIGAME_TUTORIAL_5_4"},
    {CatalogueName::VoskPuzzle, "MINIGAME_TUTORIAL_3_2"},    {CatalogueName::LetterPuzzle3, "MINIGAME_TUTORIAL_6_1"},
    {CatalogueName::FingerMover, "MINIGAME_TUTORIAL_6_2"},
};

bool knownVariant(int v) { return v >= 0 && v < TileLayout::kVariants; }
}  // namespace

// Passes the replay and pop flags to the base class in its own argument order.
MgLetterPuzzle::MgLetterPuzzle(int gameVariant, bool popWhenLeft, bool replay)
    : MiniGameBase(replay, popWhenLeft), variant(gameVariant) {}

MgLetterPuzzle::~MgLetterPuzzle() = default;

const char* MgLetterPuzzle::tutorialLabel(int v) { return knownVariant(v) ? kArt[v].tutorial : ""; }

// The base loads first. An unknown variant registers no catalogue and leaves `background` null, so
// nothing is drawn behind the pieces.
void MgLetterPuzzle::loadResources() {
    MiniGameBase::loadResources();
    if (!knownVariant(variant)) return;
    registerCatalogue(kArt[variant].catalogue, *resources);
    background = resources->getTexture(TileLayout::background(variant));
}

void MgLetterPuzzle::createWidgets() {
    MiniGameBase::createWidgets();
    addPieces();

    // Each lookup tolerates a missing app or manager and yields null.
    GameApp* app = GameApp::instance();
    ResourceManager* global = app ? app->getResourceManager() : nullptr;
    Texture* normal = global ? global->getTexture("GTEX_BTN") : nullptr;
    Texture* over = global ? global->getTexture("GTEX_BTN_OVER") : nullptr;
    Font* font = global ? global->getFont("FONT_BTN_TEXT") : nullptr;
    continueButton = new StaticImageButton(over, over, this, normal, kContinueId);
    const Rect size = continueButton->getRect();
    // The label fills the whole button, so the centre alignment centres it on the button.
    continueButton->setLabel(font, labelText("LABEL_CONTINUE"), Rect(0, 0, size.w, size.h), AlignCentre, kCaption);
    continueButton->setRectangularHit(true);
    continueButton->setPosition(kScreenCentreX - size.w / 2, kScreenBottom - size.h);
    addWidget(continueButton);
    // Continue stays hidden and disabled until every piece is placed.
    setContinueShown(false);
}

// Must run again after removing the old pieces: it rebuilds both the widgets and the board.
void MgLetterPuzzle::addPieces() {
    const std::vector<TileLayout::PiecePlan> plans = TileLayout::pieces(variant);
    pieces.reserve(plans.size());
    for (const TileLayout::PiecePlan& plan : plans) {
        Texture* picture = resources->getTexture(plan.texture);
        Point start = TileLayout::deal(plan.start);
        // The deal's range suits smaller pieces than ours: a piece dealt near
        // the right or bottom edge would hang off the screen, so it is pulled in.
        if (picture && plan.start.x == TileLayout::kRandom)
            start.x = std::max(0, std::min(start.x, LogicalSize::width - picture->getWidth()));
        if (picture && plan.start.y == TileLayout::kRandom)
            start.y = std::max(0, std::min(start.y, LogicalSize::height - picture->getHeight()));
        // The widget id encodes the piece's index in `pieces`.
        auto* widget = new DraggableImageWidget(picture, start.x, start.y, this, kFirstPieceId + int(pieces.size()));
        addWidget(widget);
        pieces.push_back({plan.target, widget, false});
    }
    // Targets go in the same order as `pieces`, so board piece i is widget i. A fresh board also
    // starts with no pieces placed.
    std::vector<Point> targets;
    targets.reserve(pieces.size());
    for (const Piece& piece : pieces) targets.push_back(piece.target);
    board = TileBoard(std::move(targets));
}

void MgLetterPuzzle::onEntered() {
    if (knownVariant(variant)) showMessage(labelText(kArt[variant].tutorial));
}

void MgLetterPuzzle::drawBackground(Graphics& g) {
    if (background) g.drawImage(0, 0, background, Color::white);
}

// Nothing is handled before a widget manager exists.
void MgLetterPuzzle::handleEvent(MouseEvent& event) {
    if (!widgetManager) return;
    switch (event.type) {
    case MouseEvent::Released:
        // A piece picked up with a click is carried until the next press, so
        // letting go of the button does not put it down.
        if (!holding) widgetManager->handleEvent(event);
        break;
    case MouseEvent::Moved: {
        lastMouseX = event.x;
        lastMouseY = event.y;
        // Carried, the piece moves as if dragged with the button held.
        MouseEvent carried = event;
        // The move is not itself a button event. Adding the left button to `buttons` makes the
        // draggable widget follow the pointer while a piece is carried.
        carried.button = 0;
        if (holding) carried.buttons |= MouseEvent::Left;
        widgetManager->handleEvent(carried);
        break;
    }
    default:
        // Presses go through unchanged, so a press on a piece reaches buttonEvent as
        // ButtonPressed.
        widgetManager->handleEvent(event);
        break;
    }
}

void MgLetterPuzzle::buttonEvent(int id, int kind) {
    MiniGameBase::buttonEvent(id, kind);
    // Nothing more happens once the screen is leaving or already won.
    if (isLeaving() || won) return;
    const int index = id - kFirstPieceId;
    if (index >= 0 && index < int(pieces.size())) {
        if (kind == ButtonPressed)
            pickUpOrPutDown();
        else if (kind == ButtonDropped)
            dropped(index);
        return;
    }
    // This calls the base class's win directly, not this class's onWon, which only shows the
    // button.
    if (id == kContinueId && kind == ButtonClicked && board.isSolved())
        MiniGameBase::onWon();
}

// The first press plays the pick sound and carries the piece; the next press only puts it down,
// without a sound.
void MgLetterPuzzle::pickUpOrPutDown() {
    if (holding) {
        holding = false;
        return;
    }
    SfxContainer::instance().play(kPickSound);
    holding = true;
}

void MgLetterPuzzle::dropped(int index) {
    Piece& piece = pieces[size_t(index)];
    // A placed piece is fixed, so a late drop report does not count it twice.
    const Rect& at = piece.widget->getRect();
    // The board rejects a piece that is out of range, already fixed, or let go 20 or more pixels
    // from its place.
    if (!board.drop(index, Point(at.x, at.y))) return;
    place(piece);
    // This is this class's onWon, so the last placement shows Continue instead of winning at once.
    if (board.isSolved()) onWon();
}

// Disabling the widget stops the piece from being picked up again. The rect is moved exactly onto
// the target, keeping its z and size.
void MgLetterPuzzle::place(Piece& piece) {
    SfxContainer::instance().play(kPlaceSound);
    piece.placed = true;
    piece.widget->setEnabled(false);
    piece.widget->setColor(kPlacedTint);
    const Rect at = piece.widget->getRect();
    piece.widget->setRect(Rect(piece.target.x, piece.target.y, at.z, at.w, at.h));
}

void MgLetterPuzzle::onWon() {
    setContinueShown(true);
    // Brought to the front so no piece lies over the button.
    if (widgetManager) widgetManager->bringToFront(continueButton);
}

void MgLetterPuzzle::setContinueShown(bool on) {
    // Guards calls made before createWidgets has built the button.
    if (!continueButton) return;
    continueButton->setEnabled(on);
    continueButton->setVisible(on);
}

void MgLetterPuzzle::restart() {
    // Widgets are removed before `pieces` is cleared, while the pointers are still known.
    for (Piece& piece : pieces) safeRemoveWidget(piece.widget);
    pieces.clear();
    addPieces();
    // The carried piece is gone, and a board dealt again must be solved again
    // before it can be won.
    holding = false;
    setContinueShown(false);
}
