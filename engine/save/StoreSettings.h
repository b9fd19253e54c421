#pragma once

class PlayerProfiles;
class SaveGame;

// Names of the entries every store holds.
namespace StoreKey {
constexpr const char* soundVolume = "SOUND_VOLUME";
constexpr const char* musicVolume = "MUSIC_VOLUME";
constexpr const char* fullScreen = "FULL_SCREEN";
constexpr const char* hardwareCursor = "HARDWARE_CURSOR";
constexpr const char* playerProfiles = "PLAYER_PROFILES";
}  // namespace StoreKey

// Declares the settings with their defaults (sound 100, music 64, full screen
// and hardware cursor on) and the profiles, which the store does not own.
void declareStoreEntries(SaveGame& store, PlayerProfiles& profiles);
