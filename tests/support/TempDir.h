#pragma once

#include <memory>
#include <string>

// A fresh folder under /tmp (or another parent) for one test, removed with
// everything in it when the object goes away. `path()` is empty when the folder
// could not be made.
class TempDir final {
public:
    explicit TempDir(const std::string& prefix = "cv-test", const std::string& parent = "/tmp");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // For tests writing thousands of small files: a folder in memory-backed
    // storage when the machine has it, else under /tmp.
    static std::unique_ptr<TempDir> inMemory(const std::string& prefix);

    const std::string& path() const { return root; }
    std::string at(const std::string& relative) const { return root + "/" + relative; }

private:
    std::string root;
};
