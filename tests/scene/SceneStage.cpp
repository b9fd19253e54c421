/*
 * Builds a hidden-object scene from small files in a temporary folder and drives it frame by
 * frame. SetUp resets the process-wide singletons (random seed, item registry, story, renderer
 * factory, scene index), then writes the two pictures and an index whose entry 1 points at
 * items.xml in the folder. A test then calls writeScene, then enterScene, then frames, press and
 * move, and inspects the result through live, hit and groupOf. TearDown leaves the scene before it
 * clears the renderer creators. All tests in the suite share one GL window.
 */
#include "tests/scene/SceneStage.h"

#include "engine/app/MouseEvent.h"
#include "engine/core/RandomSource.h"
#include "game/flow/GameFlow.h"
#include "game/scene/ItemRegistry.h"
#include "game/scene/ItemRendererFactory.h"
#include "game/scene/SceneIndex.h"
#include "game/scene/SceneItemRenderers.h"
#include "tests/scene/PngFile.h"
#include "tests/scene/SceneFiles.h"
#include "tests/support/DisplayKeeper.h"

namespace {

// Initialised once during static initialisation, so the display setting is applied before any test
// runs; SetUp names it only so it counts as used.
const bool displayKept = keepDisplayOpenDuringTests();

}  // namespace

GLTestWindow* SceneStage::window = nullptr;

// Created before the suite's first test and deleted after its last.
void SceneStage::SetUpTestSuite() { window = new GLTestWindow(1024, 768); }

void SceneStage::TearDownTestSuite() {
    delete window;
    window = nullptr;
}

void SceneStage::SetUp() {
    (void)displayKept;
    // A fixed seed makes the scene's random choices repeat from run to run.
    RandomSource::seed(7);
    // These singletons outlive each test, so every one is emptied here to keep items, rules and
    // index entries from an earlier test out of this one.
    ItemRegistry::instance().clearAll();
    // Scenes keep their progress in the story's current step, which lives as
    // long as the process: each test starts a new story.
    GameFlow::instance().startNewGame();
    ItemRendererFactory::instance().clearCreators();
    ItemRendererFactory::instance().setRules({});
    SceneIndex::shared().clear();
    // Every pixel of board.png is the same opaque colour.
    ASSERT_TRUE(writeRgbaPng(dir.at("board.png"), 40, 40, [](int, int) { return Color(200, 60, 40, 255); }));
    // A pixel is transparent only when both coordinates lie in [10, 30): (20, 20) is see-through,
    // while (5, 20) and (30, 30) are opaque.
    ASSERT_TRUE(writeRgbaPng(dir.at("ring.png"), 40, 40, [](int x, int y) {
        const bool hole = x >= 10 && x < 30 && y >= 10 && y < 30;
        return hole ? Color(0, 0, 0, 0) : Color(40, 90, 60, 255);
    }));
    // The path ends in a slash, like the folder handed to LoggingScene.
    writeSceneFile(dir, "index.xml",
                   "<Indexes><Index id=\"1\" fileName=\"items.xml\" path=\"" + dir.path() + "/\"/></Indexes>");
    ASSERT_TRUE(SceneIndex::shared().load(dir.at("index.xml")));
}

void SceneStage::TearDown() {
    // Returns at once when no scene was entered or a test already left it.
    leaveScene();
    // The creators hold the scene they were registered for.
    ItemRendererFactory::instance().clearCreators();
}

std::string SceneStage::item(const std::string& name, const std::string& image, int layer, int x, int y, int type,
                             int typeId) {
    // Name and image are inserted as given, so they must hold no quotes or markup. For example,
    // item("key", "board.png", 2, 10, 20, 0, 5) gives layer="2" x="10" y="20" type="0" typeId="5".
    return "<Item name=\"" + name + "\" image=\"" + image + "\" layer=\"" + std::to_string(layer) +
           "\" majorGroupID=\"0\" minorGroupID=\"0\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" angle=\"0\" R=\"255\" G=\"255\" B=\"255\" A=\"255\" type=\"" + std::to_string(type) +
           "\" infoTip=\"\" typeId=\"" + std::to_string(typeId) + "\"/>";
}

void SceneStage::writeScene(const std::string& items, const std::string& groups, const std::string& mechanics,
                            const std::string& renderers) {
    // An empty text writes nothing, so that file keeps whatever it held before, or stays absent.
    if (!items.empty()) writeSceneFile(dir, "items.xml", "<Scene>" + items + "</Scene>");
    if (!groups.empty()) writeSceneFile(dir, "groups.xml", "<ItemGroupRules>" + groups + "</ItemGroupRules>");
    if (!mechanics.empty()) writeSceneFile(dir, "mechanics.xml", "<SceneMechanics>" + mechanics + "</SceneMechanics>");
    if (!renderers.empty())
        writeSceneFile(dir, "renderers.xml", "<ItemRendererRules>" + renderers + "</ItemRendererRules>");
}

LoggingScene* SceneStage::enterScene(int startPhase) {
    scene = new LoggingScene(dir.path() + "/", startPhase, log);
    ItemRendererFactory& factory = ItemRendererFactory::instance();
    // Creators are registered before launchState and the first frame, so they are in the factory
    // when the scene asks it for renderers.
    registerSceneItemRenderers(factory, *scene, scene->getAnimationPlayer());
    // Captures the fixture's log vector, which outlives the scene, instead of the fixture itself.
    std::vector<std::string>* sink = &log;
    // Items of kind 7 get a LoggingRenderer, which records every state it is set to.
    factory.registerCreator(LoggingKind, [sink](LiveItem* entry) -> ItemRenderer* {
        return new LoggingRenderer(entry, *sink);
    });
    app.launchState(scene);
    // One frame with dt 0 runs an update without moving the game clock.
    frames(1, 0);
    return scene;
}

void SceneStage::leaveScene() {
    if (!scene) return;
    // Pops only while the scene is still on top, so a scene that has already closed itself is not
    // popped a second time.
    if (!app.getStates().empty() && app.getStates().back() == scene) app.popState();
    app.endFrame();
    // Cleared so the call from TearDown after a test's own leaveScene does nothing.
    scene = nullptr;
}

// Each step advances the app clock and then updates the top state by the same dt: frames(3) moves
// both 48 ms.
void SceneStage::frames(int count, int dt) {
    for (int i = 0; i < count; ++i) {
        // Fades run on the game clock, the scene on the frame steps.
        app.advance(uint32_t(dt));
        // There may be no top state once the scene has closed.
        if (GameState* top = app.topState()) top->update(dt);
    }
}

void SceneStage::press(int x, int y) {
    MouseEvent event;
    event.type = MouseEvent::Pressed;
    event.x = x;
    event.y = y;
    event.buttons = MouseEvent::Left;
    scene->mousePressed(event);
}

void SceneStage::move(int x, int y) {
    MouseEvent event;
    event.type = MouseEvent::Moved;
    event.x = x;
    event.y = y;
    scene->mouseMoved(event);
}

// Searches groups -1 to 6 of scene 1 in order and returns the first group that holds the name;
// -100, outside that range, means the item is in none of them.
int SceneStage::groupOf(const std::string& name) const {
    for (int group : {-1, 0, 1, 2, 3, 4, 5, 6})
        for (const ItemDefinition* def : ItemRegistry::instance().itemsInGroup(1, group))
            if (def->name == name) return group;
    return -100;
}

LiveItem* SceneStage::live(const std::string& name) const {
    // Returns the first live item with that name, or nullptr if there is none.
    for (const auto& entry : scene->getLiveItems())
        if (entry->item->name == name) return entry.get();
    return nullptr;
}

std::string SceneStage::hit(int x, int y) const {
    const LiveItem* entry = scene->itemAt(x, y);
    // "-" stands for an empty point, so tests can compare plain strings.
    return entry ? entry->item->name : "-";
}
