#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SingletonContainer.h"
#include "engine/save/PlayerProfile.h"
#include "engine/save/SaveGameEntry.h"

class GameProgress;

// The list of player profiles and the active one; the store entry
// "PLAYER_PROFILES". The active profile carries the game's progress: it is
// captured into the profile when saved or left, and given back when chosen.
class PlayerProfiles final : public SingletonContainer<PlayerProfiles>, public SaveGameEntry {
public:
    PlayerProfiles() = default;
    ~PlayerProfiles() override = default;
    PlayerProfiles(const PlayerProfiles&) = delete;
    PlayerProfiles& operator=(const PlayerProfiles&) = delete;

    // Not owned; null until the game flow exists (nothing is captured or given back).
    void setGameProgress(GameProgress* progress) { gameProgress = progress; }

    // Keeps every profile that can be read. A record whose bytes cannot all be
    // taken, a name that breaks the name rules or repeats another, and a count
    // that does not fit are mended and reported to the store as damage. False
    // when a record's size loses the place of what follows (no profile is then
    // active).
    bool load(SaveGame& store) override;
    bool save(SaveGame& store) override;
    void restoreDefault() override { clear(); }

    // Null when no profile is active.
    PlayerProfile* activeProfile() const;
    int getActiveIndex() const { return activeIndex; }
    // The first profile becomes active without restoring any game state.
    PlayerProfile* addProfile(const std::string& name);
    // Takes the profile out of the list and hands it to the caller; null (and no
    // change) for an index outside the list.
    std::unique_ptr<PlayerProfile> removeProfile(int index);
    // Captures the game state into the active profile, then makes `index` active
    // and gives its state back. Ignored for an index outside the list.
    void selectProfile(int index);
    int count() const { return int(profiles.size()); }
    PlayerProfile* getProfile(int index) const;
    // No profiles, none active.
    void clear();

private:
    bool isValidIndex(int index) const { return index >= 0 && index < count(); }
    void captureInto(PlayerProfile& profile);
    // Names read from the store follow the rules of typed names and are
    // unique; true when one had to change.
    bool giveReadableNames();
    void restoreFrom(const PlayerProfile& profile);

    int activeIndex = -1;
    std::vector<std::unique_ptr<PlayerProfile>> profiles;
    GameProgress* gameProgress = nullptr;
};
