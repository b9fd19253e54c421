/*
 * Maps each name to its entry, while entries handed over with ownership are also held in
 * ownedEntries.
 */
#include "engine/save/SaveGame.h"

void SaveGame::addEntry(const std::string& name, SaveGameEntry* entry) {
    if (entry) entries[name] = entry;
}

SaveGameEntry* SaveGame::addEntry(const std::string& name, std::unique_ptr<SaveGameEntry> entry) {
    SaveGameEntry* raw = entry.get();
    if (!raw) return nullptr;
    ownedEntries.push_back(std::move(entry));
    // A repeated name replaces the mapped pointer, and a replaced owned entry stays alive in
    // ownedEntries.
    entries[name] = raw;
    return raw;
}

SaveGameEntry* SaveGame::getEntry(const std::string& name) const {
    auto found = entries.find(name);
    return found == entries.end() ? nullptr : found->second;
}
