#pragma once

#include <string>

// Base of every resource loaded from the content tree. Resources always load in
// their constructors; `load` reloads from the stored path.
class DeferableResource {
public:
    virtual ~DeferableResource() = default;
    virtual void load() = 0;

    const std::string& getPath() const { return path; }
    bool isDeferred() const { return deferred; }

protected:
    bool deferred = false;
    std::string path;
};
