#pragma once

#include <string>

#include "engine/save/SaveGame.h"
#include "engine/save/SaveGameEntry.h"

// The store file is little-endian; entries copy their values byte for byte.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the store layout assumes a little-endian machine");

// A single setting of fixed size: int for volumes, char for switches.
template <typename T>
class GenericEntry final : public SaveGameEntry {
public:
    explicit GenericEntry(T initial) : value(initial), defaultValue(initial) {}

    // Missing bytes at the end of the store keep the value it had.
    bool load(SaveGame& store) override {
        store.read(&value, sizeof(T));
        return true;
    }
    bool save(SaveGame& store) override {
        store.write(&value, sizeof(T));
        return true;
    }
    void restoreDefault() override { value = defaultValue; }

    T value;
    T defaultValue;
};

// The entry `name` of `store` when it is a GenericEntry<T>, else null.
template <typename T>
GenericEntry<T>* findEntry(const SaveGame& store, const std::string& name) {
    return dynamic_cast<GenericEntry<T>*>(store.getEntry(name));
}
