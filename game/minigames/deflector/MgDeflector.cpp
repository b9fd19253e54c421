/*
 * Runs the prism-turning beam puzzle. It deals a board from DeflectorSolver, makes one piece
 * widget per board cell and re-traces the beam after each accepted turn. Clicks reach buttonEvent,
 * which maps widget ids to cells and turns them through the board. The stored ray is drawn every
 * frame, its half-cell points mapped to screen pixels. When a trace ends at the goal, a timed
 * flourish lights the pieces along the beam and then hands the win to the base class; a variant
 * outside the known range loads and draws nothing beyond the base.
 */
#include "game/minigames/deflector/MgDeflector.h"

#include "engine/audio/SfxContainer.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/render/Graphics.h"
#include "engine/render/ResourceManager.h"
#include "engine/render/Texture.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/minigames/deflector/DeflectorArt.h"
#include "game/minigames/deflector/DeflectorPiece.h"
#include "game/minigames/deflector/DeflectorSolver.h"

namespace {
// Indexed by variant; onEntered and tutorialLabel check the range with knownVariant before
// indexing, and tutorialLabel returns an empty string otherwise.
const char* const kTutorials[MgDeflector::kVariants] = {"MINIGAME_TUTORIAL_3_4", "MINIGAME_TUTORIAL_5_3"};
const Color kBeamGlow(255, 214, 120, 80);
const Color kBeamCore(255, 246, 214, 255);
// One full swell and fade of the beam lasts this long; onUpdate wraps pulseMs at it.
constexpr int kPulseMs = 900;
// Ray points are counted in half cells, so this turns them into pixels and finds a cell's centre
// from its corner.
constexpr int kHalfCell = DeflectorArt::kCell / 2;

bool knownVariant(int v) { return v >= 0 && v < MgDeflector::kVariants; }
}  // namespace

MgDeflector::MgDeflector(int gameVariant, bool popWhenLeft, bool replay)
    : MiniGameBase(replay, popWhenLeft), variant(gameVariant) {}

MgDeflector::~MgDeflector() = default;

const char* MgDeflector::tutorialLabel(int v) { return knownVariant(v) ? kTutorials[v] : ""; }

// Variant 0 loads one texture per part; variant 1 loads a single sheet drawn by frame. Textures a
// variant leaves unloaded stay null, and every draw checks for null, so each variant draws only
// its own art.
void MgDeflector::loadResources() {
    MiniGameBase::loadResources();
    if (!knownVariant(variant)) return;
    if (variant == 0) {
        registerCatalogue(CatalogueName::Deflector1, *resources);
        background = resources->getTexture("MG_DEFLECTOR_BG");
        holder = resources->getTexture("MG_DEFLECTOR_HOLDERS");
        startLens = resources->getTexture("MG_DEFLECTOR_START_LENS");
        goalLens = resources->getTexture("MG_DEFLECTOR_GOAL_LENS");
        spark = resources->getTexture("MG_DEFLECTOR_COLLISIONS");
        startGlow = resources->getTexture("MG_DEFLECTOR_LIGHT_1");
        goalGlow = resources->getTexture("MG_DEFLECTOR_LIGHT_2");
    } else {
        registerCatalogue(CatalogueName::Deflector2, *resources);
        background = resources->getTexture("MG_DEFLECTOR2_BG");
        boardPanel = resources->getTexture("MG_DEFLECTOR2_PAINTING");
        elements = resources->getTexture("MG_DEFLECTOR2_ELEMENTS");
    }
}

void MgDeflector::createWidgets() {
    MiniGameBase::createWidgets();
    if (!knownVariant(variant)) return;
    board = DeflectorSolver::deal(variant);
    // Piece textures are named by the variant's prefix: variant 1 reads "MG_DEFLECTOR2_TRIANGLE".
    const char* const prefix = variant == 0 ? "MG_DEFLECTOR_" : "MG_DEFLECTOR2_";
    auto texture = [&](const char* name) { return resources->getTexture(std::string(prefix) + name); };
    DeflectorPieceLooks looks;
    looks.prism = texture("TRIANGLE");
    looks.prismOver = texture("TRIANGLE_OVER");
    looks.prismDown = texture("TRIANGLE_DOWN");
    looks.screw = texture("SCREW");
    looks.screwOver = texture("SCREW_OVER");
    looks.screwDown = texture("SCREW_DOWN");
    // A piece for every cell a deal may fill, shown only where the deal put a deflector.
    for (int cell = 0; cell < board.cellCount(); ++cell) {
        const Point at = cellCorner(cell);
        pieces[size_t(cell)] = new DeflectorPiece(looks, DeflectorArt::kCell, kFirstPieceId + cell, this, at.x, at.y, 0);
        addWidget(pieces[size_t(cell)]);
    }
    // Runs after all pieces exist: it hides the pieces on cells without a deflector and traces the
    // first ray.
    layOut();
}

DeflectorPiece* MgDeflector::getPiece(int cell) const {
    // Null for cells without a deflector even though a hidden piece exists there, so callers only
    // reach prisms that are shown.
    if (cell < 0 || cell >= board.cellCount() || board.cellAt(cell) != DeflectorBoard::Cell::Deflector) return nullptr;
    return pieces[size_t(cell)];
}

Point MgDeflector::cellCorner(int cell) const {
    const int columns = board.getColumns();
    // Row-major layout: cell 7 on a 5-column board is column 2, row 1, two cells right and one
    // down from the board's corner.
    return Point(DeflectorArt::boardLeft(columns) + cell % columns * DeflectorArt::kCell,
                 DeflectorArt::boardTop(board.getRows()) + cell / columns * DeflectorArt::kCell);
}

// Odd half-cell coordinates are cell centres: x = 5 lands at boardLeft plus two cells plus half a
// cell, the middle of column 2.
Point MgDeflector::rayPoint(int index) const {
    return Point(DeflectorArt::boardLeft(board.getColumns()) + ray.x[size_t(index)] * kHalfCell,
                 DeflectorArt::boardTop(board.getRows()) + ray.y[size_t(index)] * kHalfCell);
}

Point MgDeflector::portCentre(DeflectorPort port) const {
    // The lens centre is offset from its port cell by the side's step times a whole cell, so it is
    // drawn beside that cell rather than on it.
    const Point corner = cellCorner(board.portCell(port));
    return Point(corner.x + kHalfCell + DeflectorBoard::stepX(port.side) * DeflectorArt::kCell,
                 corner.y + kHalfCell + DeflectorBoard::stepY(port.side) * DeflectorArt::kCell);
}

void MgDeflector::onEntered() {
    if (knownVariant(variant)) showMessage(labelText(kTutorials[variant]));
}

void MgDeflector::drawBackground(Graphics& g) {
    if (background) g.drawImage(0, 0, background, Color::white);
    if (!knownVariant(variant)) return;
    const int left = DeflectorArt::boardLeft(board.getColumns()), top = DeflectorArt::boardTop(board.getRows());
    if (boardPanel) g.drawImage(left, top, boardPanel, Color::white);
    for (int cell = 0; cell < board.cellCount(); ++cell) {
        const Point at = cellCorner(cell);
        if (holder && board.cellAt(cell) == DeflectorBoard::Cell::Deflector) g.drawImage(at.x, at.y, holder, Color::white);
        if (elements && board.cellAt(cell) == DeflectorBoard::Cell::Obstacle)
            g.drawImageFrameH(at.x, at.y, DeflectorArt::kElements, DeflectorArt::Obstacle, elements, Color::white);
    }
    const Point from = portCentre(board.getStart()), to = portCentre(board.getGoal());
    if (startGlow) g.drawImage(from.x - startGlow->getWidth() / 2, from.y - startGlow->getHeight() / 2, startGlow, Color::white);
    const int r = kHalfCell;
    if (startLens) g.drawImage(from.x - r, from.y - r, startLens, Color::white);
    if (goalLens) g.drawImage(to.x - r, to.y - r, goalLens, Color::white);
    if (elements) {
        // Variant 1 draws both lenses as frames of its sheet instead of separate lens textures.
        g.drawImageFrameH(from.x - r, from.y - r, DeflectorArt::kElements, DeflectorArt::StartLens, elements, Color::white);
        g.drawImageFrameH(to.x - r, to.y - r, DeflectorArt::kElements, DeflectorArt::GoalLens, elements, Color::white);
    }
}

void MgDeflector::drawForeground(Graphics& g) {
    // A beam needs at least two points to make a segment.
    if (!knownVariant(variant) || ray.points < 2) return;
    // The beam swells gently while it burns, and strongly through the flourish.
    const int phase = pulseMs * 510 / kPulseMs;
    const int swell = phase < 255 ? phase : 510 - phase;
    const float glowWidth = (isFlourishing() ? 14.0f : 9.0f) + float(swell) / 80.0f;
    // The beam is drawn from the start lens centre, not from ray point 0.
    PointF last(float(portCentre(board.getStart()).x), float(portCentre(board.getStart()).y));
    for (int i = 1; i < ray.points; ++i) {
        Point p = rayPoint(i);
        // When the beam reaches the goal, its last segment is pulled to the goal lens centre so it
        // meets the lens.
        if (i == ray.points - 1 && ray.end == DeflectorBoard::End::Goal) p = portCentre(board.getGoal());
        const PointF next(float(p.x), float(p.y));
        // Each segment is drawn twice: a wide translucent glow under a 3-pixel core.
        g.drawLine(last, next, glowWidth, true, kBeamGlow);
        g.drawLine(last, next, 3.0f, true, kBeamCore);
        last = next;
    }
    const Point end = Point(int(last.x), int(last.y));
    if (ray.end == DeflectorBoard::End::Goal) {
        const Point to = portCentre(board.getGoal());
        // The goal's alpha follows the swell from 160 up to 255.
        const Color lit(255, 255, 255, uint8_t(160 + swell * 95 / 255));
        if (goalGlow) g.drawImage(to.x - goalGlow->getWidth() / 2, to.y - goalGlow->getHeight() / 2, goalGlow, lit);
        if (elements) g.drawImageFrameH(to.x - kHalfCell, to.y - kHalfCell, DeflectorArt::kElements, DeflectorArt::Glow, elements, lit);
    } else if (ray.end == DeflectorBoard::End::Stopped) {
        // A stopped beam shows a spark centred on its last drawn point.
        if (spark) g.drawImage(end.x - spark->getWidth() / 2, end.y - spark->getHeight() / 2, spark, Color::white);
        if (elements)
            g.drawImageFrameH(end.x - kHalfCell, end.y - kHalfCell, DeflectorArt::kElements, DeflectorArt::Spark, elements,
                              Color::white);
    }
}

void MgDeflector::buttonEvent(int id, int kind) {
    MiniGameBase::buttonEvent(id, kind);
    // The base handles the event first; only clicks turn a piece, and none are taken while
    // leaving, once won or during the flourish.
    if (isLeaving() || won || kind != ButtonClicked || isFlourishing()) return;
    // Piece ids start at kFirstPieceId, so id 107 is cell 7; ids from other widgets fall outside
    // the cell range and are ignored.
    const int cell = id - kFirstPieceId;
    if (cell >= 0 && cell < board.cellCount()) turnPiece(cell);
}

void MgDeflector::turnPiece(int cell) {
    // A turn the board refuses plays no sound and changes nothing.
    if (!board.turn(cell)) return;
    SfxContainer::instance().play(kRotateSound);
    pieces[size_t(cell)]->turnTo(board.orientationAt(cell));
    // The ray is re-traced after every accepted turn, and only a trace that ends at the goal
    // starts the flourish.
    ray = board.trace();
    if (ray.end != DeflectorBoard::End::Goal) return;
    SfxContainer::instance().play(kRaySound);
    // Setting flourishMs to 0 makes isFlourishing true, so the refreshTurnable call that follows
    // locks every piece.
    flourishMs = 0;
    refreshTurnable();
}

void MgDeflector::refreshTurnable() {
    for (int cell = 0; cell < board.cellCount(); ++cell)
        if (DeflectorPiece* piece = pieces[size_t(cell)]) piece->setTurnable(!won && !isFlourishing());
}

void MgDeflector::onUpdate(int dt) {
    MiniGameBase::onUpdate(dt);
    // Kept within 0 to 899 for the swell in drawForeground.
    pulseMs = (pulseMs + dt) % kPulseMs;
    // -1 means no flourish is running.
    if (flourishMs < 0) return;
    flourishMs += dt;
    // The prisms on the beam's way light up one after another along it.
    for (int i = 1; i < ray.points; ++i) {
        // Only points at odd coordinates inside the board are cell centres; points on cell edges
        // name no cell and are skipped.
        const int c = ray.x[size_t(i)] / 2, r = ray.y[size_t(i)] / 2;
        if (!board.contains(c, r) || ray.x[size_t(i)] % 2 == 0 || ray.y[size_t(i)] % 2 == 0) continue;
        // Point i starts glowing i × 120 ms into the flourish and is clamped to full 255 another
        // 255 ms later: point 3 starts at 360 ms and is full at 615 ms.
        const int lit = flourishMs - i * 120;
        if (DeflectorPiece* piece = getPiece(board.cellIndex(c, r))) piece->setGlow(lit <= 0 ? 0 : lit >= 255 ? 255 : lit);
    }
    if (flourishMs < kFlourishMs) return;
    // flourishMs goes back to -1 before onWon, so the win is handed on only once per flourish.
    flourishMs = -1;
    MiniGameBase::onWon();
}

void MgDeflector::layOut() {
    for (int cell = 0; cell < board.cellCount(); ++cell) {
        DeflectorPiece* piece = pieces[size_t(cell)];
        if (!piece) continue;
        // Pieces on empty or obstacle cells are hidden and disabled with orientation 0, so a new
        // deal can reuse the same widgets.
        const bool shown = board.cellAt(cell) == DeflectorBoard::Cell::Deflector;
        piece->setVisible(shown);
        piece->setEnabled(shown);
        piece->setOrientation(shown ? board.orientationAt(cell) : 0);
    }
    ray = board.trace();
    refreshTurnable();
}

void MgDeflector::restart() {
    // A new deal is refused once won or while flourishing, so the solved board stays on screen.
    if (!knownVariant(variant) || won || isFlourishing()) return;
    board = DeflectorSolver::deal(variant);
    layOut();
}
