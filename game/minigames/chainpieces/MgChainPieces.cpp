/*
 * Runs the chain puzzle screen. It deals a board, shows each piece as a ChainPieceWidget placed
 * from the board's layout with two ChainArrowPads beside them, and listens to all of them. A click
 * on a piece picks it up or puts it down, and an arrow click becomes a ChainMove that the board
 * applies; the widget then slides to its new place or, when the board refuses, bumps. After each
 * press the fitting joints are recounted and drawn as brass clasps. Once the chain is whole, a
 * flourish lights the pieces one after another and then reports the win; picked (-1 for none) and
 * flourishMs (-1 when no flourish runs) decide which input is taken.
 */
#include "game/minigames/chainpieces/MgChainPieces.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/audio/SfxContainer.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/gui/WidgetManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/ResourceManager.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/minigames/chainpieces/ChainArrowPad.h"
#include "game/minigames/chainpieces/ChainPieceWidget.h"

namespace {
using namespace ChainPiecesArt;

// The arrows stand right of the board, the turning pair above the cross.
constexpr int kPadX = 832;
constexpr int kTurnPadY = 196;
constexpr int kMovePadY = 318;

bool knownVariant(int v) { return v >= 0 && v < MgChainPieces::kVariants; }
}  // namespace

MgChainPieces::MgChainPieces(int gameVariant, bool popWhenLeft, bool replay)
    : MiniGameBase(replay, popWhenLeft), variant(gameVariant) {}

MgChainPieces::~MgChainPieces() = default;

// An unknown variant gets an empty label.
const char* MgChainPieces::tutorialLabel(int v) { return knownVariant(v) ? kTutorial : ""; }

// Example: a 3-long piece at (2,0) pointing Down spans (2,0) to (2,2), giving x 224, y 160, width
// 64 and height 192.
Rect MgChainPieces::squaresOf(int piece, const ChainBoard::Placement& placement) {
    const Point a = ChainBoard::squareOf(placement, 0);
    const Point b = ChainBoard::squareOf(placement, ChainBoard::length(piece) - 1);
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return Rect(kBoardX + left * kCell, kBoardY + top * kCell, 0, (std::abs(a.x - b.x) + 1) * kCell,
                (std::abs(a.y - b.y) + 1) * kCell);
}

void MgChainPieces::loadResources() {
    MiniGameBase::loadResources();
    // An unknown variant loads nothing, so background stays unset and drawBackground draws
    // nothing.
    if (!knownVariant(variant)) return;
    registerCatalogue(CatalogueName::ChainPieces, *resources);
    background = resources->getTexture("MG_CHAIN_BG");
}

void MgChainPieces::createWidgets() {
    MiniGameBase::createWidgets();
    if (!knownVariant(variant)) return;
    board = ChainSolver::deal();
    for (int p = 0; p < ChainBoard::kPieces; ++p) {
        // Texture names number the pieces from 1; the over and down looks add _OVER and _DOWN.
        const std::string id = "MG_CHAIN_PIECE" + std::to_string(p + 1);
        const ChainPieceWidget::Looks looks{resources->getTexture(id), resources->getTexture(id + "_OVER"),
                                            resources->getTexture(id + "_DOWN")};
        const ChainBoard::Placement& at = board.getLayout()[size_t(p)];
        // The placement's direction doubles as the number of quarter turns, since Right, Down,
        // Left, Up run clockwise from lying along x.
        pieces[size_t(p)] = new ChainPieceWidget(looks, kFirstPieceId + p, this, squaresOf(p, at), at.direction);
        addWidget(pieces[size_t(p)]);
    }
    turnPad = new ChainArrowPad(ChainArrowPad::Turn, resources->getTexture("MG_CHAIN_ARROWS_ROT"),
                                resources->getTexture("MG_CHAIN_ARROWS_ROT_ACT"), kFirstTurnId, this, kPadX, kTurnPadY);
    movePad = new ChainArrowPad(ChainArrowPad::Move, resources->getTexture("MG_CHAIN_ARROWS_MOV"),
                                resources->getTexture("MG_CHAIN_ARROWS_MOV_ACT"), kFirstMoveId, this, kPadX, kMovePadY);
    addWidget(turnPad);
    addWidget(movePad);
    // Counting the joints now lets the first press tell whether it made a new one.
    joints = board.joints(&jointSpots);
    refreshInput();
}

ChainPieceWidget* MgChainPieces::getPiece(int piece) const {
    return piece >= 0 && piece < ChainBoard::kPieces ? pieces[size_t(piece)] : nullptr;
}

void MgChainPieces::onEntered() {
    if (knownVariant(variant)) showMessage(labelText(kTutorial));
}

void MgChainPieces::drawBackground(Graphics& g) {
    if (background) g.drawImage(0, 0, background, Color::white);
}

void MgChainPieces::drawForeground(Graphics& g) {
    // A brass clasp where two ends hold each other, so a joint made is seen.
    const Color clasp(236, 200, 110, 230), rim(40, 28, 16, 230);
    for (int j = 0; j < joints; ++j) {
        const ChainBoard::Joint& at = jointSpots[size_t(j)];
        // The clasp sits on the shared edge of the two squares. For (2,1) and (3,1), x is 96 + 6 *
        // 32 = 288, the line between columns 2 and 3, and y is 256, the middle of row 1.
        const float x = float(kBoardX) + (float(at.a.x + at.b.x) + 1.0f) * kCell / 2.0f;
        const float y = float(kBoardY) + (float(at.a.y + at.b.y) + 1.0f) * kCell / 2.0f;
        // Each clasp is a diamond of two triangles: a 9-pixel dark rim with a 6.5-pixel brass
        // diamond drawn on top.
        for (const auto& [size, colour] : {std::pair<float, Color>{9.0f, rim}, {6.5f, clasp}}) {
            g.fillTriangle(PointF(x - size, y), PointF(x, y - size), PointF(x + size, y), colour);
            g.fillTriangle(PointF(x - size, y), PointF(x + size, y), PointF(x, y + size), colour);
        }
    }
    if (picked < 0) return;
    // The squares under the picked-up piece, so a player sees where it would lie.
    const Rect r = squaresOf(picked, board.getLayout()[size_t(picked)]);
    const Color edge(235, 196, 110, 200);
    g.drawRect(r.x, r.y, r.w, r.h, edge);
    // Two nested outlines make the frame two pixels thick.
    g.drawRect(r.x + 1, r.y + 1, r.w - 2, r.h - 2, edge);
}

void MgChainPieces::buttonEvent(int id, int kind) {
    MiniGameBase::buttonEvent(id, kind);
    // The base class sees every event first. This puzzle then ignores input while leaving, after
    // the win, during the flourish, and for anything but a click.
    if (isLeaving() || won || flourishMs >= 0 || kind != ButtonClicked) return;
    if (id >= kFirstPieceId && id < kFirstPieceId + ChainBoard::kPieces) {
        pick(id - kFirstPieceId);
        return;
    }
    if (picked < 0) return;
    ChainMove move;
    move.piece = picked;
    if (id == kFirstTurnId + ChainArrowPad::Anticlockwise || id == kFirstTurnId + ChainArrowPad::Clockwise) {
        move.turn = true;
        move.clockwise = id == kFirstTurnId + ChainArrowPad::Clockwise;
    } else if (id >= kFirstMoveId && id < kFirstMoveId + 4) {
        // The move zones run Right, Down, Left, Up, the same order as the board's directions, so a
        // zone maps straight to a step.
        const Point s = ChainBoard::step(id - kFirstMoveId);
        move.dx = s.x;
        move.dy = s.y;
    } else {
        return;
    }
    press(move);
}

void MgChainPieces::pick(int piece) {
    // A second click on the piece in hand puts it down.
    picked = picked == piece ? -1 : piece;
    if (picked >= 0) {
        SfxContainer::instance().play(kPickSound);
        // Brought to the front so the lifted piece is drawn over any piece it passes.
        getWidgetManager()->bringToFront(pieces[size_t(picked)]);
    }
    refreshInput();
}

void MgChainPieces::press(const ChainMove& move) {
    if (!ChainSolver::apply(board, move)) {
        // A refused step nudges the piece toward the edge. A turn is not refused for a real piece,
        // and its dx and dy are 0.
        pieces[size_t(move.piece)]->bump(move.dx, move.dy);
        return;
    }
    const ChainBoard::Placement& at = board.getLayout()[size_t(move.piece)];
    pieces[size_t(move.piece)]->moveTo(squaresOf(move.piece, at), at.direction);
    const int now = board.joints(&jointSpots);
    // The connect sound plays only when the count rises, not when a joint is broken.
    if (now > joints) SfxContainer::instance().play(kConnectSound);
    joints = now;
    if (!board.isWhole()) return;
    // Mended: the pieces light up from the wall to the post.
    for (int p = 0; p < ChainBoard::kPieces; ++p) litOrder[size_t(p)] = p;
    // Sorted by left edge, then by top, so the glow runs from the wall side to the post side.
    std::sort(litOrder.begin(), litOrder.end(), [this](int a, int b) {
        const Rect ra = squaresOf(a, board.getLayout()[size_t(a)]), rb = squaresOf(b, board.getLayout()[size_t(b)]);
        return ra.x != rb.x ? ra.x < rb.x : ra.y < rb.y;
    });
    picked = -1;
    // Setting flourishMs to 0 starts the flourish, and refreshInput then stops all input.
    flourishMs = 0;
    refreshInput();
}

void MgChainPieces::refreshInput() {
    const bool playing = !won && flourishMs < 0;
    for (int p = 0; p < ChainBoard::kPieces; ++p)
        if (ChainPieceWidget* piece = pieces[size_t(p)]) {
            piece->setActive(playing);
            piece->setPicked(playing && p == picked);
        }
    for (ChainArrowPad* pad : {turnPad, movePad})
        if (pad) pad->setLive(playing && picked >= 0);
}

void MgChainPieces::onUpdate(int dt) {
    MiniGameBase::onUpdate(dt);
    if (flourishMs < 0) return;
    flourishMs += dt;
    for (int i = 0; i < ChainBoard::kPieces; ++i) {
        // Piece i in litOrder starts kFlourishStepMs * i later and brightens to alpha 160 over one
        // step. At 1.5 steps, the first piece is at 160, the second at 80 and the rest at 0.
        const int lit = flourishMs - i * kFlourishStepMs;
        const int alpha = lit <= 0 ? 0 : lit >= kFlourishStepMs ? 160 : lit * 160 / kFlourishStepMs;
        pieces[size_t(litOrder[size_t(i)])]->setGlow(alpha);
    }
    // When the flourish ends, flourishMs returns to -1 before onWon, and input is refreshed once
    // more.
    if (flourishMs >= kFlourishMs) {
        flourishMs = -1;
        MiniGameBase::onWon();
        refreshInput();
    }
}

void MgChainPieces::layOut() {
    for (int p = 0; p < ChainBoard::kPieces; ++p) {
        // Widgets do not exist when the variant is unknown.
        if (!pieces[size_t(p)]) continue;
        const ChainBoard::Placement& at = board.getLayout()[size_t(p)];
        // Every piece jumps to its new place, and any glow is cleared.
        pieces[size_t(p)]->placeAt(squaresOf(p, at), at.direction);
        pieces[size_t(p)]->setGlow(0);
    }
}

void MgChainPieces::restart() {
    // No new deal is made once won or for an unknown variant.
    if (!knownVariant(variant) || won) return;
    board = ChainSolver::deal();
    picked = -1;
    flourishMs = -1;
    // The joint count is reset for the new deal before the widgets jump there.
    joints = board.joints(&jointSpots);
    layOut();
    refreshInput();
}
