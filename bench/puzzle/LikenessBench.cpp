// The likeness puzzle of the real game: one frame against bare GL drawing the
// same pictures, and its entry against decoding the files it loads. The game
// is booted once, as the scenario tests boot it.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/StaticImageButton.h"
#include "engine/render/GLGraphics.h"
#include "engine/render/ResourceManager.h"
#include "engine/render/SDLSurfaceImage.h"
#include "engine/render/Texture.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/minigames/dressthedoll/DollItemSlot.h"
#include "game/minigames/dressthedoll/MgDressTheDoll.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/MemoryPuzzlePlayer.h"

namespace {

// A relative path, not built from contentRoot.
const char* const kLikeness = "content/config/minigames/dolldressing/1_4.xml";

GameScenario& game() {
    // Created on first use and never deleted, so the game is booted once and shared by every
    // benchmark in this program.
    static GameScenario* scenario = new GameScenario();
    return *scenario;
}

// The likeness up, its tutorial answered; null when the game or the content is missing.
MgDressTheDoll* showLikeness() {
    GameScenario& g = game();
    if (!g.booted()) return nullptr;
    // A likeness already on top is reused, so running several benchmarks does not rebuild it each
    // time.
    if (auto* up = dynamic_cast<MgDressTheDoll*>(g.app().topState())) return up;
    while (g.app().topState()) g.app().popState();
    g.frame(0);
    auto* puzzle = new MgDressTheDoll(kLikeness, false, true);
    g.app().launchState(puzzle);
    MemoryPuzzlePlayer messages(g);
    // Null when the puzzle failed to load or its tutorial message could not be dismissed.
    if (!puzzle->isLoaded() || !messages.dismissMessage()) return nullptr;
    g.run(600);
    // Null as well if anything other than a likeness ended up on top.
    return dynamic_cast<MgDressTheDoll*>(g.app().topState());
}

struct Placed {
    // Not owned here: it is taken from the puzzle and used only while the puzzle is shown.
    Texture* texture;
    Rect at;
};

// What a frame of the likeness shows, as textures at their places and sizes.
std::vector<Placed> framePictures(MgDressTheDoll& puzzle) {
    std::vector<Placed> placed;
    ResourceManager& own = *puzzle.getResources();
    // Null textures are skipped; a negative width or height means the texture's own size, so
    // add(t, 24, 80) with a 300 x 200 texture places Rect(24, 80, 300, 200).
    auto add = [&](Texture* t, int x, int y, int w = -1, int h = -1) {
        if (t) placed.push_back({t, Rect(x, y, w < 0 ? t->getWidth() : w, h < 0 ? t->getHeight() : h)});
    };
    const DollDescription& d = puzzle.getDescription();
    add(own.getTexture(d.background), 0, 0);
    add(own.getTexture("MG_DOLL_NOTE"), 24, 80);
    // For each category in drawing order, the picture of the item currently worn, at that
    // category's position.
    for (int c : d.drawingOrder())
        add(own.getTexture(d.categories[size_t(c)].items[size_t(puzzle.getOutfit()->wornItem(c))].picture),
            d.categories[size_t(c)].x, d.categories[size_t(c)].y);
    // One tab per category, drawn with the texture its widget currently shows.
    for (int c = 0; c < int(d.categories.size()); ++c) {
        const Rect r = puzzle.getTab(c)->getRect();
        add(puzzle.getTab(c)->getCurrentTexture(), r.x, r.y);
    }
    // Six slots; hidden ones are skipped, and a slot's picture sits 10 px inside it, clipped to
    // the slot size minus 20: a 120 px picture in a 100 px slot is drawn 80 px wide.
    for (int i = 0; i < 6; ++i) {
        DollItemSlot* slot = puzzle.getSlot(i);
        if (!slot->isVisible()) continue;
        const Rect r = slot->getRect();
        add(slot->getCurrentTexture(), r.x, r.y);
        if (Texture* p = slot->getPicture())
            add(p, r.x + 10, r.y + 10, std::min(p->getWidth(), r.w - 20), std::min(p->getHeight(), r.h - 20));
    }
    // Any of these buttons may be null and is then left out.
    for (StaticImageButton* b : {puzzle.getRestartButton(), puzzle.getCancelButton(), puzzle.getHelpButton(),
                                 puzzle.getCompareButton()})
        if (b) add(b->getCurrentTexture(), b->getRect().x, b->getRect().y);
    return placed;
}

void BM_LikenessFrame(benchmark::State& state) {
    MgDressTheDoll* puzzle = showLikeness();
    if (!puzzle) {
        state.SkipWithError("no likeness: build the content first");
        return;
    }
    GLGraphics* graphics = game().app().getGraphics();
    for (auto _ : state) {
        puzzle->update(16);
        graphics->clear();
        puzzle->draw(*graphics);
        // glFinish makes GPU work part of the iteration's time.
        glFinish();
    }
}
// MeasureProcessCPUTime counts the CPU time of every thread in the process, not just the benchmark
// thread.
BENCHMARK(BM_LikenessFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Baseline: the same pictures in one pass of bare, linearly filtered GL quads.
void BM_LikenessFrame_RawGLBaseline(benchmark::State& state) {
    MgDressTheDoll* puzzle = showLikeness();
    if (!puzzle) {
        state.SkipWithError("no likeness: build the content first");
        return;
    }
    // The list is built once, outside the loop, so only the drawing is timed.
    const std::vector<Placed> pictures = framePictures(*puzzle);
    GLGraphics* graphics = game().app().getGraphics();
    for (auto _ : state) {
        graphics->clear();
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4ub(255, 255, 255, 255);
        for (const Placed& p : pictures) {
            Texture* t = p.texture;
            // A zero storage width would divide by zero in u below, so such a picture is skipped.
            if (t->getTexWidth() == 0) continue;
            t->bind();
            // The filters are set on every bind in every iteration, so their cost is part of the
            // figure.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            // u and v are the part of the storage the picture fills: a 300 px picture in 512 px
            // storage gives u = 0.586.
            const float u = float(t->getWidth()) / float(t->getTexWidth());
            const float v = float(t->getHeight()) / float(t->getTexHeight());
            const float x = float(p.at.x), y = float(p.at.y), w = float(p.at.w), h = float(p.at.h);
            glBegin(GL_QUADS);
            glTexCoord2f(0, 0);
            glVertex2f(x, y);
            glTexCoord2f(u, 0);
            glVertex2f(x + w, y);
            glTexCoord2f(u, v);
            glVertex2f(x + w, y + h);
            glTexCoord2f(0, v);
            glVertex2f(x, y + h);
            glEnd();
        }
        glFinish();
    }
    // The number of quads drawn per frame, so frames of different lists can be compared.
    state.counters["pictures"] = double(pictures.size());
}
BENCHMARK(BM_LikenessFrame_RawGLBaseline)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Entering: the description read, the board dealt, every picture uploaded,
// with or without the first frame drawn. The fade-in that follows is game
// time, not work.
void likenessEntry(benchmark::State& state, bool drawFirstFrame) {
    GameScenario& g = game();
    if (!showLikeness()) {
        state.SkipWithError("no likeness: build the content first");
        return;
    }
    for (auto _ : state) {
        // Tearing down the previous puzzle is paused out of the timing.
        state.PauseTiming();
        while (g.app().topState()) g.app().popState();
        g.frame(0);
        state.ResumeTiming();
        // A new puzzle is built and launched in each iteration; the next iteration pops it while
        // timing is paused.
        g.app().launchState(new MgDressTheDoll(kLikeness, false, true));
        // drawFirstFrame adds one g.frame() call to the timed part.
        if (drawFirstFrame) g.frame();
        // glFinish keeps work still queued on the GPU inside the timed part.
        glFinish();
    }
}

void BM_LikenessEntry_Load(benchmark::State& state) { likenessEntry(state, false); }
// Ten iterations are fixed, not left for the library to choose.
BENCHMARK(BM_LikenessEntry_Load)->Unit(benchmark::kMillisecond)->Iterations(10)->MeasureProcessCPUTime();

void BM_LikenessEntry(benchmark::State& state) { likenessEntry(state, true); }
BENCHMARK(BM_LikenessEntry)->Unit(benchmark::kMillisecond)->Iterations(10)->MeasureProcessCPUTime();

// Baseline: decoding the pictures the likeness loads (its description's, its
// own catalogue's and the frame's), each JPEG with its alpha companion.
void BM_LikenessEntry_DecodeBaseline(benchmark::State& state) {
    MgDressTheDoll* puzzle = showLikeness();
    if (!puzzle) {
        state.SkipWithError("no likeness: build the content first");
        return;
    }
    std::vector<std::string> files;
    // Each file is listed, and a path ending exactly in ".jpg" also lists its companion:
    // "a/Hat.jpg" adds "a/Hat_.jpg"; other extensions, ".JPG" included, get none.
    auto add = [&](const std::string& path) {
        files.push_back(path);
        const size_t dot = path.rfind('.');
        if (dot != std::string::npos && path.compare(dot, std::string::npos, ".jpg") == 0)
            files.push_back(path.substr(0, dot) + "_.jpg");
    };
    for (const std::string& path : puzzle->getDescription().pictures()) add(path);
    // The pictures of the dress-the-doll catalogue and of the mini-game base catalogue.
    for (CatalogueName name : {CatalogueName::DressTheDoll, CatalogueName::MiniGameBase})
        for (const CatalogueEntry& entry : catalogue(name)) add(entry.path);
    for (auto _ : state) {
        for (const std::string& file : files) {
            SDL_Surface* s = SDLSurfaceImage::decodeFile(file);
            benchmark::DoNotOptimize(s);
            // Only a surface that was returned is freed; a failed decode still counts in the time.
            if (s) SDL_FreeSurface(s);
        }
    }
    // The number of files decoded per iteration.
    state.counters["files"] = double(files.size());
}
BENCHMARK(BM_LikenessEntry_DecodeBaseline)->Unit(benchmark::kMillisecond)->Iterations(10)->MeasureProcessCPUTime();

}  // namespace

// BENCHMARK_MAIN defines this program's own main, with neither the window nor the counting set up
// by BenchMain.cpp.
BENCHMARK_MAIN();
