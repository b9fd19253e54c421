/*
 * Thin POSIX file-system helpers for the generator: existence test, path splitting, recursive
 * creation and removal of directories, and whole-file writes. writeFileBytes uses parentDirectory
 * and makeDirectories so callers never prepare folders themselves. Each failure prints one line
 * and returns false.
 */
#include "tools/contentgen/core/Files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

// lstat is used, so a dangling symbolic link still counts as existing.
bool pathExists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

std::string parentDirectory(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // No slash ("a.png") or only a leading one ("/a.png") both give an empty string, which
    // makeDirectories treats as nothing to do.
    if (slash == std::string::npos || slash == 0) return std::string();
    return path.substr(0, slash);
}

bool makeDirectories(const std::string& path) {
    if (path.empty()) return true;
    // Tries each prefix that ends just before a slash, then the whole path: "a/b/c" gives "a",
    // "a/b", "a/b/c". Starting at 1 skips the empty prefix of an absolute path.
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/') continue;
        const std::string part = path.substr(0, i);
        // EEXIST is accepted, so parents that already exist do not stop the walk.
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            std::printf("contentgen: cannot create directory %s: %s\n", part.c_str(), std::strerror(errno));
            return false;
        }
    }
    return true;
}

bool removeTree(const std::string& path) {
    struct stat st;
    // A path that is already gone counts as removed, but any other lstat error is a failure.
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
    // With lstat, a symbolic link to a directory is unlinked here and never descended into.
    if (S_ISDIR(st.st_mode)) {
        DIR* dir = ::opendir(path.c_str());
        if (!dir) return false;
        bool ok = true;
        while (struct dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..") continue;
            // The recursive call comes first so && never skips it: siblings are still removed
            // after one fails, and ok remembers the failure.
            ok = removeTree(path + "/" + name) && ok;
        }
        ::closedir(dir);
        if (::rmdir(path.c_str()) != 0) ok = false;
        if (!ok) std::printf("contentgen: cannot remove %s\n", path.c_str());
        return ok;
    }
    if (::unlink(path.c_str()) != 0) {
        std::printf("contentgen: cannot remove %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

bool writeFileBytes(const std::string& path, const void* data, size_t size) {
    if (!makeDirectories(parentDirectory(path))) return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::printf("contentgen: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    // fwrite is skipped for an empty buffer. fclose is still checked because buffered bytes are
    // flushed there and can fail.
    bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
    ok = std::fclose(file) == 0 && ok;
    if (!ok) std::printf("contentgen: writing %s failed\n", path.c_str());
    return ok;
}

bool writeTextFile(const std::string& path, const std::string& text) {
    return writeFileBytes(path, text.data(), text.size());
}
