#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <dlfcn.h>

#include <string>

#include "engine/app/KeyboardHook.h"
#include "engine/app/Platform.h"
#include "game/CorvaneAndVoskApp.h"

namespace {

// What the probe library beside this test has been asked so far, read through
// the handle the game already holds.
std::string callsSoFar(const std::string& folder) {
    const std::string path = folder + "/" + KeyboardHook::libraryName;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle) return "not loaded";
    auto calls = reinterpret_cast<const char* (*)()>(dlsym(handle, "inputHookProbeCalls"));
    std::string result = calls ? calls() : "no log";
    dlclose(handle);
    return result;
}

void pushFocus(bool gained) {
    SDL_Event e{};
    e.type = SDL_ACTIVEEVENT;
    e.active.gain = gained ? 1 : 0;
    e.active.state = SDL_APPINPUTFOCUS;
    SDL_PushEvent(&e);
}

TEST(KeyboardHook, MissingLibrariesAndExportsAreSkipped) {
    KeyboardHook absent;
    EXPECT_FALSE(absent.load("/nonexistent"));
    absent.install();
    absent.setEnabled(true);
    absent.uninstall();

    const std::string folder = Platform::executableDir() + "/install_only";
    KeyboardHook partial;
    ASSERT_TRUE(partial.load(folder));
    partial.install();
    partial.setEnabled(true);
    partial.uninstall();
    EXPECT_EQ(callsSoFar(folder), "install;");
}

// Installed when the game is built, switched with full screen (dropped while
// the game has no focus), uninstalled when the game goes away.
TEST(KeyboardHook, TheGameSwitchesTheHookWithFullScreen) {
    const std::string folder = Platform::executableDir();
    std::string expected;
    {
        CorvaneAndVoskApp app;
        expected += "install;";
        EXPECT_EQ(callsSoFar(folder), expected);
        app.setFrameDelay(0);
        app.init();
        ASSERT_TRUE(app.hasWindow());
        app.startFrameTiming();

        // The full-screen setting may already have switched it on in init.
        app.setFullScreen(true);
        expected += "enable 1;";
        EXPECT_EQ(callsSoFar(folder), expected);
        pushFocus(false);
        app.runFrame();
        expected += "enable 0;enable 0;";
        EXPECT_EQ(callsSoFar(folder), expected) << "mode change, then focus loss";
        pushFocus(true);
        app.runFrame();
        expected += "enable 1;enable 1;";
        EXPECT_EQ(callsSoFar(folder), expected) << "mode change, then full screen restored";
        app.setFullScreen(false);
        expected += "enable 0;";
        EXPECT_EQ(callsSoFar(folder), expected);
    }
    expected += "uninstall;";
    EXPECT_EQ(callsSoFar(folder), expected);
}

}  // namespace
