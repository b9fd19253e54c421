/*
 * Declares every entry a new store holds: four settings, each a GenericEntry built with its
 * starting value, and the shared player profiles, passed as a raw pointer rather than a
 * unique_ptr.
 */
#include "engine/save/StoreSettings.h"

#include <memory>

#include "engine/save/GenericEntry.h"
#include "engine/save/PlayerProfiles.h"

void declareStoreEntries(SaveGame& store, PlayerProfiles& profiles) {
    store.addEntry(StoreKey::soundVolume, std::make_unique<GenericEntry<int>>(100));
    store.addEntry(StoreKey::musicVolume, std::make_unique<GenericEntry<int>>(64));
    store.addEntry(StoreKey::fullScreen, std::make_unique<GenericEntry<char>>(1));
    store.addEntry(StoreKey::hardwareCursor, std::make_unique<GenericEntry<char>>(1));
    store.addEntry(StoreKey::playerProfiles, &profiles);
}
