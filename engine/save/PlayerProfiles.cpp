#include "engine/save/PlayerProfiles.h"

#include <cstdint>

#include "engine/save/GameProgress.h"
#include "engine/save/SaveGame.h"

namespace {

// A profile in the store takes its size field and at least the shortest record.
constexpr size_t kSmallestStoredProfile = 4 + PlayerProfile::minimumRecordSize;

// The step states worth keeping: the game flow reports empty or one-byte
// states for steps that have nothing to resume.
constexpr size_t kSmallestKeptState = 2;

}  // namespace

PlayerProfile* PlayerProfiles::activeProfile() const { return getProfile(activeIndex); }

PlayerProfile* PlayerProfiles::getProfile(int index) const {
    return isValidIndex(index) ? profiles[size_t(index)].get() : nullptr;
}

PlayerProfile* PlayerProfiles::addProfile(const std::string& name) {
    profiles.push_back(std::make_unique<PlayerProfile>(name));
    if (activeIndex == -1) activeIndex = 0;
    return profiles.back().get();
}

std::unique_ptr<PlayerProfile> PlayerProfiles::removeProfile(int index) {
    if (!isValidIndex(index)) return nullptr;
    std::unique_ptr<PlayerProfile> removed = std::move(profiles[size_t(index)]);
    profiles.erase(profiles.begin() + index);
    if (index == activeIndex)
        activeIndex = -1;
    else if (index < activeIndex)
        --activeIndex;
    return removed;
}

void PlayerProfiles::selectProfile(int index) {
    if (!isValidIndex(index)) return;
    if (PlayerProfile* previous = activeProfile()) captureInto(*previous);
    activeIndex = index;
    restoreFrom(*profiles[size_t(index)]);
}

void PlayerProfiles::clear() {
    profiles.clear();
    activeIndex = -1;
}

void PlayerProfiles::captureInto(PlayerProfile& profile) {
    if (!gameProgress) return;
    profile.stepStates.clear();
    for (auto& state : gameProgress->captureStepStates())
        if (state.size() >= kSmallestKeptState) profile.stepStates.push_back(std::move(state));
    profile.progressValue = gameProgress->getProgressValue();
}

void PlayerProfiles::restoreFrom(const PlayerProfile& profile) {
    if (!gameProgress) return;
    gameProgress->resetStepStates();
    for (const auto& state : profile.stepStates)
        if (!state.empty()) gameProgress->restoreStepState(state.data(), state.size());
    gameProgress->setProgressValue(profile.progressValue);
}

bool PlayerProfiles::save(SaveGame& store) {
    if (PlayerProfile* active = activeProfile()) captureInto(*active);
    const int32_t total = int32_t(profiles.size());
    store.write(&total, sizeof total);
    for (const auto& profile : profiles) {
        const std::vector<uint8_t> record = profile->encode();
        const int32_t size = int32_t(record.size());
        store.write(&size, sizeof size);
        store.write(record.data(), record.size());
    }
    const int32_t active = activeIndex;
    store.write(&active, sizeof active);
    return true;
}

bool PlayerProfiles::load(SaveGame& store) {
    clear();
    int32_t total = 0;
    store.read(&total, sizeof total);
    if (total < 0 || size_t(total) > store.remaining() / kSmallestStoredProfile) return false;

    std::vector<uint8_t> record;
    for (int32_t i = 0; i < total; ++i) {
        int32_t size = 0;
        store.read(&size, sizeof size);
        if (size < int32_t(PlayerProfile::minimumRecordSize) || size_t(size) > store.remaining()) {
            clear();
            return false;
        }
        record.resize(size_t(size));
        store.read(record.data(), record.size());
        std::unique_ptr<PlayerProfile> profile = PlayerProfile::decode(record.data(), record.size());
        if (!profile) {
            clear();
            return false;
        }
        profiles.push_back(std::move(profile));
    }

    int32_t active = -1;
    store.read(&active, sizeof active);
    // An index that names no profile would later be used to reach one.
    activeIndex = isValidIndex(active) ? active : -1;
    if (PlayerProfile* profile = activeProfile()) restoreFrom(*profile);
    return true;
}
