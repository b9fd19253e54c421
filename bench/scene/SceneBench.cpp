// A hidden-object scene of the real game: the cost of one frame against bare
// GL drawing the same pictures, and of entering the scene against decoding its
// pictures. The game is booted once, as the scenario tests boot it; with
// CV_BENCH_FULL_SCREEN=1 it goes full screen at the display's own size, so the
// frame and its baseline are both drawn scaled to that size, and switching and
// resizing are measured too.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <SDL/SDL_image.h>
#include <tinyxml.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/SDLGameApp.h"
#include "engine/core/LetterboxMapping.h"
#include "engine/render/GLGraphics.h"
#include "engine/render/GLTexture.h"
#include "engine/render/ResourceManager.h"
#include "engine/render/SDLSurfaceImage.h"
#include "engine/render/XmlFile.h"
#include "engine/render/Texture.h"
#include "engine/save/PlayerProfile.h"
#include "engine/save/PlayerProfiles.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/flow/GameFlow.h"
#include "game/flow/StepAttributes.h"
#include "game/scene/ItemRegistry.h"
#include "game/scene/LiveItem.h"
#include "game/scene/SceneIndex.h"
#include "game/scene/SceneItemReader.h"
#include "game/scenescreen/CVScene.h"
#include "tests/scenario/GameScenario.h"
#include "tests/scenario/ScenePlayer.h"

namespace {

// The scene measured: the first of the story unless CV_BENCH_SCENE names another.
int sceneId() {
    const char* chosen = std::getenv("CV_BENCH_SCENE");
    return chosen ? std::atoi(chosen) : 1;
}

int stepOfScene(int id) {
    const GameFlow& flow = GameFlow::instance();
    for (int i = 0; i < flow.stepCount(); ++i)
        if (flow.getStep(i)->type == "scene" && flow.getStep(i)->attributes.number("sceneId", -1) == id) return i;
    return -1;
}

// The scene's screen as its story step makes it; a scene no step names yet
// (chapter two's) is built from the attributes such a step would give, with
// its rule files in the config folder named like its image folder.
std::unique_ptr<GameState> makeSceneScreen() {
    GameFlow& flow = GameFlow::instance();
    const int step = stepOfScene(sceneId());
    if (step >= 0) {
        flow.setCurrentStep(step);
        return flow.advance(false);
    }
    const SceneIndexEntry* entry = SceneIndex::shared().find(sceneId());
    const std::string images = "content/images/scenes/";
    if (!entry || entry->path.compare(0, images.size(), images) != 0) return nullptr;
    const StepAttributes attributes = {{"type", "scene"},
                                       {"sceneId", std::to_string(sceneId())},
                                       {"configPath", "content/config/scene/" + entry->path.substr(images.size())},
                                       {"itemGroupConf", "ItemGroups.xml"},
                                       {"mechanicsConf", "Mechanics.xml"},
                                       {"itemRendererConf", "ItemRenderers.xml"}};
    return CVScene::fromStep(attributes);
}

bool displaySized() {
    const char* chosen = std::getenv("CV_BENCH_FULL_SCREEN");
    return chosen && std::atoi(chosen) != 0;
}

GameScenario& game() {
    static GameScenario* scenario = new GameScenario(displaySized() ? GameScenario::FullScreen::DisplaySized : GameScenario::FullScreen::Logical);
    return *scenario;
}

void countWindow(benchmark::State& state) {
    const LetterboxMapping& placement = game().app().getPlacement();
    state.counters["window_w"] = placement.windowWidth();
    state.counters["picture_w"] = placement.picture().w;
}

// The scene up with its goals chosen; null when the game or the scene is missing.
CVScene* showScene() {
    GameScenario& g = game();
    if (!g.booted()) return nullptr;
    ScenePlayer player(g);
    if (CVScene* up = player.scene()) return up;
    if (SceneIndex::shared().empty()) SceneIndex::shared().load(SceneIndex::defaultPath);
    if (readSceneItems(SceneIndex::shared(), sceneId()).empty()) return nullptr;
    if (PlayerProfiles::instance().activeProfile() == nullptr) PlayerProfiles::instance().addProfile("Player");
    std::unique_ptr<GameState> screen = makeSceneScreen();
    if (!screen) return nullptr;
    while (g.app().topState()) g.app().popState();
    g.app().launchState(screen.release());
    g.frame();
    if (!player.waitForGoals(3000)) return nullptr;
    // No tutorial message may come up in the middle of a measurement.
    if (PlayerProfile* profile = PlayerProfiles::instance().activeProfile()) profile->tutorialFlags |= 3u;
    return player.scene();
}

// CPU time of the calling thread alone, in milliseconds: the game's own work
// without the rasteriser's and the mixer's threads, which process CPU time adds.
double threadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1.0e6;
}

bool isAnimation(const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".xml") == 0; }

// An item drawn by an animation (the backdrop): its pictures where the first
// key frame puts them.
struct AnimationPicture {
    std::string path;
    double x = 0, y = 0;
};
std::vector<AnimationPicture> animationPictures(const std::string& path) {
    std::vector<AnimationPicture> pictures;
    TiXmlDocument doc;
    if (!loadXmlDocument(doc, path) || !doc.RootElement()) return pictures;
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    for (const TiXmlElement* object = doc.RootElement()->FirstChildElement("Object"); object;
         object = object->NextSiblingElement("Object")) {
        const char* file = object->Attribute("file");
        const TiXmlElement* key = object->FirstChildElement("KeyFrame");
        if (!file || !key) continue;
        AnimationPicture picture;
        picture.path = folder + file;
        key->QueryDoubleAttribute("x", &picture.x);
        key->QueryDoubleAttribute("y", &picture.y);
        pictures.push_back(picture);
    }
    return pictures;
}

// What a frame of the scene shows, as plain textures at their places.
struct ScenePictures {
    struct Placed {
        std::unique_ptr<Texture> texture;
        int x, y;
    };
    explicit ScenePictures(CVScene& scene) {
        for (const auto& entry : scene.getLiveItems()) {
            if (!entry->renderer || !entry->renderer->isVisible()) continue;
            const ItemDefinition& item = *entry->item;
            const std::string path = item.sceneFolder + item.image;
            if (isAnimation(path))
                addAnimationPictures(item, path);
            else
                placed.push_back({std::make_unique<GLTexture>(path), int(item.x), int(item.y)});
        }
        placed.push_back({std::make_unique<GLTexture>("content/images/scenegui/BottomPanelSmall.jpg"), 0, 618});
    }
    std::vector<Placed> placed;

private:
    void addAnimationPictures(const ItemDefinition& item, const std::string& path) {
        for (const AnimationPicture& picture : animationPictures(path))
            placed.push_back({std::make_unique<GLTexture>(picture.path), int(item.x + picture.x), int(item.y + picture.y)});
    }
};

void BM_SceneFrame(benchmark::State& state) {
    CVScene* scene = showScene();
    if (!scene) {
        state.SkipWithError("no scene: build the content with the painted scenes");
        return;
    }
    GameScenario& g = game();
    GLGraphics* graphics = g.app().getGraphics();
    for (auto _ : state) {
        scene->update(16);
        graphics->clear();
        scene->draw(*graphics);
        glFinish();
    }
    state.counters["items"] = double(scene->getLiveItems().size());
    countWindow(state);
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The items alone, through their renderers: what the screen's panel, goal
// list and buttons add is the difference to a whole frame.
void BM_SceneFrame_ItemsOnly(benchmark::State& state) {
    CVScene* scene = showScene();
    if (!scene) {
        state.SkipWithError("no scene: build the content with the painted scenes");
        return;
    }
    GLGraphics* graphics = game().app().getGraphics();
    for (auto _ : state) {
        graphics->clear();
        for (const auto& entry : scene->getLiveItems())
            if (entry->renderer && entry->renderer->isVisible()) entry->renderer->draw(*graphics);
        glFinish();
    }
}
BENCHMARK(BM_SceneFrame_ItemsOnly)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Baseline: the same pictures drawn in one pass of bare GL quads, sampled with
// `filter` (linear: as every picture was drawn before; nearest: the cheapest a
// one-to-one copy can be on the software rasteriser).
void rawGLFrame(benchmark::State& state, GLint filter) {
    CVScene* scene = showScene();
    if (!scene) {
        state.SkipWithError("no scene: build the content with the painted scenes");
        return;
    }
    ScenePictures pictures(*scene);
    GLGraphics* graphics = game().app().getGraphics();
    for (const ScenePictures::Placed& p : pictures.placed) {
        p.texture->bind();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
    for (auto _ : state) {
        graphics->clear();
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4ub(255, 255, 255, 255);
        for (const ScenePictures::Placed& p : pictures.placed) {
            Texture* t = p.texture.get();
            if (t->getTexWidth() == 0) continue;
            t->bind();
            const float u = float(t->getWidth()) / float(t->getTexWidth());
            const float v = float(t->getHeight()) / float(t->getTexHeight());
            const float x = float(p.x), y = float(p.y), w = float(t->getWidth()), h = float(t->getHeight());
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
    state.counters["items"] = double(pictures.placed.size());
    countWindow(state);
}

void BM_SceneFrame_RawGLBaseline(benchmark::State& state) { rawGLFrame(state, GL_LINEAR); }
BENCHMARK(BM_SceneFrame_RawGLBaseline)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_SceneFrame_RawGLNearestBaseline(benchmark::State& state) { rawGLFrame(state, GL_NEAREST); }
BENCHMARK(BM_SceneFrame_RawGLNearestBaseline)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Alt+Return twice with the scene up: to a window and back to full screen,
// each with its first frame. What the player waits for at a switch.
void BM_FullScreenRoundTrip(benchmark::State& state) {
    if (!showScene()) {
        state.SkipWithError("no scene: build the content with the painted scenes");
        return;
    }
    SDLGameApp& app = game().app();
    int rebuilt = 0;
    for (auto _ : state) {
        for (bool full : {false, true}) {
            app.setFullScreen(full);
            rebuilt += app.lastModeChangeRebuiltGL();
            game().frame(0);
        }
        glFinish();
    }
    state.counters["rebuilt"] = double(rebuilt) / double(2 * state.iterations());
}
BENCHMARK(BM_FullScreenRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(6)->MeasureProcessCPUTime();

// A window resized by the player, between two sizes, each with its first frame.
void BM_WindowResize(benchmark::State& state) {
    if (!showScene()) {
        state.SkipWithError("no scene: build the content with the painted scenes");
        return;
    }
    SDLGameApp& app = game().app();
    const bool wasFull = app.isFullScreen();
    app.setFullScreen(false);
    int rebuilt = 0;
    for (auto _ : state) {
        for (const Point& size : {Point(1280, 960), Point(800, 600)}) {
            app.resizeWindow(size.x, size.y);
            rebuilt += app.lastModeChangeRebuiltGL();
            game().frame(0);
        }
        glFinish();
    }
    app.resizeWindow(1024, 768);
    app.setFullScreen(wasFull);
    state.counters["rebuilt"] = double(rebuilt) / double(2 * state.iterations());
}
BENCHMARK(BM_WindowResize)->Unit(benchmark::kMillisecond)->Iterations(6)->MeasureProcessCPUTime();

// Entering: the screen built from its story step and launched (item file,
// rules, pictures, catalogue: every texture uploaded), with or without its
// first frame drawn. The 500 ms fade-in that follows is game time, not work,
// and is left out with the taking down.
void sceneEntry(benchmark::State& state, bool drawFirstFrame) {
    GameScenario& g = game();
    if (!showScene()) {
        state.SkipWithError("no scene: build the content with the painted scenes");
        return;
    }
    ScenePlayer player(g);
    long long sceneBytes = 0, keptBytes = 0;
    double mainThreadMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        while (g.app().topState()) g.app().popState();
        g.frame(0);
        ItemRegistry::instance().clearAll();
        if (PlayerProfiles::instance().activeProfile() == nullptr) PlayerProfiles::instance().addProfile("Player");
        const long long before = GLTexture::getUploadedBytes();
        const long long keptBefore = GLTexture::getKeptBytes();
        state.ResumeTiming();
        const double mainBefore = threadMilliseconds();
        std::unique_ptr<GameState> screen = makeSceneScreen();
        if (!screen) {
            state.SkipWithError("the scene did not start");
            return;
        }
        g.app().launchState(screen.release());
        if (drawFirstFrame) g.frame();
        glFinish();
        mainThreadMs += threadMilliseconds() - mainBefore;
        state.PauseTiming();
        sceneBytes = GLTexture::getUploadedBytes() - before;
        keptBytes = GLTexture::getKeptBytes() - keptBefore;
        const bool started = player.waitForGoals(3000);
        state.ResumeTiming();
        if (!started) {
            state.SkipWithError("the scene did not start");
            return;
        }
    }
    // Texture memory the scene screen added (its items and its own panels and
    // buttons), and the software copies its textures keep beside it.
    state.counters["texture_MB"] = double(sceneBytes) / (1024.0 * 1024.0);
    state.counters["kept_MB"] = double(keptBytes) / (1024.0 * 1024.0);
    state.counters["main_ms"] = mainThreadMs / double(state.iterations());
}

void BM_SceneEntry_Load(benchmark::State& state) { sceneEntry(state, false); }
BENCHMARK(BM_SceneEntry_Load)->Unit(benchmark::kMillisecond)->Iterations(10)->MeasureProcessCPUTime();

void BM_SceneEntry(benchmark::State& state) { sceneEntry(state, true); }
BENCHMARK(BM_SceneEntry)->Unit(benchmark::kMillisecond)->Iterations(10)->MeasureProcessCPUTime();

void addWithCompanion(std::vector<std::string>& files, const std::string& path) {
    files.push_back(path);
    const size_t dot = path.rfind('.');
    if (dot != std::string::npos && path.compare(dot, std::string::npos, ".jpg") == 0)
        files.push_back(path.substr(0, dot) + "_.jpg");
}

// The scene's pictures: those of its item file and, with `withScreen`, those of
// the scene screen's own catalogue that the screen loads (panel, buttons,
// pickup strip); with `companions`, each JPEG's alpha companion beside it.
std::vector<std::string> scenePictures(CVScene& scene, bool withScreen, bool companions) {
    std::vector<std::string> files;
    auto add = [&](const std::string& path) {
        if (companions)
            addWithCompanion(files, path);
        else
            files.push_back(path);
    };
    for (const ItemDefinition& item : readSceneItems(SceneIndex::shared(), sceneId())) {
        const std::string path = item.sceneFolder + item.image;
        if (!isAnimation(path))
            add(path);
        else
            for (const AnimationPicture& picture : animationPictures(path)) add(picture.path);
    }
    if (withScreen)
        for (const CatalogueEntry& entry : catalogue(CatalogueName::SceneScreen))
            if (entry.kind == ResourceKind::Texture && scene.getResources()->isLoaded(entry.id)) add(entry.path);
    return files;
}

// Baselines: decoding every picture of the scene's item file (with the alpha
// companions of JPEGs) and nothing else; and the same with the pictures of the
// scene screen's own catalogue that the screen loads.
void decodeFiles(benchmark::State& state, bool withScreen) {
    CVScene* scene = showScene();
    if (!scene) {
        state.SkipWithError("no scene: build the content with the painted scenes");
        return;
    }
    const std::vector<std::string> files = scenePictures(*scene, withScreen, true);
    const double mainBefore = threadMilliseconds();
    for (auto _ : state) {
        for (const std::string& file : files) {
            SDL_Surface* s = SDLSurfaceImage::decodeFile(file);
            benchmark::DoNotOptimize(s);
            if (s) SDL_FreeSurface(s);
        }
    }
    state.counters["files"] = double(files.size());
    state.counters["main_ms"] = (threadMilliseconds() - mainBefore) / double(state.iterations());
}

// Every texture of the scene loaded as the scene loads it (decoded, its
// companion merged, the hit-test alpha kept, uploaded) and nothing else of
// entering (item files, rules, music, widgets): the same files the
// DecodeAll baseline decodes, so the two compare the texture work alone.
void BM_SceneEntry_Textures(benchmark::State& state) {
    CVScene* scene = showScene();
    if (!scene) {
        state.SkipWithError("no scene: build the content with the painted scenes");
        return;
    }
    const std::vector<std::string> files = scenePictures(*scene, true, false);
    std::vector<std::unique_ptr<GLTexture>> textures;
    textures.reserve(files.size());
    const double mainBefore = threadMilliseconds();
    for (auto _ : state) {
        for (const std::string& file : files) textures.push_back(std::make_unique<GLTexture>(file));
        glFinish();
        state.PauseTiming();
        textures.clear();
        glFinish();
        state.ResumeTiming();
    }
    state.counters["textures"] = double(files.size());
    state.counters["main_ms"] = (threadMilliseconds() - mainBefore) / double(state.iterations());
}
BENCHMARK(BM_SceneEntry_Textures)->Unit(benchmark::kMillisecond)->Iterations(10)->MeasureProcessCPUTime();

void BM_SceneEntry_DecodeBaseline(benchmark::State& state) { decodeFiles(state, false); }
BENCHMARK(BM_SceneEntry_DecodeBaseline)->Unit(benchmark::kMillisecond)->Iterations(10)->MeasureProcessCPUTime();

void BM_SceneEntry_DecodeAllBaseline(benchmark::State& state) { decodeFiles(state, true); }
BENCHMARK(BM_SceneEntry_DecodeAllBaseline)->Unit(benchmark::kMillisecond)->Iterations(10)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
