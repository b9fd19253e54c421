// Xvfb resets when its last client disconnects and then refuses connections for
// a moment, so a test opening a window right after another closed one could find
// no display. One X connection held for the whole run keeps the server up. Xlib
// is reached through dlopen, as SDL does; the tests link no X library.
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

class DisplayKeeper final : public ::testing::Environment {
public:
    void SetUp() override {
        library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!library) return;
        using OpenFn = void* (*)(const char*);
        auto open = reinterpret_cast<OpenFn>(dlsym(library, "XOpenDisplay"));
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

const auto* const displayKeeper = ::testing::AddGlobalTestEnvironment(new DisplayKeeper);

}  // namespace
