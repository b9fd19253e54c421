/*
 * Registers a gtest environment that opens one X display at the start of the run and closes it at
 * the end.
 */
#include "tests/support/DisplayKeeper.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

// Xlib is reached through dlopen, as SDL does; the tests link no X library.
class DisplayKeeper final : public ::testing::Environment {
public:
    void SetUp() override {
        library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        // Without libX11, no connection is held and the tests run without one.
        if (!library) return;
        using OpenFn = void* (*)(const char*);
        auto open = reinterpret_cast<OpenFn>(dlsym(library, "XOpenDisplay"));
        // A null name opens the display named by the DISPLAY variable.
        if (open) display = open(nullptr);
    }
    void TearDown() override {
        if (!display) return;
        using CloseFn = int (*)(void*);
        auto close = reinterpret_cast<CloseFn>(dlsym(library, "XCloseDisplay"));
        if (close) close(display);
        display = nullptr;
    }

private:
    void* library = nullptr;
    void* display = nullptr;
};

}  // namespace

bool keepDisplayOpenDuringTests() {
    ::testing::AddGlobalTestEnvironment(new DisplayKeeper);
    return true;
}
