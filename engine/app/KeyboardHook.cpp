/*
 * Opens the hook library once with dlopen and keeps its three entry points; each wrapper calls its
 * entry point only when the lookup found it.
 */
#include "engine/app/KeyboardHook.h"

#include <dlfcn.h>

#include "engine/app/Platform.h"

bool KeyboardHook::load(const std::string& folder) {
    // A second load keeps the first handle and its lookups.
    if (handle) return true;
    std::string dir = folder.empty() ? Platform::executableDir() : folder;
    if (dir.empty()) return false;
    handle = dlopen((dir + "/" + libraryName).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return false;
    installFn = reinterpret_cast<VoidFn>(dlsym(handle, "installKeyboardHook"));
    enableFn = reinterpret_cast<EnableFn>(dlsym(handle, "setEnableKeyboardHook"));
    uninstallFn = reinterpret_cast<VoidFn>(dlsym(handle, "uninstallKeyboardHook"));
    return true;
}

void KeyboardHook::install() {
    if (installFn) installFn();
}

void KeyboardHook::setEnabled(bool enabled) {
    if (enableFn) enableFn(enabled ? 1 : 0);
}

void KeyboardHook::uninstall() {
    if (uninstallFn) uninstallFn();
}
