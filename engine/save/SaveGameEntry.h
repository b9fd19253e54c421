#pragma once

class SaveGame;

// One named piece of the store that reads and writes its own bytes.
class SaveGameEntry {
public:
    virtual ~SaveGameEntry() = default;
    // False when the entry lost its place in the store: the entries after it
    // cannot be found and keep their defaults. What the entry could read before
    // that, it keeps. Missing data at the end of the store is not a failure.
    virtual bool load(SaveGame& store) = 0;
    virtual bool save(SaveGame& store) = 0;
    // Back to the value the entry had before any load.
    virtual void restoreDefault() = 0;
};
