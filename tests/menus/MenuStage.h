#pragma once

#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/GameState.h"
#include "engine/app/MouseEvent.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/Rect.h"
#include "engine/render/LabelManager.h"
#include "engine/render/ResourceManager.h"
#include "engine/save/GenericEntry.h"
#include "engine/save/PlayerProfiles.h"
#include "engine/save/SaveGame.h"
#include "engine/save/StoreSettings.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "game/menus/DisplayModeControl.h"
#include "tests/support/GLTestWindow.h"
#include "tests/support/TestApp.h"

using Calls = std::vector<std::string>;

// A store kept in memory that counts how often it was written.
class MemoryStore final : public SaveGame {
public:
    void save() override { ++saves; }
    bool load() override { return true; }
    void write(const void*, size_t) override {}
    void read(void*, size_t) override {}
    size_t remaining() const override { return 0; }
    int saves = 0;
};

class RecordingSound final : public SoundSystem {
public:
    explicit RecordingSound(Calls& out) : log(out) {}
    void setMusicVolume(int v) override { log.push_back("music " + std::to_string(v)); }
    void setChannelVolume(int c, int v) override {
        log.push_back("channel " + std::to_string(c) + " " + std::to_string(v));
    }

private:
    Calls& log;
};

// A display that may refuse full screen, as a machine without one does.
class FakeDisplay final : public DisplayModeControl {
public:
    explicit FakeDisplay(Calls& out) : log(out) {}
    bool isFullScreen() const override { return full; }
    void setFullScreen(bool on) override {
        log.push_back(on ? "full screen" : "window");
        if (!refuse) full = on;
    }
    void setHardwareCursor(bool on) override { log.push_back(on ? "system cursor" : "drawn cursor"); }
    bool full = false;
    bool refuse = false;

private:
    Calls& log;
};

// The application the menus run in: the settings store with its defaults, a
// sound system that records, and the global catalogue and labels of the
// generated content.
class MenuApp final : public TestApp {
public:
    explicit MenuApp(Calls& log) {
        soundSystem.reset(new RecordingSound(log));
        store = new MemoryStore;
        setSaveGame(store);
        declareStoreEntries(*store, profiles);
        registerCatalogue(CatalogueName::Global, *resourceManager);
        labelManager->load("content/config/Labels_EN.xml");
    }
    bool quitting() const { return quitRequested && quitNow; }
    template <typename T>
    T stored(const char* name) const {
        const GenericEntry<T>* e = findEntry<T>(*store, name);
        return e ? e->value : T(-1);
    }

    PlayerProfiles profiles;
    MemoryStore* store;
};

// Catalogue paths are relative to the folder that holds content/.
class MenuStage : public testing::Test {
protected:
    static void SetUpTestSuite() { window = new GLTestWindow(1024, 768); }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
    }
    MenuStage() {
        entered = getcwd(previous, sizeof previous) && chdir(contentParent().c_str()) == 0;
        app = new MenuApp(calls);
        app->mouse = Point(1020, 760);
    }
    ~MenuStage() override {
        delete app;
        if (entered && chdir(previous) != 0) std::abort();
    }
    void SetUp() override {
        ASSERT_TRUE(window->isOpen());
        ASSERT_TRUE(entered);
    }

    static std::string contentParent() {
        const char* env = std::getenv("CV_CONTENT");
        std::string content = env && *env ? env : "../content";
        const size_t slash = content.find_last_of('/');
        return slash == std::string::npos ? "." : content.substr(0, slash);
    }
    static std::string dialogFile(const std::string& name) {
        const char* root = std::getenv("CV_TEST_DATA");
        return std::string(root && *root ? root : "tests/data") + "/dialogs/" + name;
    }

    GameState* top() const { return app->topState(); }
    void step(int ms) {
        for (; ms > 0; ms -= 50) {
            if (GameState* s = top()) s->update(50);
            app->endFrame();
        }
    }
    void send(int type, int x, int y, uint32_t buttons = 0) {
        app->mouse = Point(x, y);
        MouseEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.buttons = buttons;
        if (GameState* s = top()) s->handleEvent(e);
    }
    void click(int x, int y) {
        send(MouseEvent::Moved, x, y);
        send(MouseEvent::Pressed, x, y, MouseEvent::Left);
        send(MouseEvent::Released, x, y, MouseEvent::Left);
    }
    void clickCentre(const Rect& r) { click(r.x + r.w / 2, r.y + r.h / 2); }

    static GLTestWindow* window;
    char previous[PATH_MAX] = {};
    bool entered = false;
    Calls calls;
    MenuApp* app = nullptr;
    FakeDisplay display{calls};
};
