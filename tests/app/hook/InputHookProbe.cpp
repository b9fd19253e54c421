// Stands in for the keyboard-hook library: records each call so a test can
// check when the game makes it. Built once with every export and once with
// only the first, to show that missing exports are skipped.
#include <string>

namespace {
std::string calls;
}

extern "C" {

__attribute__((visibility("default"))) const char* inputHookProbeCalls() { return calls.c_str(); }

__attribute__((visibility("default"))) void installKeyboardHook() { calls += "install;"; }

#ifndef PROBE_INSTALL_ONLY
__attribute__((visibility("default"))) void setEnableKeyboardHook(int enable) {
    calls += "enable " + std::to_string(enable) + ";";
}

__attribute__((visibility("default"))) void uninstallKeyboardHook() { calls += "uninstall;"; }
#endif
}
