#pragma once

#include <string>

// Small file-system helpers for the generator. All return false on failure and
// print one line saying what failed.

// Creates the directory and every missing parent ("a/b/c" makes a, a/b, a/b/c).
bool makeDirectories(const std::string& path);
// Removes a file or a whole directory tree; a missing path is not an error.
bool removeTree(const std::string& path);
bool pathExists(const std::string& path);
// Writes the bytes to the file, creating its parent directories.
bool writeFileBytes(const std::string& path, const void* data, size_t size);
bool writeTextFile(const std::string& path, const std::string& text);
// Parent directory of a path ("a/b/c.png" -> "a/b"), empty when there is none.
std::string parentDirectory(const std::string& path);
