#pragma once

#include <SDL/SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/GameApp.h"
#include "engine/app/KeyEvent.h"
#include "engine/app/MouseEvent.h"
#include "engine/app/SDLGameApp.h"
#include "engine/app/TickSource.h"
#include "engine/app/GameState.h"
#include "engine/core/Color.h"
#include "engine/render/Texture.h"

// A real SDL application with a hand-driven clock and counters on its hooks.
class ProbeApp final : public SDLGameApp {
public:
    ProbeApp();

    void init() override {}
    bool onQuitRequest() override {
        ++quitRequests;
        return quitOnRequest;
    }
    void onFocusGained() override { ++focusGained; }
    void onFocusLost() override { ++focusLost; }
    bool onVideoModeChanged(int, int, bool) override {
        ++videoModeChanges;
        return true;
    }
    void onFullScreenRestored() override { ++restored; }
    void onFullScreenSuspended() override { ++suspended; }
    void beforeUpdate(int& dt) override {
        if (changeStep) changeStep(dt);
    }

    // Opens a 1024x768 window and empties the event queue of whatever the window
    // system reported while it appeared.
    bool open();
    // Pixel at (x, y) of the window, top-left origin, read from the back buffer.
    Color pixel(int x, int y) const;
    // The window pixel showing logical pixel `p`, wherever the picture sits.
    Color pixelAt(const Point& p) const { return pixel(getPlacement().toWindow(p).x, getPlacement().toWindow(p).y); }

    ManualTickSource ticks;
    bool quitOnRequest = false;
    // Makes every full-screen mode fail, as a display without one would.
    bool refuseFullScreen = false;
    // Makes every mode change replace the GL context, as some displays do.
    bool replaceContext = false;
    std::function<void(int&)> changeStep;
    int quitRequests = 0;
    int focusGained = 0;
    int focusLost = 0;
    int videoModeChanges = 0;
    int restored = 0;
    int suspended = 0;

protected:
    SDL_Surface* setVideoMode(int w, int h, int bitDepth, uint32_t flags) override {
        if (refuseFullScreen && (flags & SDL_FULLSCREEN)) return nullptr;
        // SDL makes a new window, and a new context, whenever the GL flag changes.
        if (replaceContext && hasWindow()) SDLGameApp::setVideoMode(w, h, bitDepth, flags & ~uint32_t(SDL_OPENGL));
        return SDLGameApp::setVideoMode(w, h, bitDepth, flags);
    }
};


// A state that writes what happens to it into a shared log and keeps the events
// it was given.
class ProbeState final : public GameState {
public:
    ProbeState(std::string tag, std::vector<std::string>& log) : tag(std::move(tag)), log(log) {}

    void handleKeyEvent(KeyEvent& e) override {
        keys.push_back(e);
        log.push_back(tag + ":key");
    }
    void handleEvent(MouseEvent& e) override {
        mice.push_back(e);
        log.push_back(tag + ":mouse");
    }
    void launch(GameApp& app) override { app.pushState(this); }
    void enter(GameApp&) override { active = true; }
    void exit(GameApp&) override {}
    void suspend(GameApp&) override { active = false; }
    void activate(GameApp&) override { active = true; }
    void draw(Graphics& g) override;
    void update(int dt) override {
        steps.push_back(dt);
        log.push_back(tag + ":update");
        if (whenUpdated) whenUpdated();
    }
    void releaseGL() override { log.push_back(tag + ":release"); }
    void restoreGL() override { log.push_back(tag + ":restore"); }

    void setActive(bool on) { active = on; }

    std::string tag;
    std::vector<std::string>& log;
    std::vector<KeyEvent> keys;
    std::vector<MouseEvent> mice;
    std::vector<int> steps;
    std::function<void()> whenUpdated;
    // When set, draw fills the whole window with it.
    bool fill = false;
    Color fillColor;
    // When set, drawn (not owned) with its top-left corner at `imageAt`.
    Texture* image = nullptr;
    Point imageAt;
};

// A texture that only records being released and restored.
class ProbeTexture final : public Texture {
public:
    explicit ProbeTexture(std::vector<std::string>& log) : log(log) {}
    void load() override {}
    void bind() override {}
    void restore() override { log.push_back("cursor:restore"); }
    void release() override { log.push_back("cursor:release"); }
    int getWidth() const override { return 0; }
    int getHeight() const override { return 0; }
    int getTexWidth() const override { return 0; }
    int getTexHeight() const override { return 0; }
    Image* getImage() const override { return nullptr; }

    std::vector<std::string>& log;
};

void pushKey(SDLKey key, bool down, SDLMod mod = KMOD_NONE, Uint16 unicode = 0);
void pushFocus(bool gained, Uint8 state = SDL_APPINPUTFOCUS);
void pushEvent(SDL_Event event);
int queuedEvents();

// Sets an environment variable for the life of a test; restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();

private:
    std::string name;
    std::string saved;
    bool hadValue;
};

// A fresh, empty directory under /tmp that lasts until the test program ends.
// Tests that can scope their folder use TempDir directly.
std::string makeTempDir();
