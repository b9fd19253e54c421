#pragma once

#include <string>

// A fresh folder under /tmp for one test, removed with everything in it when the
// object goes away. `path()` is empty when the folder could not be made.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "cv-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return root; }
    std::string at(const std::string& relative) const { return root + "/" + relative; }

private:
    std::string root;
};
