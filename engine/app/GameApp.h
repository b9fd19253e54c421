#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

class GameClock;
class GameState;
class LabelManager;
class ResourceManager;
class SaveGame;
class SoundSystem;

// The running application: owns the clock, the shared managers and the stack of
// game states, and runs the main loop. One platform implementation (SDLGameApp);
// the game derives its own application from that.
class GameApp {
public:
    GameApp();
    virtual ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    static GameApp* instance() { return current; }

    virtual void init() = 0;
    // Latin-1 code of a typed character, 0 when it has none.
    virtual uint8_t unicodeToChar(uint32_t unicode) = 0;
    virtual void run() = 0;
    virtual Point getMousePosition() = 0;
    virtual void setMousePosition(const Point& p) = 0;
    // Moves the pointer itself, not only the position the game remembers.
    virtual void warpPointer(const Point& p) { setMousePosition(p); }
    // Asked once per frame after a quit request; true ends the loop.
    virtual bool onQuitRequest() { return true; }
    virtual void onExit() {}
    // Header written by the settings store.
    virtual std::string getIdentity() { return "UNIMPLEMENTED"; }
    virtual void saveScreenshot(const std::string& path) { (void)path; }

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    GameClock* getClock() const { return clock.get(); }
    ResourceManager* getResourceManager() const { return resourceManager.get(); }
    LabelManager* getLabelManager() const { return labelManager.get(); }
    SaveGame* getSaveGame() const { return saveGame.get(); }
    void setSaveGame(SaveGame* store);
    SoundSystem* getSoundSystem() const { return soundSystem.get(); }

    void requestQuit() { quitRequested = true; }
    void quitAtEndOfFrame() { quitNow = true; }

    GameState* topState() const;
    const std::vector<GameState*>& getStates() const { return stateStack; }
    void pushState(GameState* state);
    // A removed state leaves the stack at once but is deleted only at the end of
    // the frame (deleteRetiredStates), so it may remove itself from any callback.
    void popState();
    // Takes `state` off the stack wherever it stands, as popState does for the
    // top; the states above it stay as they are. Nothing when it is not there.
    void removeState(GameState* state);
    // Exits the top state and launches `state` in its place; on an empty stack
    // `state` is launched all the same.
    void replaceState(GameState* state);
    void launchState(GameState* state);
    // Removed states waiting for deletion at the end of the frame.
    const std::vector<GameState*>& getRetiredStates() const { return retiredStates; }

    // Pool of managers for owners outside the state stack; indices are never reused.
    ResourceManager* createResourceManager(int& index);
    void releaseResourceManager(int index);
    // The pool entry at `index`, null once released or out of range.
    ResourceManager* getPooledResourceManager(int index) const;

protected:
    // Removes every state from the top down and deletes them all.
    void exitAllStates();
    // Deletes the states removed since the last call; the loop calls it once the
    // frame is drawn, when no callback of theirs can still be running.
    void deleteRetiredStates();

    std::unique_ptr<SaveGame> saveGame;
    bool quitRequested = false;
    bool quitNow = false;
    std::vector<GameState*> stateStack;
    std::vector<GameState*> retiredStates;
    int width = 0;
    int height = 0;
    std::unique_ptr<GameClock> clock;
    std::unique_ptr<ResourceManager> resourceManager;
    std::unique_ptr<LabelManager> labelManager;
    std::vector<std::unique_ptr<ResourceManager>> resourceManagerPool;
    std::unique_ptr<SoundSystem> soundSystem;

private:
    void retire(GameState* state);

    static GameApp* current;
};
