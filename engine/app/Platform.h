#pragma once

#include <string>

// What the game needs from the operating system beyond SDL: where player data
// lives, creating folders, where the content tree is, and the window behaviour
// that only some systems have (on Linux those are no-ops).
class Platform {
public:
    // APPDATA when set, else XDG_DATA_HOME, else $HOME/.local/share. An empty
    // variable counts as unset, so a blank APPDATA never puts data in "/".
    static std::string userDataRoot();

    // Creates every directory along `path` ("a/b/c" creates a, a/b, a/b/c).
    // Existing directories and failures are ignored; the caller finds out when it
    // opens a file there.
    static void makeDirectories(const std::string& path);

    // Folder of the running executable, without a trailing '/'; empty if unknown.
    static std::string executableDir();

    // The folder holding content/: beside the executable first, then
    // `installedData` (relative to the executable's folder: where an installed
    // copy keeps it, "../share/<game>"), then the working directory. Empty when
    // none has one.
    static std::string findContentRoot(const std::string& installedData = std::string());

    // Makes the folder holding content/ the working directory, so that content
    // paths ("content/config/config.xml") resolve from anywhere. False when no
    // content/ was found (the working directory is left alone).
    static bool enterContentRoot(const std::string& installedData = std::string());

    // SIGTERM and SIGHUP (a desktop logging out, a system shutting down) ask the
    // game to save and leave. The handler only notes the request; the main loop
    // takes it. Install before SDL starts, which then leaves these signals alone.
    static void catchTerminationSignals();
    // True once after such a signal arrived.
    static bool takeTerminationRequest();

    // Turning the window's maximise command into full screen needs a window hook
    // that Linux window managers do not offer; there is never a request here.
    static void installMaximiseHook() {}
    static bool takeMaximiseRequest() { return false; }
    // Windows shows the maximise box only while windowed; on Linux the window
    // manager draws the frame, and maximising the resizable window scales the picture.
    static void setMaximiseBox(bool shown) { (void)shown; }
};
