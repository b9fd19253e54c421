#pragma once

#include <string>

// The optional keyboard-hook library (libinput_hook.so beside the executable),
// which keeps system key combinations away from the desktop while the game runs
// full screen. Every export is optional and nothing it returns is used: whatever
// is missing is simply skipped.
class KeyboardHook final {
public:
    static constexpr const char* libraryName = "libinput_hook.so";

    KeyboardHook() = default;
    // Leaves the library loaded: it stays for the life of the process.
    ~KeyboardHook() = default;
    KeyboardHook(const KeyboardHook&) = delete;
    KeyboardHook& operator=(const KeyboardHook&) = delete;

    // Loads the library from `folder` (the executable's folder when empty) and
    // looks up its exports. False when the library is not there.
    bool load(const std::string& folder = std::string());
    bool isLoaded() const { return handle != nullptr; }

    void install();
    void setEnabled(bool enabled);
    void uninstall();

private:
    using VoidFn = void (*)();
    using EnableFn = void (*)(int);

    void* handle = nullptr;
    VoidFn installFn = nullptr;
    EnableFn enableFn = nullptr;
    VoidFn uninstallFn = nullptr;
};
