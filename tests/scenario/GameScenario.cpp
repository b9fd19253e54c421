/*
 * Boots the whole game inside the test process and drives it one frame at a time. The constructor
 * finds the content from CV_CONTENT, moves into its parent folder and calls boot. boot points the
 * user data and audio at a temporary folder, resets the configuration and starts the app on a
 * manual tick source. frame advances those ticks and runs one loop pass, and run and runUntil
 * repeat it. The input helpers only queue SDL events for the next frame, and screenshot triggers
 * the game's own capture and loads the file back.
 */
#include "tests/scenario/GameScenario.h"

#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdlib>

#include "engine/app/Config.h"
#include "engine/app/GameClock.h"
#include "engine/core/LogicalSize.h"
#include "engine/save/PlayerProfiles.h"
#include "game/flow/GameFlow.h"
#include "game/scene/ItemRegistry.h"
#include "tests/support/DisplayKeeper.h"

namespace {

const bool displayKept = keepDisplayOpenDuringTests();

void push(SDL_Event event) { SDL_PushEvent(&event); }

void pushButton(int x, int y, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = Uint16(x);
    e.button.y = Uint16(y);
    push(e);
}

std::string workingDirectory() {
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? buffer : "";
}

}  // namespace

Shot::~Shot() {
    if (surface) SDL_FreeSurface(surface);
}

Color Shot::pixel(int x, int y) const {
    // With no surface, or outside it, every pixel reads as Color(0, 0, 0, 0) rather than failing.
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return Color(0, 0, 0, 0);
    const int bpp = surface->format->BytesPerPixel;
    const auto* at = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * bpp;
    uint32_t value = 0;
    // The pixel's bytes are joined lowest first: bytes 0x10, 0x20, 0x30 give 0x302010, which
    // SDL_GetRGB then splits by the surface's own masks.
    for (int i = 0; i < bpp && i < 4; ++i) value |= uint32_t(at[i]) << (8 * i);
    Uint8 r, g, b;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return Color(r, g, b);
}

// Each pixel adds one when test holds; parts of box off the surface are still visited and tested
// as Color(0, 0, 0, 0), so a 10 x 10 box counts at most 100.
int Shot::count(const Rect& box, const std::function<bool(const Color&)>& test) const {
    int n = 0;
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) n += test(pixel(x, y));
    return n;
}

GameScenario::GameScenario(FullScreen fullScreen) : GameScenario(nullptr, fullScreen) {}

GameScenario::GameScenario(const std::function<void(const std::string& storePath)>& prepare, FullScreen fullScreen)
    : fullScreen(fullScreen) {
    (void)displayKept;
    const char* content = std::getenv("CV_CONTENT");
    if (!content || data.path().empty()) return;
    std::string root = content;
    // The content's parent is the folder to run from: CV_CONTENT=/work/build/content gives
    // /work/build, and a value without '/' is kept whole because rfind returns npos.
    root = root.substr(0, root.rfind('/'));
    previousDir = workingDirectory();
    // The game reads content/... from the working directory, as from its install folder.
    if (chdir(root.c_str()) != 0) return;
    boot(prepare);
}

void GameScenario::boot(const std::function<void(const std::string& storePath)>& prepare) {
    // APPDATA sends the store into this scenario's temporary folder, and audio goes to a raw file
    // there instead of a device.
    setenv("APPDATA", data.path().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", audioPath().c_str(), 1);
    // Each run reads the configuration afresh, as a new process would.
    Config::instance() = Config();
    // prepare runs after Config is reset and before the app exists, so a store it writes is the
    // one the game reads during init.
    if (prepare) prepare(data.path() + "/CorvaneAndVosk/progress.sav");

    game = std::make_unique<CorvaneAndVoskApp>();
    // The manual source must be in place before start, so game time moves only when frame advances
    // ticks.
    game->getClock()->setTickSource(&ticks);
    game->getClock()->start();
    game->setFrameDelay(0);
    if (fullScreen == FullScreen::Logical) game->setFullScreenSize(Point(LogicalSize::width, LogicalSize::height));
    game->init();
    if (!game->hasWindow()) return;
    // Whatever the window system reported while the window appeared is not the test's input.
    SDL_Event e;
    SDL_PumpEvents();
    while (SDL_PollEvent(&e)) {
    }
    game->startFrameTiming();
}

bool GameScenario::restart() {
    if (!game) return false;
    // Destroying the app skips onExit; the singletons are then emptied so the new boot can only
    // learn them from the store.
    game.reset();
    loopEnded = false;
    PlayerProfiles::instance().clear();
    ItemRegistry::instance().clearAll();
    GameFlow::instance().setCurrentStep(0);
    GameFlow::instance().resetStepStates();
    // The store is the one the last run left: nothing to prepare.
    boot(nullptr);
    return booted();
}

GameScenario::~GameScenario() {
    game.reset();
    unsetenv("SDL_DISKAUDIOFILE");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!previousDir.empty() && chdir(previousDir.c_str()) != 0) previousDir.clear();
}

void GameScenario::frame(int ms) {
    if (loopEnded || !booted()) return;
    // Ticks move before runFrame, so the pass sees ms of elapsed time; frame(0) draws again
    // without moving time.
    ticks.advance(uint32_t(ms));
    if (!game->runFrame()) {
        loopEnded = true;
        // What run() does once the loop is left.
        game->onExit();
    }
}

void GameScenario::run(int ms) {
    // Whole frames only: run(100) runs frames at t = 0, 30, 60 and 90, four frames and 120 ms of
    // game time.
    for (int t = 0; t < ms && !loopEnded; t += kFrameMs) frame();
}

bool GameScenario::runUntil(const std::function<bool()>& done, int maxMs) {
    // done is checked before each frame and once after the last, so maxMs 3000 allows at most 101
    // frames; an ended loop gives false unless done already holds.
    for (int t = 0; t <= maxMs && booted(); t += kFrameMs) {
        if (done()) return true;
        if (loopEnded) return false;
        frame();
    }
    return done();
}

void GameScenario::moveMouse(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = Uint16(x);
    e.motion.y = Uint16(y);
    push(e);
}

void GameScenario::mouseButton(int x, int y, bool down) { pushButton(x, y, down); }

void GameScenario::dragMouse(int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = SDL_BUTTON(SDL_BUTTON_LEFT);
    e.motion.x = Uint16(x);
    e.motion.y = Uint16(y);
    e.motion.xrel = Sint16(dx);
    e.motion.yrel = Sint16(dy);
    push(e);
}

void GameScenario::click(int x, int y) {
    moveMouse(x, y);
    pushButton(x, y, true);
    pushButton(x, y, false);
}

// The screen's centre, then a corner, each after 300 ms of frames; then up to 4000 ms for either
// screen to reach the top.
bool GameScenario::reachMainMenu() {
    run(300);
    click(512, 384);
    run(300);
    click(100, 100);
    return runUntil([&] { return onTop("MAIN_MENU") || onTop("PLAYER_NAME_ENTRY"); }, 4000);
}

void GameScenario::press(SDLKey key, SDLMod modifiers) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = modifiers;
    push(e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    push(e);
}

void GameScenario::focus(bool gained) {
    SDL_Event e{};
    e.type = SDL_ACTIVEEVENT;
    e.active.gain = gained ? 1 : 0;
    e.active.state = SDL_APPINPUTFOCUS;
    push(e);
}

void GameScenario::closeWindow() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
}

std::vector<std::string> GameScenario::screens() const {
    std::vector<std::string> names;
    if (!game) return names;
    for (GameState* s : game->getStates()) {
        auto* screen = dynamic_cast<ScreenBase*>(s);
        names.push_back(screen ? screen->getName() : "?");
    }
    return names;
}

std::string GameScenario::topScreen() const {
    const std::vector<std::string> names = screens();
    return names.empty() ? "" : names.back();
}

Shot GameScenario::screenshot() {
    const std::string folder = Config::instance().storeFolder() + "/ScreenShots/";
    // The lowest free name is the one the game is about to take.
    int n = 1;
    // Names are tried from 1; if 1 to 9998 all exist, n stays 9999.
    for (; n < 9999; ++n) {
        const std::string name = folder + "ScrShot" + std::to_string(n) + ".bmp";
        if (access(name.c_str(), F_OK) != 0) break;
    }
    game->requestScreenshot();
    // A zero-length frame lets the game draw and save the capture without moving time; if no file
    // appears, SDL_LoadBMP yields null and the Shot is not valid.
    frame(0);
    return Shot(SDL_LoadBMP((folder + "ScrShot" + std::to_string(n) + ".bmp").c_str()));
}

void GameScenario::type(const std::string& latin1) {
    for (char c : latin1) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        // sym is the lowercased key for ASCII and 0 above it, while unicode keeps the character:
        // 'A' gives sym 'a' and unicode 65. Only key-down events are queued.
        e.key.keysym.sym = SDLKey(uint8_t(c) < 0x80 ? std::tolower(c) : 0);
        e.key.keysym.unicode = Uint16(uint8_t(c));
        SDL_PushEvent(&e);
    }
}

void GameScenario::keepShot(const std::string& name, int settleMs) {
    const char* folder = std::getenv("CV_SHOTS");
    // Returning before run leaves game time untouched when no folder is named.
    if (!folder || !*folder) return;
    run(settleMs);
    screenshot().saveBmp(std::string(folder) + "/" + name + ".bmp");
}

bool Shot::saveBmp(const std::string& path) const { return surface && SDL_SaveBMP(surface, path.c_str()) == 0; }

std::string GameScenario::storePath() const { return Config::instance().storePath(); }
