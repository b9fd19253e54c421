/*
 * Implements the test helpers declared in the header: an SDL application whose clock moves only
 * when a test advances its manual ticks, a state that logs each draw, and functions that put
 * made-up key and focus events on SDL's queue. Environment changes are undone by a destructor, and
 * temporary directories are held in a static list until the program exits. A namespace-scope
 * constant calls keepDisplayOpenDuringTests once, during static initialization.
 */
#include "tests/app/AppTestSupport.h"

#include <cstdlib>
#include <memory>

#include "engine/app/GameClock.h"
#include "engine/render/Graphics.h"
#include "tests/support/DisplayKeeper.h"
#include "tests/support/GLTestWindow.h"
#include "tests/support/TempDir.h"

ProbeApp::ProbeApp() {
    // The manual tick source is attached before the clock starts.
    clock->setTickSource(&ticks);
    clock->start();
    setFrameDelay(0);
}

bool ProbeApp::open() {
    initVideo(1024, 768, 32, false);
    if (!hasWindow()) return false;
    SDL_Event e;
    SDL_PumpEvents();
    // Draining the queue leaves only the events a test pushes itself, so queuedEvents starts at
    // zero.
    while (SDL_PollEvent(&e)) {
    }
    startFrameTiming();
    return true;
}

Color ProbeApp::pixel(int x, int y) const {
    // Opaque whatever the visual stores as alpha: tests compare colours.
    const Color c = GLTestWindow::readWindowPixel(x, y, getPlacement().windowHeight());
    return Color(c.r, c.g, c.b);
}

void ProbeState::draw(Graphics& g) {
    log.push_back(tag + ":draw");
    if (fill) g.fillRect(0, 0, 1024, 768, fillColor);
    if (image) g.drawImage(imageAt.x, imageAt.y, image, Color::white);
}

void pushEvent(SDL_Event event) { SDL_PushEvent(&event); }

void pushKey(SDLKey key, bool down, SDLMod mod, Uint16 unicode) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.keysym.unicode = unicode;
    pushEvent(e);
}

void pushFocus(bool gained, Uint8 state) {
    SDL_Event e{};
    e.type = SDL_ACTIVEEVENT;
    e.active.gain = gained ? 1 : 0;
    e.active.state = state;
    pushEvent(e);
}

int queuedEvents() {
    SDL_Event events[64];
    // Peeking leaves the events queued, and the count never exceeds 64.
    return SDL_PeepEvents(events, 64, SDL_PEEKEVENT, SDL_ALLEVENTS);
}

ScopedEnv::ScopedEnv(const char* n, const char* value) : name(n) {
    const char* old = std::getenv(n);
    // An unset variable is told apart from one set to an empty value, so the destructor puts back
    // exactly what it found.
    hadValue = old != nullptr;
    if (old) saved = old;
    if (value)
        setenv(n, value, 1);
    else
        unsetenv(n);
}

ScopedEnv::~ScopedEnv() {
    if (hadValue)
        setenv(name.c_str(), saved.c_str(), 1);
    else
        unsetenv(name.c_str());
}

std::string makeTempDir() {
    // Kept until the test program ends, then removed with everything in them.
    static std::vector<std::unique_ptr<TempDir>> folders;
    folders.push_back(std::make_unique<TempDir>("cv_app"));
    return folders.back()->path();
}

namespace {

const bool displayKept = keepDisplayOpenDuringTests();

}  // namespace
