#include "engine/save/PlayerProfile.h"

#include <algorithm>
#include <cstring>

namespace {

void put32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(value >> shift));
}

uint32_t get32(const uint8_t* at) {
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

}  // namespace

void PlayerProfile::resetProgress() {
    stepStates.clear();
    progressValue = 0;
    scenePhase = 0;
    tutorialFlags = 0;
    completedSteps = -1;
    journalPage = -1;
    journalEntry = -1;
    hintCount = 5;
}

std::vector<uint8_t> PlayerProfile::encode() const {
    const size_t stateCount = std::min(stepStates.size(), maximumStepStates);
    std::vector<uint8_t> out(name.begin(), name.end());
    out.push_back(0);
    out.push_back(0);
    out.push_back(gameStarted ? 1 : 0);
    out.push_back(uint8_t(journalEntry));
    out.push_back(uint8_t(journalPage));
    // Above 127 the signed byte would read back negative: an empty stock.
    out.push_back(uint8_t(std::clamp(hintCount, 0, maximumHintCount)));
    put32(out, uint32_t(progressValue));
    put32(out, uint32_t(scenePhase));
    put32(out, tutorialFlags);
    // The count and the states written must agree, or every later byte of the
    // record would be read as something else.
    out.push_back(uint8_t(stateCount));
    for (size_t i = 0; i < stateCount; ++i) {
        put32(out, uint32_t(stepStates[i].size()));
        out.insert(out.end(), stepStates[i].begin(), stepStates[i].end());
    }
    put32(out, uint32_t(completedSteps));
    return out;
}

std::unique_ptr<PlayerProfile> PlayerProfile::decode(const uint8_t* data, size_t size, bool* whole) {
    if (whole) *whole = false;
    if (!data || size < minimumRecordSize) return nullptr;
    // The name ends where two zero bytes start; the fixed fields must follow it.
    size_t nameLength = 0;
    while (nameLength + 1 < size && !(data[nameLength] == 0 && data[nameLength + 1] == 0)) ++nameLength;
    if (nameLength + minimumRecordSize > size) return nullptr;

    auto profile = std::make_unique<PlayerProfile>(std::string(reinterpret_cast<const char*>(data), nameLength));
    const uint8_t* at = data + nameLength + 2;
    profile->gameStarted = at[0] != 0;
    profile->journalEntry = int8_t(at[1]);
    profile->journalPage = int8_t(at[2]);
    profile->hintCount = int8_t(at[3]);
    profile->progressValue = int32_t(get32(at + 4));
    profile->scenePhase = int32_t(get32(at + 8));
    profile->tutorialFlags = get32(at + 12);
    const size_t stateCount = at[16];
    profile->completedSteps = int32_t(get32(data + size - 4));

    // Step states that do not fill the record exactly cannot be trusted; the
    // player keeps the name and the rest of the progress without them.
    const size_t statesEnd = size - 4;
    size_t offset = nameLength + 19;
    for (size_t i = 0; i < stateCount; ++i) {
        if (statesEnd - offset < 4) break;
        const size_t length = get32(data + offset);
        if (length > statesEnd - offset - 4) break;
        offset += 4;
        profile->stepStates.emplace_back(data + offset, data + offset + length);
        offset += length;
    }
    if (profile->stepStates.size() != stateCount || offset != statesEnd) {
        profile->stepStates.clear();
        return profile;
    }
    if (whole) *whole = true;
    return profile;
}
