#pragma once

#include <string>
#include <vector>

// Access to the generated content tree and to the generator that writes it.

// The content/ folder the build generated: $CV_CONTENT, else ../content from the
// tests' working directory.
std::string generatedContentRoot();
// The contentgen executable: $CV_CONTENTGEN, else beside the content tree in the
// build directory (tools/contentgen/contentgen).
std::string contentgenPath();
// Every regular file under root, as paths relative to it, sorted.
std::vector<std::string> listFilesRecursively(const std::string& root);
// Whole file, or empty with ok=false.
std::string readWholeFile(const std::string& path, bool* ok = nullptr);
// Files under root whose name ends with the suffix, as full paths, sorted.
std::vector<std::string> filesWithSuffix(const std::string& root, const std::string& suffix);

// A fresh directory under /tmp, removed with its contents when it goes.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return dir; }

private:
    std::string dir;
};
