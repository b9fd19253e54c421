#pragma once

#include <cstddef>

// The settings and progress store: a named set of entries written to one file.
class SaveGame {
public:
    virtual ~SaveGame() = default;
    virtual void save() = 0;
    virtual bool load() = 0;
    virtual void write(const void* data, size_t size) = 0;
    virtual void read(void* data, size_t size) = 0;
};
