/*
 * Linux side of Platform: finds folders from environment variables and /proc/self/exe, creates
 * directory chains with mkdir, and turns SIGTERM and SIGHUP into a flag that the main loop reads
 * and clears through takeTerminationRequest.
 */
#include "engine/app/Platform.h"

#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// Written by the handler and read by the loop; volatile sig_atomic_t is the type the C standard
// lets a handler write.
volatile sig_atomic_t terminationRequested = 0;

void noteTermination(int) { terminationRequested = 1; }

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool isDirectory(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string Platform::userDataRoot() {
    std::string root = environment("APPDATA");
    if (!root.empty()) return root;
    root = environment("XDG_DATA_HOME");
    if (!root.empty()) return root;
    std::string home = environment("HOME");
    if (home.empty()) return ".local/share";
    return home + "/.local/share";
}

void Platform::makeDirectories(const std::string& path) {
    // For "a/b/c" the slashes at 1 and 3 give "a" and "a/b"; the full path is created after the
    // loop.
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        // The text before a leading '/' is empty: nothing to create.
        if (slash > 0) mkdir(path.substr(0, slash).c_str(), 0755);
    }
    if (!path.empty()) mkdir(path.c_str(), 0755);
}

std::string Platform::executableDir() {
    char buffer[PATH_MAX];
    // readlink writes no terminating null, so the returned length bounds the string.
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return std::string();
    std::string exe(buffer, size_t(length));
    size_t slash = exe.rfind('/');
    if (slash == std::string::npos) return std::string();
    // An executable at "/game" gives "/" rather than an empty path.
    return slash == 0 ? std::string("/") : exe.substr(0, slash);
}

std::string Platform::findContentRoot(const std::string& installedData) {
    std::string exeDir = executableDir();
    if (!exeDir.empty() && isDirectory(exeDir + "/content")) return exeDir;
    // Before the working directory: an installed game started from a folder that
    // happens to hold some content/ must still play its own.
    if (!exeDir.empty() && !installedData.empty() && isDirectory(exeDir + "/" + installedData + "/content"))
        return exeDir + "/" + installedData;
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) && isDirectory(std::string(cwd) + "/content")) return cwd;
    return std::string();
}

bool Platform::enterContentRoot(const std::string& installedData) {
    std::string root = findContentRoot(installedData);
    // chdir runs only when a root was found, so a failed search leaves the working directory as it
    // was.
    return !root.empty() && chdir(root.c_str()) == 0;
}

void Platform::catchTerminationSignals() {
    struct sigaction action {};
    action.sa_handler = noteTermination;
    // The empty mask blocks no other signal while the handler runs; sa_flags stays 0 from the
    // value-initialised struct.
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

bool Platform::takeTerminationRequest() {
    if (!terminationRequested) return false;
    terminationRequested = 0;
    return true;
}
