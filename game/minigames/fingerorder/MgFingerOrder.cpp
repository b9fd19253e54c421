/*
 * Runs the finger-order puzzle screen. It deals a board through FingerOrderSolver, places a
 * FingerTile at each tile's place corner, and turns each click into a board slide plus a tile
 * animation. onUpdate waits for sliding to stop, then checks the order and plays a staggered glow
 * before reporting the win. The board is the source of truth and tile positions follow it through
 * placeCorner. refreshMovable must run after every change, so that only tiles beside the gap
 * answer clicks, and only while nothing is busy.
 */
#include "game/minigames/fingerorder/MgFingerOrder.h"

#include <string>

#include "engine/audio/SfxContainer.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/render/Graphics.h"
#include "engine/render/ResourceManager.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/minigames/fingerorder/FingerOrderArt.h"
#include "game/minigames/fingerorder/FingerOrderSolver.h"
#include "game/minigames/fingerorder/FingerTile.h"

namespace {
// The board's places: 170 x 236 each, the tile at their top with the finger's name below.
// The background draws the same places under the record card.
constexpr int kBoardLeft = 241;
constexpr int kBoardTop = 276;
constexpr int kPlaceStepX = 186;
constexpr int kPlaceStepY = 244;
constexpr int kInsetX = 10;
constexpr int kInsetY = 8;

const char* const kTutorial = "MINIGAME_TUTORIAL_1_2_ORDER";

// An unknown variant loads no catalogue and creates no tiles, so each entry point checks this
// first.
bool knownVariant(int v) { return v >= 0 && v < MgFingerOrder::kVariants; }
}  // namespace

MgFingerOrder::MgFingerOrder(int gameVariant, bool popWhenLeft, bool replay)
    : MiniGameBase(replay, popWhenLeft), variant(gameVariant) {}

MgFingerOrder::~MgFingerOrder() = default;

const char* MgFingerOrder::tutorialLabel(int v) { return knownVariant(v) ? kTutorial : ""; }

Point MgFingerOrder::placeCorner(int place) {
    // The column is place % 3 and the row is place / 3. For example, place 4 is column 1, row 1,
    // giving (241 + 186 + 10, 276 + 244 + 8) = (437, 528).
    return Point(kBoardLeft + place % FingerOrderBoard::kColumns * kPlaceStepX + kInsetX,
                 kBoardTop + place / FingerOrderBoard::kColumns * kPlaceStepY + kInsetY);
}

void MgFingerOrder::loadResources() {
    MiniGameBase::loadResources();
    if (!knownVariant(variant)) return;
    registerCatalogue(CatalogueName::FingerOrder, *resources);
    background = resources->getTexture("MG_FINORD_BG");
}

void MgFingerOrder::createWidgets() {
    MiniGameBase::createWidgets();
    if (!knownVariant(variant)) return;
    board = FingerOrderSolver::deal();
    for (int t = 0; t < FingerOrderBoard::kTiles; ++t) {
        // Print resource names count from 1, while tiles count from 0.
        Texture* print = resources->getTexture("MG_FINORD_PRINT" + std::to_string(t + 1));
        const Point at = placeCorner(board.placeOf(t));
        // Widget ids are offset by kFirstTileId, and buttonEvent subtracts it to get the tile
        // back.
        tiles[size_t(t)] = new FingerTile(print, kFirstTileId + t, this, at.x, at.y);
        addWidget(tiles[size_t(t)]);
    }
    refreshMovable();
}

FingerTile* MgFingerOrder::getTile(int tile) const {
    return tile >= 0 && tile < FingerOrderBoard::kTiles ? tiles[size_t(tile)] : nullptr;
}

void MgFingerOrder::onEntered() {
    if (knownVariant(variant)) showMessage(labelText(kTutorial));
}

void MgFingerOrder::drawBackground(Graphics& g) {
    if (background) g.drawImage(0, 0, background, Color::white);
}

bool MgFingerOrder::isBusy() const {
    if (flourishMs >= 0) return true;
    for (const FingerTile* t : tiles)
        if (t && t->isSliding()) return true;
    return false;
}

void MgFingerOrder::buttonEvent(int id, int kind) {
    MiniGameBase::buttonEvent(id, kind);
    if (isLeaving() || won || kind != ButtonClicked) return;
    const int tile = id - kFirstTileId;
    if (tile >= 0 && tile < FingerOrderBoard::kTiles) slideTile(tile);
}

void MgFingerOrder::slideTile(int tile) {
    if (isBusy()) return;
    // Both places are read before slide changes them; the tile animates into the old gap.
    const int from = board.placeOf(tile);
    const int to = board.emptyPlace();
    if (!board.slide(from)) return;
    SfxContainer::instance().play(kSlideSound);
    const Point at = placeCorner(to);
    tiles[size_t(tile)]->slideTo(at.x, at.y);
    // Tells onUpdate to check for a win once this slide comes to rest.
    wasSliding = true;
    // Runs after slideTo, so the sliding tile makes isBusy true and every tile is locked.
    refreshMovable();
}

void MgFingerOrder::refreshMovable() {
    const bool busy = isBusy();
    for (int t = 0; t < FingerOrderBoard::kTiles; ++t)
        if (FingerTile* tile = tiles[size_t(t)]) tile->setMovable(!busy && !won && board.canSlide(board.placeOf(t)));
}

void MgFingerOrder::onUpdate(int dt) {
    MiniGameBase::onUpdate(dt);
    if (flourishMs >= 0) {
        flourishMs += dt;
        for (int t = 0; t < FingerOrderBoard::kTiles; ++t) {
            // Tile t begins glowing t * 180 ms into the flourish and ramps to 255 over 180 ms. For
            // example, at 450 ms tile 2 has lit 90, so its glow is 127.
            const int lit = flourishMs - t * kFlourishStepMs;
            if (tiles[size_t(t)]) tiles[size_t(t)]->setGlow(lit <= 0 ? 0 : lit >= kFlourishStepMs ? 255 : lit * 255 / kFlourishStepMs);
        }
        // The last tile is fully lit at 900 ms, and the win is reported 500 ms later, at 1400 ms.
        if (flourishMs >= kFlourishMs) {
            flourishMs = -1;
            MiniGameBase::onWon();
        }
        // Returning here keeps the win check and refreshMovable from running during the flourish.
        return;
    }
    if (!wasSliding || isBusy()) return;
    // The last slide has come to rest.
    wasSliding = false;
    if (board.isInOrder()) {
        flourishMs = 0;
        SfxContainer::instance().play(kSlideSound);
    }
    // Unlocks the tiles once the slide rests. On a win, flourishMs is already 0, so isBusy keeps
    // every tile locked.
    refreshMovable();
}

void MgFingerOrder::layOut() {
    for (int t = 0; t < FingerOrderBoard::kTiles; ++t) {
        if (!tiles[size_t(t)]) continue;
        const Point at = placeCorner(board.placeOf(t));
        tiles[size_t(t)]->placeAt(at.x, at.y);
        // The glow is cleared in case a restart cuts a flourish short.
        tiles[size_t(t)]->setGlow(0);
    }
}

void MgFingerOrder::restart() {
    // A won puzzle keeps its board.
    if (!knownVariant(variant) || won) return;
    board = FingerOrderSolver::deal();
    flourishMs = -1;
    wasSliding = false;
    layOut();
    refreshMovable();
}
