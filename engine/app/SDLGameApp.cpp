#include "engine/app/SDLGameApp.h"

#include <GL/gl.h>
#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <SDL/SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/app/Config.h"
#include "engine/app/GameClock.h"
#include "engine/app/Platform.h"
#include "engine/audio/SDLSoundSystem.h"
#include "engine/app/GameState.h"
#include "engine/render/BmpWriter.h"
#include "engine/render/GLGraphics.h"
#include "engine/render/ResourceManager.h"
#include "engine/render/Texture.h"

namespace {

constexpr int kGraphicsDepth = 1000;
constexpr int kMaxStep = 30;
constexpr int kMaxScreenshots = 9998;
// Room left on the desktop for a window's borders, its title and a panel.
constexpr Point kWindowFrame(40, 80);

// A texture name made before a mode change still names a texture afterwards only
// when the change kept the GL context, and with it every texture.
GLuint markContext() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glBindTexture(GL_TEXTURE_2D, 0);
    return name;
}

bool contextKept(GLuint mark) {
    if (mark == 0 || glIsTexture(mark) != GL_TRUE) return false;
    glDeleteTextures(1, &mark);
    return true;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool fileExists(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

uint32_t buttonMask(uint8_t sdlState) {
    uint32_t mask = 0;
    if (sdlState & SDL_BUTTON(SDL_BUTTON_LEFT)) mask |= MouseEvent::Left;
    if (sdlState & SDL_BUTTON(SDL_BUTTON_RIGHT)) mask |= MouseEvent::Right;
    if (sdlState & SDL_BUTTON(SDL_BUTTON_MIDDLE)) mask |= MouseEvent::Middle;
    return mask;
}

}  // namespace

SDLGameApp::SDLGameApp() : caption("QuenmarGameEngine app"), graphics(std::make_unique<GLGraphics>()) {
    soundSystem = std::make_unique<SDLSoundSystem>();
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    Mix_Init(MIX_INIT_OGG);
    std::printf("Mix_Init: %s\n", SDL_GetError());
}

SDLGameApp::~SDLGameApp() {
    // States may still hold GL objects; let them go while the context exists.
    exitAllStates();
    cursorImage.reset();
    graphics.reset();
    soundSystem.reset();
    resourceManager.reset();
    shutdownMedia();
    IMG_Quit();
    // Mix_Quit frees the sound-font list without forgetting it, so a mixer opened
    // again in this process (the next application) would read freed memory.
    // Emptying the list first leaves nothing dangling.
    Mix_SetSoundFonts(nullptr);
    Mix_Quit();
}

uint8_t SDLGameApp::unicodeToChar(uint32_t unicode) { return unicode < 0x100 ? uint8_t(unicode) : 0; }

void SDLGameApp::setCaption(const char* text) {
    caption = text ? text : "";
    SDL_WM_SetCaption(caption.c_str(), nullptr);
}

void SDLGameApp::initVideo(int w, int h, int bitDepth, bool full) {
    width = w;
    height = h;

    // Video alone decides whether there is a window: SDL_Init with audio as well
    // fails as a whole when there is no sound device.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    sdlStarted = true;
    SDL_InitSubSystem(SDL_INIT_AUDIO);

    // Only before the first mode is set does SDL report the desktop's own size.
    if (const SDL_VideoInfo* info = SDL_GetVideoInfo()) desktopSize = Point(info->current_w, info->current_h);
    windowedSize = LetterboxMapping::openingWindowSize(w, h, desktopSize.x, desktopSize.y, kWindowFrame);

    SDL_EnableUNICODE(1);
    SDL_EnableKeyRepeat(500, 30);
    SDL_WM_SetCaption(caption.c_str(), nullptr);

    if (Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024) != 0) {
        // Carry on without sound: every sound call is then a harmless no-op.
        std::printf("Unable to open audio!\n");
    } else {
        audioOpen = true;
        Mix_AllocateChannels(16);
    }

    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    setWindowIcon();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    fullScreen = full;
    screen = openMode(full ? fullScreenSize() : windowedSize, bitDepth, full);
    if (!screen) return;
    graphics->initialise(placement, kGraphicsDepth);
}

Point SDLGameApp::fullScreenSize() const {
    if (fullScreenOverride.x > 0 && fullScreenOverride.y > 0) return fullScreenOverride;
    // Without a known desktop, the picture's own size is the best guess.
    return desktopSize.x > 0 && desktopSize.y > 0 ? desktopSize : Point(width, height);
}

SDL_Surface* SDLGameApp::openMode(const Point& size, int bitDepth, bool full) {
    const uint32_t flags = SDL_OPENGL | (full ? SDL_FULLSCREEN : SDL_RESIZABLE);
    SDL_Surface* surface = setVideoMode(size.x, size.y, bitDepth, flags);
    // The display may give another size than asked; the picture fits what it gave.
    if (surface) placement = LetterboxMapping(width, height, surface->w, surface->h);
    return surface;
}

void SDLGameApp::setFullScreen(bool on) {
    const Point size = on ? fullScreenSize() : windowedSize;
    if (!isVideoModeSupported(size.x, size.y, on)) return;
    if (on == fullScreen) return;
    const auto start = std::chrono::steady_clock::now();
    const GLuint mark = screen ? markContext() : 0;
    // The video surface belongs to SDL; a new mode replaces it (and perhaps the GL context).
    screen = openMode(size, 0, on);
    if (!screen) {
        // Refused: without a way back the game would be left with no window.
        std::printf("Unable to switch video mode: %s\n", SDL_GetError());
        screen = openMode(fullScreen ? fullScreenSize() : windowedSize, 0, fullScreen);
        if (screen) afterModeChange(contextKept(mark));
        return;
    }
    fullScreen = on;
    afterModeChange(contextKept(mark));
    modeChangeMs = millisecondsSince(start);
    onVideoModeChanged(width, height, fullScreen);
}

void SDLGameApp::resizeWindow(int w, int h) {
    if (fullScreen || !screen || w <= 0 || h <= 0) return;
    if (w == placement.windowWidth() && h == placement.windowHeight()) return;
    const auto start = std::chrono::steady_clock::now();
    const GLuint mark = markContext();
    SDL_Surface* resized = openMode(Point(w, h), 0, false);
    if (!resized) {
        // The old size is still there to go back to.
        std::printf("Unable to resize the window: %s\n", SDL_GetError());
        resized = openMode(windowedSize, 0, false);
        if (!resized) {
            screen = nullptr;
            return;
        }
    } else {
        windowedSize = Point(resized->w, resized->h);
    }
    screen = resized;
    afterModeChange(contextKept(mark));
    modeChangeMs = millisecondsSince(start);
}

void SDLGameApp::afterModeChange(bool contextSurvived) {
    modeChangeRebuilt = !contextSurvived;
    if (contextSurvived)
        graphics->initialise(placement, kGraphicsDepth);
    else
        rebuildGL();
}

SDL_Surface* SDLGameApp::setVideoMode(int w, int h, int bitDepth, uint32_t flags) {
    return SDL_SetVideoMode(w, h, bitDepth, flags);
}

void SDLGameApp::rebuildGL() {
    graphics->initialise(placement, kGraphicsDepth);

    resourceManager->releaseGL(ResourceManager::All);
    if (cursorImage) cursorImage->release();
    for (auto& pool : resourceManagerPool)
        if (pool) pool->releaseGL(ResourceManager::All);
    for (GameState* state : stateStack) state->releaseGL();

    resourceManager->restoreGL(ResourceManager::All);
    if (cursorImage) cursorImage->restore();
    for (auto& pool : resourceManagerPool)
        if (pool) pool->restoreGL(ResourceManager::All);
    for (GameState* state : stateStack) state->restoreGL();
}

void SDLGameApp::setCursorImage(Texture* image) { cursorImage.reset(image); }

void SDLGameApp::run() {
    startFrameTiming();
    while (runFrame()) {
    }
    onExit();
    shutdownMedia();
}

void SDLGameApp::startFrameTiming() { lastTime = clock->now(); }

bool SDLGameApp::runFrame() {
    processEvents();
    if (frameDelay > 0) SDL_Delay(frameDelay);

    uint32_t step = clock->now() - lastTime;
    lastTime = clock->now();
    int dt = step > uint32_t(kMaxStep) ? kMaxStep : int(step);

    beforeUpdate(dt);
    // Read the size at each step: a state pushed during the pass is updated too.
    for (size_t i = 0; i < stateStack.size(); ++i) {
        GameState* state = stateStack[i];
        if (state->isActive()) state->update(dt);
    }

    drawFrame();
    // Nothing of a removed state can be running now.
    deleteRetiredStates();

    if (quitNow) return false;
    if (quitRequested && onQuitRequest()) return false;
    quitRequested = false;
    return true;
}

void SDLGameApp::drawFrame() {
    graphics->resetTransform();
    graphics->clear();
    for (size_t i = 0; i < stateStack.size(); ++i) stateStack[i]->draw(*graphics);
    if (cursorImage && cursorVisible) {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        // Drawn through the picture's scale, at the pointer's exact place in it.
        const PointF at = placement.toLogicalF(Point(x, y));
        graphics->pushTransform();
        graphics->translate(at.x, at.y);
        graphics->drawImage(0, 0, cursorImage.get(), Color::white);
        graphics->popTransform();
    }
    if (screenshotRequested) {
        screenshotRequested = false;
        takeScreenshot();
    }
    graphics->swapBuffers();
}

void SDLGameApp::processEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            // The rest of the queue waits for the next frame, in case the game stays.
            quitRequested = true;
            applyPendingResize();
            return;
        case SDL_VIDEORESIZE:
            // Dragging a border sends a stream of sizes; only the last one is set.
            pendingResize = Point(event.resize.w, event.resize.h);
            resizePending = true;
            break;
        case SDL_ACTIVEEVENT:
            if (event.active.state & SDL_APPINPUTFOCUS) handleFocus(event.active.gain != 0);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event);
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (mouseEnabled) handleMouse(event);
            break;
        default:
            break;
        }
    }
    applyPendingResize();
}

void SDLGameApp::applyPendingResize() {
    if (!resizePending) return;
    resizePending = false;
    resizeWindow(pendingResize.x, pendingResize.y);
}

void SDLGameApp::handleFocus(bool gained) {
    if (gained) {
        if (fullScreenSuspended) {
            fullScreenSuspended = false;
            setFullScreen(true);
            onFullScreenRestored();
        }
        clock->resume();
        onFocusGained();
    } else {
        // A full-screen window without focus would cover the desktop the player went to.
        if (fullScreen) {
            fullScreenSuspended = true;
            setFullScreen(false);
            onFullScreenSuspended();
        }
        clock->pause();
        onFocusLost();
    }
}

void SDLGameApp::handleKey(const SDL_Event& event) {
    KeyEvent key;
    const SDL_keysym& sym = event.key.keysym;
    const bool alt = (sym.mod & KMOD_ALT) != 0;
    if (event.type == SDL_KEYDOWN) {
        if (sym.sym == SDLK_RETURN && alt) {
            setFullScreen(!isFullScreen());
        } else if (sym.sym == SDLK_F4 && alt) {
            quitRequested = true;
        } else if (sym.sym == SDLK_F8) {
            // Saved once this frame is drawn: the back buffer holds no finished frame yet.
            requestScreenshot();
        } else {
            key.type = KeyEvent::Pressed;
            key.key = sym.sym;
            key.character = unicodeToChar(sym.unicode);
            key.unicode = sym.unicode;
            key.modifiers = sym.mod;
        }
    } else {
        key.type = KeyEvent::Released;
        key.key = sym.sym;
        key.character = unicodeToChar(sym.unicode);
        key.unicode = sym.unicode;
        key.modifiers = sym.mod;
    }
    dispatchKey(key);
}

void SDLGameApp::warpPointer(const Point& p) {
    mousePosition = p;
    // SDL reports the jump as a motion event, so widgets under the new place hear it.
    if (!hasWindow()) return;
    const Point to = placement.toWindow(p);
    SDL_WarpMouse(Uint16(std::max(0, to.x)), Uint16(std::max(0, to.y)));
}

void SDLGameApp::handleMouse(const SDL_Event& event) {
    MouseEvent mouse;
    if (event.type == SDL_MOUSEMOTION) {
        const Point window(event.motion.x, event.motion.y);
        const Point at = placement.toLogical(window);
        const Point moved = placement.toLogicalMotion(window, Point(event.motion.xrel, event.motion.yrel));
        mouse.x = at.x;
        mouse.y = at.y;
        mouse.dx = moved.x;
        mouse.dy = moved.y;
        mouse.type = MouseEvent::Moved;
        mouse.buttons = buttonMask(event.motion.state);
        setMousePosition(Point(mouse.x, mouse.y));
        dispatchMouse(mouse);
        return;
    }
    const uint8_t button = event.button.button;
    const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
    if (button == SDL_BUTTON_WHEELUP || button == SDL_BUTTON_WHEELDOWN) {
        // Each notch comes as a press and a release: one notch, one wheel event.
        if (!pressed) return;
        mouse.type = button == SDL_BUTTON_WHEELUP ? MouseEvent::WheelUp : MouseEvent::WheelDown;
    } else if (button >= SDL_BUTTON_LEFT && button <= SDL_BUTTON_RIGHT) {
        const Point at = placement.toLogical(Point(event.button.x, event.button.y));
        mouse.x = at.x;
        mouse.y = at.y;
        mouse.buttons = buttonMask(uint8_t(SDL_BUTTON(button)));
        mouse.type = pressed ? MouseEvent::Pressed : MouseEvent::Released;
    } else {
        // Sideways scrolling and thumb buttons (6 and up) have no bit of their own;
        // as bare presses they would click whatever lies under the pointer.
        return;
    }
    dispatchMouse(mouse);
}

// Top to bottom, every active state. A handler may pop states, so the index is
// checked against the current size at each step.
void SDLGameApp::dispatchKey(KeyEvent& event) {
    for (size_t i = stateStack.size(); i-- > 0;) {
        if (i >= stateStack.size()) continue;
        GameState* state = stateStack[i];
        if (state->isActive()) state->handleKeyEvent(event);
    }
}

void SDLGameApp::dispatchMouse(MouseEvent& event) {
    for (size_t i = stateStack.size(); i-- > 0;) {
        if (i >= stateStack.size()) continue;
        GameState* state = stateStack[i];
        if (state->isActive()) state->handleEvent(event);
    }
}

std::string SDLGameApp::takeScreenshot() {
    const std::string folder = Platform::userDataRoot() + "/" + Config::instance().saveFolder + "/ScreenShots/";
    Platform::makeDirectories(folder);
    for (int n = 1; n <= kMaxScreenshots; ++n) {
        std::string name = folder + "ScrShot" + std::to_string(n) + ".bmp";
        if (fileExists(name)) continue;
        saveScreenshot(name);
        return name;
    }
    return std::string();
}

// The picture as the player sees it, at the window's scale, without the bars.
void SDLGameApp::saveScreenshot(const std::string& path) {
    const Rect& picture = placement.picture();
    if (!screen || picture.w <= 0 || picture.h <= 0) return;
    std::vector<uint8_t> pixels(size_t(picture.w) * size_t(picture.h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(picture.x, placement.windowHeight() - picture.y - picture.h, picture.w, picture.h, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());
    // GL reads rows bottom-up, which is the order a BMP stores them in.
    writeBmp32(path, picture.w, picture.h, pixels.data());
}

void SDLGameApp::shutdownMedia() {
    if (audioOpen) {
        Mix_CloseAudio();
        audioOpen = false;
    }
    if (sdlStarted) {
        SDL_Quit();
        sdlStarted = false;
        screen = nullptr;
    }
}
