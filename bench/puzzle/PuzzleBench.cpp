// The fingerprint puzzles of the real game: a frame against bare GL drawing the
// same pictures, and entering the puzzle against decoding its files. The game
// is booted once, as the scenario tests boot it. CV_BENCH_PUZZLE picks the
// kind ("MgFingerOrder", the default, "MgFingerCompare" or "MgDeflector").
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <SDL/SDL_image.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/MessageDialogSimple.h"
#include "engine/gui/StaticImageButton.h"
#include "engine/render/GLGraphics.h"
#include "engine/render/GLTexture.h"
#include "game/catalogue/manifest/CatalogueManifest.h"
#include "game/minigames/deflector/DeflectorArt.h"
#include "game/minigames/deflector/MgDeflector.h"
#include "game/minigames/fingercompare/FingerCompareArt.h"
#include "game/minigames/fingercompare/MgFingerCompare.h"
#include "game/minigames/fingercompare/PrintTraits.h"
#include "game/minigames/fingerorder/FingerOrderBoard.h"
#include "game/minigames/fingerorder/MgFingerOrder.h"
#include "game/minigames/frame/MiniGameBase.h"
#include "game/minigames/frame/MiniGameMessageScreen.h"
#include "game/minigames/frame/PuzzleClasses.h"
#include "tests/scenario/GameScenario.h"

namespace {

std::string kind() {
    const char* chosen = std::getenv("CV_BENCH_PUZZLE");
    return chosen && *chosen ? chosen : "MgFingerOrder";
}

GameScenario& game() {
    static GameScenario* scenario = new GameScenario();
    return *scenario;
}

// Launches the puzzle in replay mode and answers its tutorial; null without the game.
MiniGameBase* startPuzzle() {
    GameScenario& g = game();
    if (!g.booted()) return nullptr;
    const PuzzleClass* puzzleClass = PuzzleClasses::find(kind().c_str());
    if (!puzzleClass) return nullptr;
    while (g.app().topState()) g.app().popState();
    g.frame(0);
    auto* puzzle = dynamic_cast<MiniGameBase*>(puzzleClass->create(0, false, true));
    g.app().launchState(puzzle);
    auto message = [&] { return dynamic_cast<MiniGameMessageScreen*>(g.app().topState()); };
    if (!g.runUntil([&] { return message() && message()->getDialog() && message()->getDialog()->isContentShown(); },
                    5000))
        return nullptr;
    g.clickCentre(message()->getDialog()->getButtons().front()->getRect());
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
    std::shared_ptr<Texture> texture;
    int sx, sy, w, h, x, y;
};

std::shared_ptr<Texture> load(const std::string& path) { return std::make_shared<GLTexture>(path); }

void whole(std::vector<Placed>& out, const std::shared_ptr<Texture>& t, int x, int y) {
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
        out.push_back({prisms, board.orientationAt(cell) * kCell, 0, kCell, kCell, at.x, at.y});
        whole(out, screw, at.x + (kCell - kScrew) / 2, at.y + (kCell - kScrew) / 2);
    }
    const Point rim = puzzle.rayPoint(0);
    whole(out, load(folder + "Light1.jpg"), rim.x - 3 * kCell / 2, rim.y - kCell);
    whole(out, load(folder + "StartLens.jpg"), rim.x - kCell, rim.y - kCell / 2);
    whole(out, load(folder + "GoalLens.jpg"), 700, 300);
    whole(out, load(folder + "Collisions.jpg"), 500, 300);
}

// What a frame of the puzzle shows, as plain textures and parts of strips.
std::vector<Placed> framePictures(MiniGameBase& puzzle) {
    std::vector<Placed> out;
    const auto button = load("content/images/menus/DefBtnN.jpg");
    const auto help = load("content/images/minigames/HelpBtnN.jpg");
    if (auto* deflector = dynamic_cast<MgDeflector*>(&puzzle)) {
        addDeflectorPictures(out, *deflector);
    } else if (auto* order = dynamic_cast<MgFingerOrder*>(&puzzle)) {
        whole(out, load("content/images/minigames/1_2_fingerprint/Bg.jpg"), 0, 0);
        for (int t = 0; t < FingerOrderBoard::kTiles; ++t) {
            const Point at = MgFingerOrder::placeCorner(order->getBoard().placeOf(t));
            whole(out, load("content/images/minigames/1_2_fingerprint/Print" + std::to_string(t + 1) + ".jpg"), at.x,
                  at.y);
        }
    } else {
        using namespace FingerCompareArt;
        whole(out, load("content/images/minigames/1_2_finger_compare/Bg.jpg"), 0, 0);
        const auto prints = load("content/images/minigames/1_2_finger_compare/PrintStrip.jpg");
        const auto cards = load("content/images/minigames/1_2_finger_compare/CardStrip.jpg");
        out.push_back({prints, 0, 0, kPrintWidth, kPrintHeight, MgFingerCompare::kLiftedX, MgFingerCompare::kLiftedY});
        out.push_back({cards, 0, 0, kCardWidth, kCardHeight, MgFingerCompare::kCardX, MgFingerCompare::kCardY});
        out.push_back({prints, kPrintWidth, 0, kPrintWidth, kPrintHeight, MgFingerCompare::kCardX + kCardPrintX,
                       MgFingerCompare::kCardY + kCardPrintY});
        whole(out, button, 530, 572);
        whole(out, button, 760, 572);
    }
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
    for (auto _ : state) {
        puzzle->update(16);
        graphics->clear();
        puzzle->draw(*graphics);
        glFinish();
    }
    state.SetLabel(kind());
}
BENCHMARK(BM_PuzzleFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Baseline: the same pictures in one pass of bare GL quads.
void BM_PuzzleFrame_RawGLBaseline(benchmark::State& state) {
    MiniGameBase* puzzle = shownPuzzle();
    if (!puzzle) {
        state.SkipWithError("no puzzle: build the game and its content");
        return;
    }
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
            if (t->getTexWidth() == 0) continue;
            t->bind();
            const float tw = float(t->getTexWidth()), th = float(t->getTexHeight());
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
    state.counters["pictures"] = double(pictures.size());
}
BENCHMARK(BM_PuzzleFrame_RawGLBaseline)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Entering: the puzzle built and launched (catalogue read, textures uploaded,
// board dealt), with or without its first frame drawn; the fades that follow
// are game time, not work.
void puzzleEntry(benchmark::State& state, bool drawFirstFrame) {
    GameScenario& g = game();
    const PuzzleClass* puzzleClass = PuzzleClasses::find(kind().c_str());
    if (!shownPuzzle() || !puzzleClass) {
        state.SkipWithError("no puzzle: build the game and its content");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        while (g.app().topState()) g.app().popState();
        g.frame(0);
        state.ResumeTiming();
        g.app().launchState(puzzleClass->create(0, false, true));
        if (drawFirstFrame) g.frame(0);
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
    const CatalogueName own = kind() == "MgFingerCompare" ? CatalogueName::FingerCompare
                              : kind() == "MgDeflector"   ? CatalogueName::Deflector1
                                                          : CatalogueName::FingerOrder;
    std::vector<std::string> files;
    for (size_t c = 0; c < kCatalogueCount; ++c) {
        const Catalogue& catalogue = allCatalogues()[c];
        if (catalogue.name != own && catalogue.name != CatalogueName::MiniGameBase) continue;
        for (const CatalogueEntry& entry : catalogue) {
            const std::string path = entry.path;
            files.push_back(path);
            files.push_back(path.substr(0, path.size() - 4) + "_.JPG");
        }
    }
    if (!game().booted()) {
        state.SkipWithError("no game");
        return;
    }
    for (auto _ : state)
        for (const std::string& f : files)
            if (SDL_Surface* s = IMG_Load(f.c_str())) SDL_FreeSurface(s);
    state.counters["files"] = double(files.size());
}
BENCHMARK(BM_PuzzleEntry_DecodeBaseline)->Unit(benchmark::kMillisecond)->Iterations(10)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
