#pragma once

class SaveGame;

// One named piece of the store that reads and writes its own bytes.
class SaveGameEntry {
public:
    virtual ~SaveGameEntry() = default;
    // False when what the store holds cannot be this entry (the whole load is
    // then refused). Missing data at the end of the store is not a failure.
    virtual bool load(SaveGame& store) = 0;
    virtual bool save(SaveGame& store) = 0;
    // Back to the value the entry had before any load: used when a load is refused.
    virtual void restoreDefault() = 0;
};
