#include "engine/save/PlayerProfiles.h"

#include <cstdint>

#include "engine/save/GameProgress.h"
#include "engine/save/ProfileName.h"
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
    // A count that cannot fit in what the store holds was damaged: the records
    // that are there are still read, up to the first that cannot be one.
    const bool countFits = total >= 0 && size_t(total) <= store.remaining() / kSmallestStoredProfile;
    if (!countFits) store.reportDamage();

    std::vector<uint8_t> record;
    bool inStep = true;
    for (int32_t i = 0; !countFits || i < total; ++i) {
        if (!countFits && store.remaining() < kSmallestStoredProfile) {
            inStep = false;
            break;
        }
        int32_t size = 0;
        store.read(&size, sizeof size);
        if (size < int32_t(PlayerProfile::minimumRecordSize) || size_t(size) > store.remaining()) {
            // Cut short, or a size that lost the records' places: what follows cannot be found.
            store.reportDamage();
            inStep = false;
            break;
        }
        record.resize(size_t(size));
        store.read(record.data(), record.size());
        bool whole = false;
        std::unique_ptr<PlayerProfile> profile = PlayerProfile::decode(record.data(), record.size(), &whole);
        if (!whole) store.reportDamage();
        if (profile) profiles.push_back(std::move(profile));
    }
    if (giveReadableNames()) store.reportDamage();
    if (!inStep) return false;

    int32_t active = -1;
    store.read(&active, sizeof active);
    // An index that names no profile would later be used to reach one.
    activeIndex = isValidIndex(active) ? active : -1;
    if (PlayerProfile* profile = activeProfile()) restoreFrom(*profile);
    return true;
}

bool PlayerProfiles::giveReadableNames() {
    bool changed = false;
    std::vector<std::string> taken;
    for (auto& profile : profiles) {
        std::string name = ProfileName::readable(profile->name);
        if (name.empty()) name = ProfileName::fallback;
        name = ProfileName::unique(name, taken);
        changed = changed || name != profile->name;
        profile->name = name;
        taken.push_back(name);
    }
    return changed;
}
