// The fingerprint puzzles of the real game: a frame against bare GL drawing the
// same pictures, and entering the puzzle against decoding its files. The game
// is booted once, as the scenario tests boot it. CV_BENCH_PUZZLE picks the
// kind ("MgFingerOrder", the default, "MgFingerCompare", "MgChainPieces",
// "MgPathfinding", "MgPathFinding2", "MgFootprints", "MgFingerFinder2" or
// "MgDeflector"), CV_BENCH_VARIANT its variant (0 unless given).
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <SDL/SDL_image.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/gui/MessageDialogSimple.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/render/GLGraphics.h"
#include "engine/render/GLTexture.h"
#include "game/catalogue/manifest/CatalogueManifest.h"
#include "game/minigames/chainpieces/MgChainPieces.h"
#include "game/minigames/deflector/DeflectorArt.h"
#include "game/minigames/deflector/MgDeflector.h"
#include "game/minigames/fingercompare/FingerCompareArt.h"
#include "game/minigames/fingercompare/MgFingerCompare.h"
#include "game/minigames/fingercompare/PrintTraits.h"
#include "game/minigames/fingerfinder/FingerFinderArt.h"
#include "game/minigames/fingerfinder/FingerFinderScreen.h"
#include "game/minigames/fingerfinder/PowderSurface.h"
#include "game/minigames/fingerorder/FingerOrderBoard.h"
#include "game/minigames/fingerorder/MgFingerOrder.h"
#include "game/minigames/footprints/FootprintsArt.h"
#include "game/minigames/footprints/MgFootprints.h"
#include "game/minigames/footprints/PicturePart.h"
#include "game/minigames/footprints/TurnArrow.h"
#include "game/minigames/frame/MiniGameBase.h"
#include "game/minigames/frame/MiniGameMessageScreen.h"
#include "game/minigames/frame/PuzzleClasses.h"
#include "game/minigames/pathfinding/MgPathfinding.h"
#include "game/minigames/pathfinding/PathSolver.h"
#include "game/minigames/pathfinding/TownMapArt.h"
#include "tests/scenario/GameScenario.h"

// Heap allocations, so a per-frame path can show it makes none.
std::atomic<long> allocations{0};

// Every scalar new is counted; the default array new and delete of the standard library pass
// through these, so arrays are counted as well.
void* operator new(size_t size) {
    ++allocations;
    // A zero-size request asks malloc for one byte, so new(0) does not get a null that would
    // throw.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

// An unset or empty variable gives "MgFingerOrder"; the environment is read again on every call.
std::string kind() {
    const char* chosen = std::getenv("CV_BENCH_PUZZLE");
    return chosen && *chosen ? chosen : "MgFingerOrder";
}

int variant() {
    const char* chosen = std::getenv("CV_BENCH_VARIANT");
    // atoi gives 0 for text that is not a number.
    return chosen && *chosen ? std::atoi(chosen) : 0;
}

GameScenario& game() {
    // Created on first use and never deleted, so the game boots once and is shared by every
    // benchmark in this program.
    static GameScenario* scenario = new GameScenario();
    return *scenario;
}

// Launches the puzzle in replay mode and answers its tutorial; null without the game.
MiniGameBase* startPuzzle() {
    GameScenario& g = game();
    if (!g.booted()) return nullptr;
    // An unknown kind gives null, and the benchmarks that use this skip.
    const PuzzleClass* puzzleClass = PuzzleClasses::find(kind().c_str());
    if (!puzzleClass) return nullptr;
    while (g.app().topState()) g.app().popState();
    g.frame(0);
    auto* puzzle = dynamic_cast<MiniGameBase*>(puzzleClass->create(variant(), false, true));
    g.app().launchState(puzzle);
    // The top state is looked up again at each call, because it changes while the game runs.
    auto message = [&] { return dynamic_cast<MiniGameMessageScreen*>(g.app().topState()); };
    // Waits, with a limit of 5000 passed to runUntil, until the tutorial screen is on top and its
    // dialog shows its content; null if that never happens.
    if (!g.runUntil([&] { return message() && message()->getDialog() && message()->getDialog()->isContentShown(); },
                    5000))
        return nullptr;
    // Clicks the centre of the dialog's first button to answer the tutorial.
    g.clickCentre(message()->getDialog()->getButtons().front()->getRect());
    // The puzzle must be back on top and in its Idle phase before it is handed out.
    if (!g.runUntil([&] { return g.app().topState() == puzzle && puzzle->getPhase() == ScreenBase::Idle; }, 5000))
        return nullptr;
    return puzzle;
}

MiniGameBase* shownPuzzle() {
    static MiniGameBase* puzzle = nullptr;
    // The entry benchmarks take the stack down; the puzzle is then set up again.
    if (!puzzle || game().app().topState() != puzzle) puzzle = startPuzzle();
    return puzzle;
}

// One picture of the frame: the part `src` of a texture drawn at (x, y).
struct Placed {
    // Shared so that one loaded texture can back several entries, as the holder, prism and screw
    // pictures do for every deflector cell.
    std::shared_ptr<Texture> texture;
    int sx, sy, w, h, x, y;
};

// Each call constructs a new GLTexture from the file, so a picture used many times is loaded once
// and its pointer reused.
std::shared_ptr<Texture> load(const std::string& path) { return std::make_shared<GLTexture>(path); }

void whole(std::vector<Placed>& out, const std::shared_ptr<Texture>& t, int x, int y) {
    // The source part is the whole picture.
    out.push_back({t, 0, 0, t->getWidth(), t->getHeight(), x, y});
}

// The signal board: background, a socket, prism and screw for each deflector, the lenses, the glow and the spark.
void addDeflectorPictures(std::vector<Placed>& out, const MgDeflector& puzzle) {
    using namespace DeflectorArt;
    const std::string folder = "content/images/minigames/3_4_deflector/";
    whole(out, load(folder + "Bg.jpg"), 0, 0);
    const auto holder = load(folder + "Holders.jpg"), prisms = load(folder + "Triangle.jpg"), screw = load(folder + "Screw.jpg");
    const DeflectorBoard& board = puzzle.getBoard();
    for (int cell = 0; cell < board.cellCount(); ++cell) {
        if (board.cellAt(cell) != DeflectorBoard::Cell::Deflector) continue;
        const Point at = puzzle.cellCorner(cell);
        whole(out, holder, at.x, at.y);
        // The prism strip holds one kCell-wide cell per orientation, so orientation 2 draws the
        // cell starting at x = 2 * kCell.
        out.push_back({prisms, board.orientationAt(cell) * kCell, 0, kCell, kCell, at.x, at.y});
        // (kCell - kScrew) / 2 on each axis centres the screw in its cell.
        whole(out, screw, at.x + (kCell - kScrew) / 2, at.y + (kCell - kScrew) / 2);
    }
    // The light and the start lens are placed around the ray's first point.
    const Point rim = puzzle.rayPoint(0);
    whole(out, load(folder + "Light1.jpg"), rim.x - 3 * kCell / 2, rim.y - kCell);
    whole(out, load(folder + "StartLens.jpg"), rim.x - kCell, rim.y - kCell / 2);
    whole(out, load(folder + "GoalLens.jpg"), 700, 300);
    whole(out, load(folder + "Collisions.jpg"), 500, 300);
}

// What a frame of the puzzle shows, as plain textures and parts of strips.
std::vector<Placed> framePictures(MiniGameBase& puzzle) {
    std::vector<Placed> out;
    // The button and help pictures are shared by every kind and added at the end.
    const auto button = load("content/images/menus/DefBtnN.jpg");
    const auto help = load("content/images/minigames/HelpBtnN.jpg");
    // The casts are tried in this order and the first match decides the layout; a puzzle matching
    // none of them is drawn as the finger-compare board.
    if (auto* deflector = dynamic_cast<MgDeflector*>(&puzzle)) {
        addDeflectorPictures(out, *deflector);
    } else if (auto* order = dynamic_cast<MgFingerOrder*>(&puzzle)) {
        whole(out, load("content/images/minigames/1_2_fingerprint/Bg.jpg"), 0, 0);
        for (int t = 0; t < FingerOrderBoard::kTiles; ++t) {
            // Tile t is drawn from Print{t+1}.jpg at the corner of the place it now occupies, so
            // tile 0 uses Print1.jpg.
            const Point at = MgFingerOrder::placeCorner(order->getBoard().placeOf(t));
            whole(out, load("content/images/minigames/1_2_fingerprint/Print" + std::to_string(t + 1) + ".jpg"), at.x,
                  at.y);
        }
    } else if (auto* chain = dynamic_cast<MgChainPieces*>(&puzzle)) {
        const std::string folder = "content/images/minigames/2_2_chainpieces/";
        whole(out, load(folder + "Bg.jpg"), 0, 0);
        // Each piece is drawn twice, its shadow and itself.
        for (int p = 0; p < ChainBoard::kPieces; ++p) {
            const auto piece = load(folder + "Piece" + std::to_string(p + 1) + ".jpg");
            // The rectangle the piece covers, from its index and its entry in the board's layout.
            const Rect r = MgChainPieces::squaresOf(p, chain->getBoard().getLayout()[size_t(p)]);
            // The shadow is pushed first, 2 px right and down, so the piece itself is drawn over
            // it.
            whole(out, piece, r.x + 2, r.y + 2);
            whole(out, piece, r.x, r.y);
        }
        whole(out, load(folder + "ArrowsRot.jpg"), 832, 196);
        whole(out, load(folder + "ArrowsMov.jpg"), 832, 318);
    } else if (auto* path = dynamic_cast<MgPathfinding*>(&puzzle)) {
        // The map, a marker or picture on every point and the trail of the whole shortest route.
        const std::string folder = "content/images/minigames/2_1_pathfinding/";
        whole(out, load(folder + "Bg.jpg"), 0, 0);
        const auto marker = load(folder + "Point.jpg");
        const auto place = load(folder + "Pub.jpg");
        const auto dot = load(folder + "Dot.jpg");
        const TownMap& map = path->getMap();
        for (const MapPoint& p : map.points)
            out.push_back({marker, 0, 0, TownMapArt::kMarker, TownMapArt::kMarker, p.position.x - 20, p.position.y - 20});
        // Three place pictures at x = 100, 400 and 700, all at y = 100.
        for (int i = 0; i < 3; ++i) whole(out, place, 100 + 300 * i, 100);
        Point from = map.points[size_t(map.start)].position;
        // The route walks from the start point; each leg gets six dots at sixths of the way, its
        // end point excluded: from (0, 0) to (60, 120) they fall at (0, 0), (10, 20) up to (50,
        // 100).
        for (int p : PathSolver::wayOn(path->getRoute())) {
            const Point to = map.points[size_t(p)].position;
            for (int d = 0; d < 6; ++d)
                whole(out, dot, from.x + (to.x - from.x) * d / 6, from.y + (to.y - from.y) * d / 6);
            from = to;
        }
    } else if (auto* footprints = dynamic_cast<MgFootprints*>(&puzzle)) {
        using namespace FootprintsArt;
        // Variant 0 uses the footprints folder and the shared BG2 background; every other variant
        // uses the rotator folder and its own.
        const bool shingle = footprints->getVariant() == 0;
        const std::string folder = shingle ? "content/images/minigames/2_1_footprints/" : "content/images/minigames/3_1_rotator/";
        whole(out, load(shingle ? "content/images/minigames/BG2.jpg" : folder + "Bg2.jpg"), 0, 0);
        const auto picture = load(folder + "Puzzle.jpg");
        for (int p = 0; p < footprints->getBoard().parts(); ++p) {
            const Rect r = footprints->getPart(p)->getRect();
            // In the shingle layout part p comes from column p % kShingleColumns and row p /
            // kShingleColumns of the picture, so part 5 of a 4-column grid starts at column 1, row
            // 1; otherwise the kCellX and kCellY tables give its corner.
            const int sx = shingle ? p % kShingleColumns * kShinglePart : kCellX[p];
            const int sy = shingle ? p / kShingleColumns * kShinglePart : kCellY[p];
            // The size of each part is taken from its widget's rectangle.
            out.push_back({picture, sx, sy, r.w, r.h, r.x, r.y});
        }
        // The fence is centred on the disc centre.
        if (!shingle) whole(out, load(folder + "PuzzleFence.jpg"), kDiscCentreX - kFenceSide / 2, kDiscCentreY - kFenceSide / 2);
        const auto arrows = load(folder + "Arrows.jpg");
        for (int side = 0; side < 2; ++side) {
            const Rect r = footprints->getArrow(side ? TurnBoard::kClockwise : TurnBoard::kAnticlockwise)->getRect();
            // The arrow strip holds the anticlockwise picture first and the clockwise one
            // kArrowWidth further right.
            out.push_back({arrows, side * kArrowWidth, 0, kArrowWidth, kArrowHeight, r.x, r.y});
        }
    } else if (dynamic_cast<FingerFinderScreen*>(&puzzle)) {
        using namespace FingerFinderArt;
        const std::string folder = "content/images/minigames/2_5_fingerprint/";
        whole(out, load(folder + "Bg.jpg"), 0, 0);
        // The powder puzzle's pictures sit at fixed places from its art constants.
        whole(out, load(folder + "PowderOnStick.jpg"), kSurfaceX, kSurfaceY);
        whole(out, load(folder + "Print1.jpg"), kCardX, kCardY);
        whole(out, load(folder + "PowderBtn.jpg"), kJarX, kJarY);
        whole(out, load(folder + "ArrowUp.jpg"), kArrowX, kArrowUpY);
        whole(out, load(folder + "ArrowDown.jpg"), kArrowX, kArrowDownY);
        whole(out, load(folder + "CheckBtn.jpg"), kCheckX, kCheckY);
    } else {
        using namespace FingerCompareArt;
        whole(out, load("content/images/minigames/1_2_finger_compare/Bg.jpg"), 0, 0);
        const auto prints = load("content/images/minigames/1_2_finger_compare/PrintStrip.jpg");
        const auto cards = load("content/images/minigames/1_2_finger_compare/CardStrip.jpg");
        out.push_back({prints, 0, 0, kPrintWidth, kPrintHeight, MgFingerCompare::kLiftedX, MgFingerCompare::kLiftedY});
        out.push_back({cards, 0, 0, kCardWidth, kCardHeight, MgFingerCompare::kCardX, MgFingerCompare::kCardY});
        // The second print cell of the strip is drawn inside the card, offset by the card's print
        // position.
        out.push_back({prints, kPrintWidth, 0, kPrintWidth, kPrintHeight, MgFingerCompare::kCardX + kCardPrintX,
                       MgFingerCompare::kCardY + kCardPrintY});
        whole(out, button, 530, 572);
        whole(out, button, 760, 572);
    }
    // Two buttons at the top corners and the help button at the bottom left are added for every
    // kind.
    whole(out, button, 6, 6);
    whole(out, button, 830, 6);
    whole(out, help, 6, 700);
    return out;
}

void BM_PuzzleFrame(benchmark::State& state) {
    MiniGameBase* puzzle = shownPuzzle();
    if (!puzzle) {
        state.SkipWithError("no puzzle: build the game and its content");
        return;
    }
    GLGraphics* graphics = game().app().getGraphics();
    long allocated = 0;
    for (auto _ : state) {
        // Only update and draw are counted; glFinish lies outside the counted span.
        const long before = allocations.load();
        puzzle->update(16);
        graphics->clear();
        puzzle->draw(*graphics);
        allocated += allocations.load() - before;
        glFinish();
    }
    // The label names the kind and variant chosen by the environment, since the same program
    // measures whichever is selected.
    state.SetLabel(kind() + " " + std::to_string(variant()));
    // kAvgIterations divides the total by the iteration count, giving allocations per frame.
    state.counters["allocs"] = benchmark::Counter(double(allocated), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PuzzleFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Baseline: the same pictures in one pass of bare GL quads.
void BM_PuzzleFrame_RawGLBaseline(benchmark::State& state) {
    MiniGameBase* puzzle = shownPuzzle();
    if (!puzzle) {
        state.SkipWithError("no puzzle: build the game and its content");
        return;
    }
    // The pictures are loaded as textures separate from the puzzle's, once and outside the loop,
    // so only drawing is timed.
    const std::vector<Placed> pictures = framePictures(*puzzle);
    GLGraphics* graphics = game().app().getGraphics();
    for (auto _ : state) {
        graphics->clear();
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4ub(255, 255, 255, 255);
        for (const Placed& p : pictures) {
            Texture* t = p.texture.get();
            // A zero storage width would divide by zero in the coordinates below, so such a
            // picture is skipped.
            if (t->getTexWidth() == 0) continue;
            t->bind();
            const float tw = float(t->getTexWidth()), th = float(t->getTexHeight());
            // The source part in storage coordinates: sx = 64 and w = 64 in 256 px storage give u0
            // = 0.25 and u1 = 0.5.
            const float u0 = p.sx / tw, v0 = p.sy / th, u1 = (p.sx + p.w) / tw, v1 = (p.sy + p.h) / th;
            const float x = float(p.x), y = float(p.y), w = float(p.w), h = float(p.h);
            glBegin(GL_QUADS);
            glTexCoord2f(u0, v0);
            glVertex2f(x, y);
            glTexCoord2f(u1, v0);
            glVertex2f(x + w, y);
            glTexCoord2f(u1, v1);
            glVertex2f(x + w, y + h);
            glTexCoord2f(u0, v1);
            glVertex2f(x, y + h);
            glEnd();
        }
        glFinish();
    }
    // The number of quads drawn per frame.
    state.counters["pictures"] = double(pictures.size());
}
BENCHMARK(BM_PuzzleFrame_RawGLBaseline)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// A frame of the powder puzzle while the brush is dragged: one stroke of
// motion each frame, so the powder layer is edited, measured and uploaded
// again every time. Skipped for the other kinds.
void BM_PuzzleFrame_Dusting(benchmark::State& state) {
    // A failed cast, or no puzzle at all, gives null and the benchmark is skipped.
    auto* puzzle = dynamic_cast<FingerFinderScreen*>(shownPuzzle());
    if (!puzzle) {
        state.SkipWithError("not a powder puzzle");
        return;
    }
    using namespace FingerFinderArt;
    // Clicking the jar first loads the brush when it is not already loaded.
    if (!puzzle->getSurface()->isBrushLoaded()) puzzle->buttonEvent(FingerFinderScreen::JarId, ButtonClicked);
    MouseEvent press;
    press.type = MouseEvent::Pressed;
    press.x = kSurfaceX + 40;
    press.y = kSurfaceY + 40;
    press.buttons = MouseEvent::Left;
    // The press is sent once before the loop and each move carries the left button, so every move
    // is a drag of the brush.
    puzzle->handleEvent(press);
    GLGraphics* graphics = game().app().getGraphics();
    int step = 0;
    long allocated = 0;
    for (auto _ : state) {
        MouseEvent move;
        move.type = MouseEvent::Moved;
        // x sweeps the surface 40 px inside its edges in steps of 12, wrapping at the inner width.
        move.x = kSurfaceX + 40 + step % (kSurfaceWidth - 80);
        // Parsed as ((step / inner width) * 16) % inner height: each full sweep moves the brush 16
        // px down, wrapping at the inner height.
        move.y = kSurfaceY + 40 + step / (kSurfaceWidth - 80) * 16 % (kSurfaceHeight - 80);
        // dx matches the 12 px added to step each iteration.
        move.dx = 12;
        move.buttons = MouseEvent::Left;
        step += 12;
        const long before = allocations.load();
        // The move, the update and the draw are all inside the counted and timed span.
        puzzle->handleEvent(move);
        puzzle->update(16);
        graphics->clear();
        puzzle->draw(*graphics);
        allocated += allocations.load() - before;
        glFinish();
    }
    state.counters["allocs"] = benchmark::Counter(double(allocated), benchmark::Counter::kAvgIterations);
    // The surface's dusted figure in permille, read once after the last frame.
    state.counters["dusted"] = puzzle->getSurface()->dustedPermille();
}
BENCHMARK(BM_PuzzleFrame_Dusting)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Entering: the puzzle built and launched (catalogue read, textures uploaded,
// board dealt), with or without its first frame drawn; the fades that follow
// are game time, not work.
void puzzleEntry(benchmark::State& state, bool drawFirstFrame) {
    GameScenario& g = game();
    // The class is looked up again here because each iteration creates a fresh puzzle from it.
    const PuzzleClass* puzzleClass = PuzzleClasses::find(kind().c_str());
    // shownPuzzle is called to check that the game boots and the puzzle can be shown before timing
    // starts.
    if (!shownPuzzle() || !puzzleClass) {
        state.SkipWithError("no puzzle: build the game and its content");
        return;
    }
    for (auto _ : state) {
        // Popping the previous puzzle is kept out of the timing.
        state.PauseTiming();
        while (g.app().topState()) g.app().popState();
        g.frame(0);
        state.ResumeTiming();
        // A fresh puzzle is created and launched in each iteration; the next iteration pops it
        // while timing is paused.
        g.app().launchState(puzzleClass->create(variant(), false, true));
        // drawFirstFrame adds one frame(0) to the timed part.
        if (drawFirstFrame) g.frame(0);
        // glFinish keeps GPU work still queued inside the timed part.
        glFinish();
    }
}
void BM_PuzzleEntry_Load(benchmark::State& state) { puzzleEntry(state, false); }
BENCHMARK(BM_PuzzleEntry_Load)->Unit(benchmark::kMillisecond)->Iterations(10)->MeasureProcessCPUTime();
void BM_PuzzleEntry(benchmark::State& state) { puzzleEntry(state, true); }
BENCHMARK(BM_PuzzleEntry)->Unit(benchmark::kMillisecond)->Iterations(10)->MeasureProcessCPUTime();

// Baseline: decoding the pictures of the puzzle's catalogue and of the frame's
// (help and OK buttons) with IMG_Load, each with its alpha companion.
void BM_PuzzleEntry_DecodeBaseline(benchmark::State& state) {
    // Picks the kind's own catalogue; any kind not named here falls back to the finger-order
    // catalogue.
    CatalogueName own = kind() == "MgFingerCompare"                               ? CatalogueName::FingerCompare
                        : kind() == "MgChainPieces"                               ? CatalogueName::ChainPieces
                        : kind() == "MgPathfinding" || kind() == "MgPathFinding2" ? CatalogueName::Pathfinding
                        : kind() == "MgFingerFinder2"                             ? CatalogueName::FingerFinder2
                                                                                  : CatalogueName::FingerOrder;
    // Footprints and deflector are set afterwards, footprints by variant: 0 uses its own
    // catalogue, any other variant the rotator's.
    if (kind() == "MgFootprints") own = variant() == 0 ? CatalogueName::Footprints : CatalogueName::VoskRotator;
    if (kind() == "MgDeflector") own = CatalogueName::Deflector1;
    std::vector<std::string> files;
    for (size_t c = 0; c < kCatalogueCount; ++c) {
        const Catalogue& catalogue = allCatalogues()[c];
        // Only the kind's own catalogue and the mini-game base catalogue are decoded.
        if (catalogue.name != own && catalogue.name != CatalogueName::MiniGameBase) continue;
        for (const CatalogueEntry& entry : catalogue) {
            const std::string path = entry.path;
            files.push_back(path);
            // Every entry also lists a companion: its last four characters are replaced by
            // "_.JPG", so "a/Bg.jpg" adds "a/Bg_.JPG".
            files.push_back(path.substr(0, path.size() - 4) + "_.JPG");
        }
    }
    // The list is built first; without a booted game the benchmark is skipped before decoding.
    if (!game().booted()) {
        state.SkipWithError("no game");
        return;
    }
    for (auto _ : state)
        for (const std::string& f : files)
            if (SDL_Surface* s = IMG_Load(f.c_str())) SDL_FreeSurface(s);
    // The number of files decoded per iteration, companions included.
    state.counters["files"] = double(files.size());
}
BENCHMARK(BM_PuzzleEntry_DecodeBaseline)->Unit(benchmark::kMillisecond)->Iterations(10)->MeasureProcessCPUTime();

}  // namespace

// BENCHMARK_MAIN defines this program's own main, with its own counting operator new above.
BENCHMARK_MAIN();
