/*
 * Makes a uniquely named folder with mkdtemp and deletes its whole tree on destruction. If mkdtemp
 * fails, the path stays empty and destruction does nothing.
 */
#include "tests/support/TempDir.h"

#include <stdlib.h>

#include <filesystem>
#include <vector>

TempDir::TempDir(const std::string& prefix, const std::string& parent) {
    std::string pattern = parent + "/" + prefix + "-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data())) root = buffer.data();
}

TempDir::~TempDir() {
    if (root.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

std::unique_ptr<TempDir> TempDir::inMemory(const std::string& prefix) {
    auto dir = std::make_unique<TempDir>(prefix, "/dev/shm");
    // Falls back to the default parent when no folder can be made under /dev/shm.
    if (dir->path().empty()) dir = std::make_unique<TempDir>(prefix);
    return dir;
}
