/*
 * Opens the settings store: the folder is made first and the entries are declared before loading,
 * so the load has places to fill.
 */
#include "engine/app/SettingsStore.h"

#include "engine/app/Config.h"
#include "engine/app/Platform.h"
#include "engine/save/FileSaveGame.h"
#include "engine/save/StoreSettings.h"

std::unique_ptr<FileSaveGame> openSettingsStore(const std::string& identity, PlayerProfiles& profiles) {
    const Config& config = Config::instance();
    Platform::makeDirectories(config.storeFolder());
    auto store = std::make_unique<FileSaveGame>(config.storePath(), identity);
    declareStoreEntries(*store, profiles);
    // A failed load leaves the declared defaults in place, and those are written at once.
    if (!store->load()) store->save();
    return store;
}
