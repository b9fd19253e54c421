#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/save/SaveGameEntry.h"

// The settings and progress store: a named set of entries, each written in
// turn in byte-wise name order.
class SaveGame {
public:
    virtual ~SaveGame() = default;

    virtual void save() = 0;
    virtual bool load() = 0;
    // Raw bytes to or from the open store; nothing happens when none is open.
    // A short read leaves the rest of `data` unchanged.
    virtual void write(const void* data, size_t size) = 0;
    virtual void read(void* data, size_t size) = 0;
    // Bytes the open store still holds for reading: readers check counts and
    // sizes against it before trusting them.
    virtual size_t remaining() const = 0;
    // An entry found bytes it could not take as they were (and passed over or
    // mended them) while reading on: the store did not load cleanly.
    void reportDamage() { damageReported = true; }

    // The store does not own `entry` (profiles, for one, outlive it).
    void addEntry(const std::string& name, SaveGameEntry* entry);
    // The store owns `entry`; returns it for the caller to keep a pointer.
    SaveGameEntry* addEntry(const std::string& name, std::unique_ptr<SaveGameEntry> entry);
    SaveGameEntry* getEntry(const std::string& name) const;

protected:
    std::map<std::string, SaveGameEntry*> entries;
    bool damageReported = false;

private:
    std::vector<std::unique_ptr<SaveGameEntry>> ownedEntries;
};
