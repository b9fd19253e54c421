#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/GameApp.h"
#include "engine/app/KeyEvent.h"
#include "engine/app/MouseEvent.h"
#include "engine/app/SDLCursorChoice.h"
#include "engine/core/Geometry.h"
#include "engine/core/LetterboxMapping.h"

class GLGraphics;
class Texture;
struct SDL_Surface;
union SDL_Event;

// The application on SDL 1.2 with an OpenGL context and SDL_mixer. The game
// derives from it and fills in the hooks; `run` is a loop of `runFrame` steps.
class SDLGameApp : public GameApp {
public:
    SDLGameApp();
    ~SDLGameApp() override;

    uint8_t unicodeToChar(uint32_t unicode) override;
    void run() override;
    Point getMousePosition() override { return mousePosition; }
    void setMousePosition(const Point& p) override { mousePosition = p; }
    void warpPointer(const Point& p) override;
    void saveScreenshot(const std::string& path) override;

    virtual void setWindowIcon() {}
    virtual void onFocusGained() {}
    virtual void onFocusLost() {}
    virtual bool isVideoModeSupported(int w, int h, bool full) {
        (void)w, (void)h, (void)full;
        return true;
    }
    virtual void beforeUpdate(int& dt) { (void)dt; }
    virtual bool onVideoModeChanged(int w, int h, bool full) {
        (void)w, (void)h, (void)full;
        return true;
    }
    // Nothing calls this; kept beside onVideoModeChanged for games that want it.
    virtual void videoModeNotification(int w, int h, bool full) { (void)w, (void)h, (void)full; }
    virtual void onFullScreenRestored() {}
    virtual void onFullScreenSuspended() {}
    virtual void showCursor() { cursorVisible = true; }
    virtual void hideCursor() { cursorVisible = false; }

    void setCaption(const char* text);
    const std::string& getCaption() const { return caption; }

    // Opens SDL, the audio device and the window. Without a usable audio device the
    // window still opens and the game runs silently. `w` x `h` is the logical
    // picture every screen draws; the window opens at that size when it fits the
    // desktop, smaller when not, and full screen takes the desktop's own size.
    void initVideo(int w, int h, int bitDepth, bool full);
    bool hasWindow() const { return screen != nullptr; }
    bool hasAudio() const { return audioOpen; }

    void setFullScreen(bool on);
    bool isFullScreen() const { return fullScreen; }
    // What the player's resizing does: a new window size, the picture scaled into
    // it. Ignored in full screen.
    void resizeWindow(int w, int h);
    // Where the picture sits in the window, and the sizes it was chosen from.
    const LetterboxMapping& getPlacement() const { return placement; }
    Point getDesktopSize() const { return desktopSize; }
    // Full screen takes the desktop's size; a test that reads the picture pixel for
    // pixel may ask for another (the picture's own) instead.
    void setFullScreenSize(const Point& size) { fullScreenOverride = size; }
    Point getWindowedSize() const { return windowedSize; }
    // Whether the last mode change had to rebuild every GL object (the context
    // was replaced), and how long the change took.
    bool lastModeChangeRebuiltGL() const { return modeChangeRebuilt; }
    double lastModeChangeMs() const { return modeChangeMs; }
    bool isFullScreenSuspended() const { return fullScreenSuspended; }

    // Takes ownership; null switches the software cursor off.
    void setCursorImage(Texture* image);
    Texture* getCursorImage() const { return cursorImage.get(); }
    bool isCursorVisible() const { return cursorVisible; }
    void setMouseEnabled(bool enabled) { mouseEnabled = enabled; }
    bool isMouseEnabled() const { return mouseEnabled; }

    // Writes the back buffer to the lowest free ScreenShots/ScrShotN.bmp in the
    // save folder and returns its path; empty when every name is taken.
    std::string takeScreenshot();
    // F8: the frame drawn next is saved once it is complete, before the swap.
    void requestScreenshot() { screenshotRequested = true; }

    GLGraphics* getGraphics() const { return graphics.get(); }

    // One pass of the main loop: events, wait, update, draw, swap. False when the
    // loop must end. `startFrameTiming` sets the reference the first step measures from.
    void startFrameTiming();
    bool runFrame();
    // The wait at each frame (10 ms); tests set 0 so they never sleep.
    void setFrameDelay(uint32_t ms) { frameDelay = ms; }
    // After a new GL context: sets up the renderer and rebuilds every GL object.
    // A mode change calls it when its context was lost; tests play that loss out.
    void rebuildGL();

protected:
    void processEvents();
    void handleFocus(bool gained);
    void handleKey(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void dispatchKey(KeyEvent& event);
    void dispatchMouse(MouseEvent& event);
    void drawFrame();
    // The one place a video mode is set; a test may refuse modes here.
    virtual SDL_Surface* setVideoMode(int w, int h, int bitDepth, uint32_t flags);
    // Sets the mode for a window of `size` (full screen or resizable) and places
    // the picture in whatever size the display gave. Null when refused.
    SDL_Surface* openMode(const Point& size, int bitDepth, bool full);
    // A mode change done: the renderer follows the new size, and the GL objects
    // are rebuilt only when the context did not survive.
    void afterModeChange(bool contextKept);
    Point fullScreenSize() const;
    // Closes the audio device and SDL once; safe to call again.
    void shutdownMedia();

    std::string caption;
    bool fullScreen = false;
    std::unique_ptr<GLGraphics> graphics;
    SDL_Surface* screen = nullptr;
    std::unique_ptr<Texture> cursorImage;
    uint32_t lastTime = 0;
    bool fullScreenSuspended = false;
    Point mousePosition;
    bool cursorVisible = true;
    bool mouseEnabled = true;

private:
    uint32_t frameDelay = 10;
    bool screenshotRequested = false;
    bool sdlStarted = false;
    bool audioOpen = false;

    // Cursor choice: the system pointer, or the first configured cursor drawn by
    // the game (the system one then hidden); the system pointer when that fails.
public:
    void setHardwareCursor(bool hardware) { cursorChoice.apply(*this, hardware); }

private:
    SDLCursorChoice cursorChoice;

    void applyPendingResize();

    LetterboxMapping placement;
    Point desktopSize;
    Point fullScreenOverride;
    Point windowedSize;
    Point pendingResize;
    bool resizePending = false;
    bool modeChangeRebuilt = false;
    double modeChangeMs = 0.0;
};
