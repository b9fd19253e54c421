#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/SoundSystem.h"
#include "engine/render/LabelManager.h"
#include "engine/render/ResourceManager.h"
#include "engine/save/GenericEntry.h"
#include "engine/save/PlayerProfiles.h"
#include "engine/save/SaveGame.h"
#include "engine/save/StoreSettings.h"
#include "game/catalogue/ResourceCatalogue.h"
#include "engine/gui/GlobalEventManager.h"
#include "game/menus/DisplayModeControl.h"
#include "tests/support/ContentStage.h"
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
    GlobalEventManager* modeChanges() override { return &changes; }
    // The mode switched from outside the menus, as Alt+Return does.
    void switchElsewhere(bool on) {
        full = on;
        changes.notifyAll();
    }
    bool full = false;
    bool refuse = false;
    GlobalEventManager changes;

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

// The menus over the generated content, with the recording application above.
class MenuStage : public ContentStage<MenuApp> {
protected:
    MenuStage() {
        app = new MenuApp(calls);
        parkPointer();
        frameMs = 50;
        clockRuns = false;
    }
    ~MenuStage() override { delete app; }

    static std::string dialogFile(const std::string& name) {
        const char* root = std::getenv("CV_TEST_DATA");
        return std::string(root && *root ? root : "tests/data") + "/dialogs/" + name;
    }

    Calls calls;
    FakeDisplay display{calls};
};
