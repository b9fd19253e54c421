/*
 * Runs the footprints puzzle screen. It builds one PicturePart per part of the board's rules and
 * two TurnArrows, and buttonEvent routes their clicks to choosing a part or turning it. Each
 * TurnBoard turn is mirrored by animating only the parts whose offsets changed. onUpdate waits for
 * every part to come to rest before checking for a solution, then plays a flourish in which the
 * parts glow in turn before the base class's onWon is called. refreshLooks must follow each change
 * of chosen, flourishMs or turning, so that parts and arrows take clicks only when they should.
 */
#include "game/minigames/footprints/MgFootprints.h"

#include <cmath>
#include <string>

#include "engine/audio/SfxContainer.h"
#include "engine/gui/WidgetListeners.h"
#include "engine/render/Graphics.h"
#include "engine/render/ResourceManager.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/minigames/footprints/FootprintsArt.h"
#include "game/minigames/footprints/PicturePart.h"
#include "game/minigames/footprints/TurnArrow.h"
#include "game/minigames/footprints/TurnSolver.h"

using namespace FootprintsArt;

namespace {

// Indexed by variant; read only after knownVariant has passed.
const char* const kTutorials[MgFootprints::kVariants] = {"MINIGAME_TUTORIAL_2_1_FOOTPRINTS", "MINIGAME_TUTORIAL_3_1"};
const Color kFrameWood(52, 38, 28, 255);
const Color kFrameBrass(201, 162, 82, 255);
const Color kChosenEdge(255, 236, 176, 255);
const Color kSeam(24, 18, 14, 255);

// Guards every per-variant table and branch: for an unknown variant, loadResources loads no
// textures and createWidgets builds no parts.
bool knownVariant(int v) { return v >= 0 && v < MgFootprints::kVariants; }

}  // namespace

// The board starts upright under the variant's rules, and createWidgets replaces it with a dealt
// one. The loop fills the unit circle with 72 points five degrees apart for drawChosenOutline.
MgFootprints::MgFootprints(int gameVariant, bool popWhenLeft, bool replay)
    : MiniGameBase(replay, popWhenLeft), variant(gameVariant), board(TurnRules::forVariant(gameVariant)) {
    const float pi = 3.14159265f;
    for (size_t i = 0; i < circle.size(); ++i) {
        const float a = 2 * pi * float(i) / float(circle.size());
        circle[i] = PointF(std::cos(a), std::sin(a));
    }
}

MgFootprints::~MgFootprints() = default;

const char* MgFootprints::tutorialLabel(int v) { return knownVariant(v) ? kTutorials[v] : ""; }

// Example: the shingle's 4 steps give 90 degrees a step, and the rotator's 8 give 45.
float MgFootprints::anglePerStep() const { return 360.0f / float(board.getRules().steps); }

void MgFootprints::loadResources() {
    MiniGameBase::loadResources();
    if (!knownVariant(variant)) return;
    // The catalogue is registered before its textures are looked up, and only the rotator loads a
    // fence.
    if (variant == 0) {
        registerCatalogue(CatalogueName::Footprints, *resources);
        background = resources->getTexture("MG_FOOTPRINTS_BG");
    } else {
        registerCatalogue(CatalogueName::VoskRotator, *resources);
        background = resources->getTexture("MG_VOSKROTATOR_BG2");
        fence = resources->getTexture("MG_VOSKROTATOR_PUZZLE_FENCE");
    }
}

void MgFootprints::createWidgets() {
    MiniGameBase::createWidgets();
    if (!knownVariant(variant)) return;
    // Deals a fresh scrambled board each time the widgets are built, replacing the upright one
    // from the constructor.
    board = TurnSolver::deal(variant);
    const char* prefix = variant == 0 ? "MG_FOOTPRINTS_" : "MG_VOSKROTATOR_";
    const std::string p(prefix);
    Texture* picture = resources->getTexture(p + "PUZZLE");
    for (int i = 0; i < board.parts(); ++i) {
        PicturePart* part = nullptr;
        if (variant == 0) {
            // Part i sits in row i / 3 and column i % 3 of the picture, and on screen each column
            // or row step also adds the gap. Example: part 5 is column 2, row 1, cut from (320,
            // 160) and placed at (596, 272).
            const int c = i % kShingleColumns, r = i / kShingleColumns;
            const float sx = float(c * kShinglePart), sy = float(r * kShinglePart);
            part = PicturePart::square(picture, RectF(sx, sy, sx + kShinglePart, sy + kShinglePart), kFirstPartId + i,
                                       this, kShingleX + c * (kShinglePart + kShingleGap),
                                       kShingleY + r * (kShinglePart + kShingleGap));
        } else {
            // The centre disc (i 0) has no hole, and each ring's inner radius is the outer one of
            // the part inside, so ring 1 runs from 70 to 120. All parts share the disc centre.
            part = PicturePart::ring(picture, kCellX[i], kCellY[i], i == 0 ? 0 : kRingOuter[i - 1], kRingOuter[i],
                                     kFirstPartId + i, this, kDiscCentreX, kDiscCentreY);
        }
        parts[size_t(i)] = part;
        addWidget(part);
    }
    // The two arrows are centred on x 512 with kArrowsGap between them: 512 - 110 - 20 = 382 for
    // the anticlockwise one, and 382 + 150 = 532 for the clockwise one.
    const int arrowsLeft = 512 - kArrowWidth - kArrowsGap / 2;
    Texture* n = resources->getTexture(p + "ARROWS");
    Texture* o = resources->getTexture(p + "ARROWS_OVER");
    Texture* d = resources->getTexture(p + "ARROWS_DOWN");
    anticlockwise = new TurnArrow(n, o, d, 0, kAnticlockwiseId, this, arrowsLeft, kArrowsY);
    clockwise = new TurnArrow(n, o, d, 1, kClockwiseId, this, arrowsLeft + kArrowWidth + kArrowsGap, kArrowsY);
    addWidget(anticlockwise);
    addWidget(clockwise);
    // The new parts stand at once at the dealt angles. The looks are then set, so the arrows stay
    // unusable until a part is chosen.
    standParts();
    refreshLooks();
}

PicturePart* MgFootprints::getPart(int part) const {
    // Null for an index outside the variant's parts, including -1 when nothing is chosen.
    return part >= 0 && part < board.parts() ? parts[size_t(part)] : nullptr;
}

TurnArrow* MgFootprints::getArrow(int direction) const {
    // Null for any value other than the two directions.
    return direction == TurnBoard::kClockwise ? clockwise : direction == TurnBoard::kAnticlockwise ? anticlockwise : nullptr;
}

void MgFootprints::onEntered() {
    if (knownVariant(variant)) showMessage(labelText(kTutorials[variant]));
}

bool MgFootprints::isBusy() const {
    // Entries of parts stay null until createWidgets fills them, hence the check.
    if (flourishMs >= 0) return true;
    for (const PicturePart* part : parts)
        if (part && part->isTurning()) return true;
    return false;
}

void MgFootprints::buttonEvent(int id, int kind) {
    MiniGameBase::buttonEvent(id, kind);
    // The base class sees every event first; here only clicks count, and none once leaving or won.
    // Part ids run from kFirstPartId over the variant's parts, so an id minus kFirstPartId is the
    // part index.
    if (isLeaving() || won || kind != ButtonClicked) return;
    if (id == kAnticlockwiseId) turnChosen(TurnBoard::kAnticlockwise);
    else if (id == kClockwiseId) turnChosen(TurnBoard::kClockwise);
    else if (id >= kFirstPartId && id < kFirstPartId + board.parts()) choose(id - kFirstPartId);
}

void MgFootprints::choose(int part) {
    // Choosing the chosen part again, or any part during the flourish, plays no sound and changes
    // nothing.
    if (flourishMs >= 0 || part == chosen) return;
    chosen = part;
    SfxContainer::instance().play(kChooseSound);
    refreshLooks();
}

void MgFootprints::turnChosen(int direction) {
    // A turn is refused while any part is still turning, so turns never stack on a moving picture.
    if (isBusy() || chosen < 0) return;
    // The copy lets the loop find which parts moved: the chosen one and, if it has one, its
    // partner.
    const TurnBoard before = board;
    if (!board.turn(chosen, direction)) return;
    SfxContainer::instance().play(kTurnSound);
    uprightAtRest = false;
    for (int i = 0; i < board.parts(); ++i) {
        if (board.offset(i) == before.offset(i)) continue;
        // Only moved parts are animated, to their offset times the step angle. turnTo takes the
        // short way, so offset 3 to 0 on the shingle turns from 270 on to 360.
        parts[size_t(i)]->turnTo(float(board.offset(i)) * anglePerStep());
        // Remembered for onUpdate, which plays the upright sound once the turn rests if any moved
        // part came upright.
        uprightAtRest = uprightAtRest || board.isUpright(i);
    }
    // Marks a turn in flight, so onUpdate checks the board only after it has settled.
    wasTurning = true;
    refreshLooks();
}

void MgFootprints::refreshLooks() {
    const bool busy = isBusy();
    for (int i = 0; i < board.parts(); ++i) {
        if (!parts[size_t(i)]) continue;
        // Parts stay active while others turn, so another part can be chosen mid-turn; only the
        // flourish or a win deactivates them.
        parts[size_t(i)]->setActive(flourishMs < 0 && !won);
        parts[size_t(i)]->setSelected(i == chosen);
    }
    // The arrows need a chosen part, nothing turning and no win.
    const bool canTurn = chosen >= 0 && !busy && !won;
    if (anticlockwise) anticlockwise->setUsable(canTurn);
    if (clockwise) clockwise->setUsable(canTurn);
}

void MgFootprints::standParts() {
    for (int i = 0; i < board.parts(); ++i)
        if (parts[size_t(i)]) {
            // Unlike turnTo, this is instant, and it also clears any flourish glow; used for a new
            // deal.
            parts[size_t(i)]->standAt(float(board.offset(i)) * anglePerStep());
            parts[size_t(i)]->setGlow(0);
        }
}

void MgFootprints::onUpdate(int dt) {
    MiniGameBase::onUpdate(dt);
    if (flourishMs >= 0) {
        flourishMs += dt;
        for (int i = 0; i < board.parts(); ++i) {
            // Each part starts lighting kFlourishStepMs after the one before and takes that long
            // to reach full glow. Example: at 165 ms, part 0 is at 255, part 1 at 55 * 255 / 110 =
            // 127, and part 2 is still dark.
            const int lit = flourishMs - i * kFlourishStepMs;
            if (parts[size_t(i)])
                parts[size_t(i)]->setGlow(lit <= 0 ? 0 : lit >= kFlourishStepMs ? 255 : lit * 255 / kFlourishStepMs);
        }
        // kFlourishMs leaves 500 ms after the last of nine step slots before the win is reported.
        // The return keeps the rest check below from running during the flourish.
        if (flourishMs >= kFlourishMs) {
            flourishMs = -1;
            MiniGameBase::onWon();
        }
        return;
    }
    // Acts once per turn, on the first update after every part is still.
    if (!wasTurning || isBusy()) return;
    // The last turn has come to rest.
    wasTurning = false;
    if (uprightAtRest) SfxContainer::instance().play(kUprightSound);
    // A solved board drops the choice and starts the flourish at 0, and refreshLooks then
    // deactivates the parts and arrows.
    if (board.isSolved()) {
        chosen = -1;
        flourishMs = 0;
    }
    refreshLooks();
}

void MgFootprints::drawBackground(Graphics& g) {
    if (background) g.drawImage(0, 0, background, Color::white);
    if (variant != 0) return;
    // The shingle's parts lie in a dark frame edged with brass. Only the frame
    // and the seams are filled: the parts cover the rest.
    const int side = kShingleSide + (kShingleColumns - 1) * kShingleGap;
    // With a 14 pixel border around the 488 pixel block of parts and gaps, the frame starts at
    // (254, 94) and is 516 pixels square. The four fills are its top, bottom, left and right
    // strips.
    const int border = 14;
    const int x0 = kShingleX - border, y0 = kShingleY - border, outer = side + 2 * border;
    g.fillRect(x0, y0, outer, border, kFrameWood);
    g.fillRect(x0, y0 + outer - border, outer, border, kFrameWood);
    g.fillRect(x0, y0 + border, border, side, kFrameWood);
    g.fillRect(x0 + outer - border, y0 + border, border, side, kFrameWood);
    // Two one-pixel brass lines, 9 and 8 pixels outside the parts, within the wooden border.
    for (int i = 0; i < 2; ++i) g.drawRect(kShingleX - 9 + i, kShingleY - 9 + i, side + 18 - 2 * i, side + 18 - 2 * i, kFrameBrass);
    for (int c = 1; c < kShingleColumns; ++c) {
        // Each seam starts where a column or row of parts ends (160 and 324 pixels in) and is as
        // wide as the gap.
        const int at = c * (kShinglePart + kShingleGap) - kShingleGap;
        g.fillRect(kShingleX + at, kShingleY, kShingleGap, side, kSeam);
        g.fillRect(kShingleX, kShingleY + at, side, kShingleGap, kSeam);
    }
}

void MgFootprints::drawForeground(Graphics& g) {
    // The fence is loaded only for the rotator, so only that variant draws it, centred on the disc
    // over the parts.
    if (fence) g.drawImage(kDiscCentreX - kFenceSide / 2, kDiscCentreY - kFenceSide / 2, fence, Color::white);
    drawChosenOutline(g);
}

void MgFootprints::drawChosenOutline(Graphics& g) {
    const PicturePart* part = getPart(chosen);
    if (!part) return;
    const Rect& r = part->getRect();
    // A square gets a three-pixel frame growing outwards from its rect.
    if (!part->isRing()) {
        for (int i = 0; i < 3; ++i) g.drawRect(r.x - i, r.y - i, r.w + 2 * i, r.h + 2 * i, kChosenEdge);
        return;
    }
    const float cx = float(kDiscCentreX), cy = float(kDiscCentreY);
    // Both circles lie 3 pixels inside the ring's edges, and any circle under 6 pixels is skipped.
    // So the centre disc, whose inner circle would be 3, shows only its outer one.
    const float radii[2] = {float(part->getInnerRadius()) + 3.0f, float(part->getOuterRadius()) - 3.0f};
    for (float radius : radii) {
        if (radius < 6.0f) continue;
        // The 72 points give 72 chords, the last joining back to the first point.
        for (size_t i = 0; i < circle.size(); ++i) {
            const PointF& a = circle[i];
            const PointF& b = circle[(i + 1) % circle.size()];
            g.drawLine(PointF(cx + a.x * radius, cy + a.y * radius), PointF(cx + b.x * radius, cy + b.y * radius), 5.0f,
                       true, kChosenEdge);
        }
    }
}

void MgFootprints::restart() {
    // A won puzzle is not dealt again; otherwise all state from the previous deal is cleared
    // before the parts stand at the new angles.
    if (!knownVariant(variant) || won) return;
    board = TurnSolver::deal(variant);
    chosen = -1;
    flourishMs = -1;
    wasTurning = false;
    uprightAtRest = false;
    standParts();
    refreshLooks();
}
