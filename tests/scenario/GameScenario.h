#pragma once

#include <SDL/SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/TickSource.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/gui/ScreenBase.h"
#include "game/CorvaneAndVoskApp.h"
#include "tests/support/TempDir.h"

// A screenshot taken through the game's own F8 path, loaded back for pixel checks.
class Shot final {
public:
    explicit Shot(SDL_Surface* surface) : surface(surface) {}
    ~Shot();
    Shot(Shot&& other) noexcept : surface(other.surface) { other.surface = nullptr; }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;

    bool valid() const { return surface != nullptr; }
    int width() const { return surface ? surface->w : 0; }
    int height() const { return surface ? surface->h : 0; }
    Color pixel(int x, int y) const;
    bool saveBmp(const std::string& path) const;
    // Pixels inside `box` for which `test` holds.
    int count(const Rect& box, const std::function<bool(const Color&)>& test) const;

private:
    SDL_Surface* surface;
};

// The whole game, booted as the executable boots it, driven frame by frame:
// the generated content (CV_CONTENT), a fresh user-data folder, SDL's disk audio
// driver writing into that folder, and a game clock that moves only with frames.
// Input goes through SDL's event queue, so the game sees real events. The window
// is the game's logical size, so logical and window coordinates are the same;
// full screen too, unless the scenario asks for the display's own size.
class GameScenario final {
public:
    // Game time a frame stands for by default: the longest step the loop allows.
    static constexpr int kFrameMs = 30;

    // At full screen the game fills the display; by default the tests ask for a
    // 1024 x 768 full screen so that their coordinates stay one to one.
    enum class FullScreen { Logical, DisplaySized };
    explicit GameScenario(FullScreen fullScreen = FullScreen::Logical);
    // `prepare` runs once the user-data folder is set, before the game starts,
    // with the path the store will have: to start on a store of the test's own.
    explicit GameScenario(const std::function<void(const std::string& storePath)>& prepare,
                          FullScreen fullScreen = FullScreen::Logical);
    ~GameScenario();
    GameScenario(const GameScenario&) = delete;
    GameScenario& operator=(const GameScenario&) = delete;

    // False when the content is missing or the window did not open.
    bool booted() const { return game != nullptr && game->hasWindow(); }
    CorvaneAndVoskApp& app() { return *game; }

    // One pass of the main loop after `ms` of game time.
    void frame(int ms = kFrameMs);
    // Frames until `ms` of game time have passed or the game has ended.
    void run(int ms);
    // Frames until `done` holds; false when it does not within `maxMs` of game time.
    bool runUntil(const std::function<bool()>& done, int maxMs);
    // The main loop has ended (and the game has done its exit work).
    bool ended() const { return loopEnded; }
    // Ends the game (without its exit work when its loop is still running) and
    // starts it again on the same user-data folder, as a new start of the
    // executable would: what a process keeps in memory (profiles, found items,
    // the story's progress) is forgotten and read back from the store.
    // False when the new game did not boot.
    bool restart();

    // Input, queued for the next frame.
    void moveMouse(int x, int y);
    void click(int x, int y);
    void clickCentre(const Rect& r) { click(r.x + r.w / 2, r.y + r.h / 2); }
    // The left button alone, for drags: down or up at (x, y), and a motion by
    // (dx, dy) to (x, y) with it held.
    void mouseButton(int x, int y, bool down);
    void dragMouse(int x, int y, int dx, int dy);
    void press(SDLKey key, SDLMod modifiers = KMOD_NONE);
    // Typed text, one key press per Latin-1 character, as a keyboard sends it.
    void type(const std::string& latin1);
    void focus(bool gained);
    void closeWindow();

    // Clicks past the logos and the intro as a player does; true once the main
    // menu, or the name entry a first start opens over it, is on top.
    bool reachMainMenu();

    // The screens on the stack from the bottom up, by name ("" for unnamed ones).
    std::vector<std::string> screens() const;
    std::string topScreen() const;
    bool onTop(const std::string& name) const { return topScreen() == name; }
    template <typename T>
    int count() const {
        int n = 0;
        for (GameState* s : game->getStates()) n += dynamic_cast<T*>(s) != nullptr;
        return n;
    }
    template <typename T>
    T* find() const {
        for (GameState* s : game->getStates())
            if (T* t = dynamic_cast<T*>(s)) return t;
        return nullptr;
    }

    // The frame drawn next, saved as the game saves F8 screenshots.
    Shot screenshot();
    // Pictures for the documentation: when CV_SHOTS names a folder, the frame
    // drawn after `settleMs` more of the game is kept there as <name>.bmp.
    // Without it nothing happens, so tests run the same either way.
    void keepShot(const std::string& name, int settleMs = 0);

    std::string storePath() const;
    std::string audioPath() const { return data.at("audio.raw"); }
    const std::string& dataRoot() const { return data.path(); }

private:
    void boot(const std::function<void(const std::string& storePath)>& prepare);

    FullScreen fullScreen = FullScreen::Logical;
    TempDir data{"cv-scenario"};
    std::string previousDir;
    ManualTickSource ticks;
    std::unique_ptr<CorvaneAndVoskApp> game;
    bool loopEnded = false;
};
