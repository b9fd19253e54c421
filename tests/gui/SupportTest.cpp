/*
 * Tests engine services that sit beside the widget tree: the global event listener registry, the
 * memory leak report, the pause screen and image widgets. Each test builds its own manager or
 * TestApp, except the memory tracker, which is one shared instance reached through instance().
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/gui/GlobalEventManager.h"
#include "engine/gui/GlobalGamePauseScreen.h"
#include "engine/gui/ImageWidget.h"
#include "engine/gui/MemoryTracker.h"
#include "engine/render/LabelManager.h"
#include "engine/render/ResourceManager.h"
#include "tests/gui/GuiDoubles.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestApp.h"

namespace {

// Appends its name on each notification and then runs whenTold, so a test can make a listener act
// on the manager while that manager is still notifying.
struct Recorder final : GlobalEventListener {
    Recorder(CallLog& out, std::string n) : log(out), name(std::move(n)) {}
    void onGlobalEvent(int, int) override {
        log.push_back(name);
        if (whenTold) whenTold();
    }
    CallLog& log;
    std::string name;
    std::function<void()> whenTold;
};

// Ids keep growing past removals: after id 0 is removed the next listener gets 1. b removes itself
// from inside its first notification; that pass still reaches c, and the second pass skips b,
// giving a, b, c, a, c.
TEST(GlobalEvents, IdsAreNeverReusedAndListenersMayLeaveWhileTold) {
    GlobalEventManager events;
    CallLog log;
    Recorder a(log, "a"), b(log, "b"), c(log, "c");
    // A null listener is refused with -1 and given no id.
    EXPECT_EQ(events.addListener(nullptr), -1);
    const int first = events.addListener(&a);
    EXPECT_EQ(first, 0);
    events.removeListener(first);
    EXPECT_EQ(events.addListener(&a), 1);
    const int idB = events.addListener(&b);
    events.addListener(&c);
    b.whenTold = [&] { events.removeListener(idB); };
    events.notifyAll();
    events.notifyAll();
    EXPECT_EQ(log, (CallLog{"a", "b", "c", "a", "c"}));
}

// Three records are added and the one at 0x30 removed, so the first report lists the other two in
// the order added; the second report finds none, so reporting leaves no records behind.
TEST(MemoryReport, ListsEveryRecordOnceThenReportsNoLeaks) {
    MemoryTracker& tracker = MemoryTracker::instance();
    std::ostringstream first, second;
    tracker.add(reinterpret_cast<void*>(0x10), 8, "Scene.cpp", 12);
    tracker.add(reinterpret_cast<void*>(0x20), 64, "Menu.cpp", 3);
    tracker.add(reinterpret_cast<void*>(0x30), 1, "Gone.cpp", 9);
    tracker.remove(reinterpret_cast<void*>(0x30));
    tracker.report(first);
    tracker.report(second);
    EXPECT_EQ(first.str(),
              "Detected memory leaks\n"
              "Leak in, Filename: Scene.cpp line: 12 address: 0x10 size: 8\n"
              "Leak in, Filename: Menu.cpp line: 3 address: 0x20 size: 64\n");
    EXPECT_EQ(second.str(), "No memory leaks! Yeeeeej :)\n");
}

// The engine knows no game fonts or labels: the pause text is drawn with the
// font and label the game names, centred on the logical screen.
TEST(PauseScreen, DarkensTheLogicalScreenAndCentresTheNamedLabel) {
    // The fill expected below is 1024x768, not the size passed here, so the pause screen draws in
    // logical coordinates.
    TestApp app(1280, 1024);
    TempDir dir;
    std::ofstream(dir.at("labels.xml")) << "<Strings><a GAME_PAUSED=\"Paused\"/></Strings>";
    ASSERT_TRUE(app.getLabelManager()->load(dir.at("labels.xml")));
    CallLog drawLog;
    RecordingGraphics g(drawLog);
    auto* pause = new GlobalGamePauseScreen("GAME_FONT", "GAME_PAUSED");
    app.launchState(pause);
    pause->draw(g);
    // The translucent black fill over the whole logical screen is drawn even while no font under
    // the game's name exists.
    EXPECT_EQ(only(drawLog, "fill"), CallLog{"fill 0,0,1024,768 rgba 0,0,0,200"});

    drawLog.clear();
    // A font registered under another name must not be picked up; no text appears until GAME_FONT
    // exists.
    app.getResourceManager()->addFont("FONT_MENU_LABEL_OVER", new RecordingFont(drawLog));
    pause->draw(g);
    EXPECT_TRUE(only(drawLog, "text").empty()) << "only the font the game named is used";

    app.getResourceManager()->addFont("GAME_FONT", new RecordingFont(drawLog));
    drawLog.clear();
    pause->draw(g);
    EXPECT_EQ(only(drawLog, "text"), CallLog{"text 'Paused' in 0,0,1024,768 align 2,2 white"});
}

// With a texture the widget takes its 64x32 size; with noSize it keeps a zero rect but still draws
// the image; with no texture only the translations appear. Only translate and image lines are
// compared.
TEST(ImageWidgets, SizeComesFromTheTextureAndDrawingFromTheWidgetOrigin) {
    FakeTexture texture(64, 32);
    struct Case {
        Texture* texture;
        bool noSize;
        int w, h;
        CallLog drawn;
    };
    const Case cases[] = {
        {&texture, false, 64, 32, {"translate 0,0", "translate 10,20", "image 0,0"}},
        {&texture, true, 0, 0, {"translate 0,0", "translate 10,20", "image 0,0"}},
        {nullptr, false, 0, 0, {"translate 0,0", "translate 10,20"}},
    };
    for (const Case& c : cases) {
        CallLog log;
        TestApp app;
        auto* screen = new ProbeScreen(log, "s");
        app.launchState(screen);
        auto* image = new ImageWidget(c.texture, 10, 20, c.noSize);
        screen->addWidget(image);
        EXPECT_EQ(image->getRect().w, c.w);
        EXPECT_EQ(image->getRect().h, c.h);
        CallLog drawLog;
        RecordingGraphics g(drawLog);
        screen->draw(g);
        CallLog drawn;
        for (const auto& line : drawLog)
            if (line.rfind("translate", 0) == 0 || line.rfind("image", 0) == 0) drawn.push_back(line);
        EXPECT_EQ(drawn, c.drawn);
    }
}

}  // namespace
