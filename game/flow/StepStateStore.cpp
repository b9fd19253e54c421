/*
 * Keeps per-step byte blobs in a map ordered by step index. encode writes each blob behind its
 * 4-byte index, and restore reads one such record back into the map.
 */
#include "game/flow/StepStateStore.h"

namespace {

constexpr size_t kIndexBytes = 4;

}  // namespace

void StepStateStore::set(int step, std::vector<uint8_t> state) {
    if (step < 0) return;
    if (state.empty())
        states.erase(step);
    else
        states[step] = std::move(state);
}

const std::vector<uint8_t>* StepStateStore::get(int step) const {
    const auto found = states.find(step);
    return found == states.end() ? nullptr : &found->second;
}

std::vector<std::vector<uint8_t>> StepStateStore::encode() const {
    std::vector<std::vector<uint8_t>> records;
    records.reserve(states.size());
    for (const auto& [step, state] : states) {
        std::vector<uint8_t> record;
        record.reserve(kIndexBytes + state.size());
        // Lowest byte first, so step 258 is written as 02 01 00 00.
        for (int shift = 0; shift < 32; shift += 8) record.push_back(uint8_t(uint32_t(step) >> shift));
        record.insert(record.end(), state.begin(), state.end());
        records.push_back(std::move(record));
    }
    return records;
}

bool StepStateStore::restore(const uint8_t* data, size_t size) {
    // A size of exactly 4 names a step but carries no bytes, so it is refused.
    if (!data || size <= kIndexBytes) return false;
    const uint32_t index = uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 | uint32_t(data[3]) << 24;
    // Read as signed, so an index of 2^31 or more becomes negative and is refused below.
    const int step = int32_t(index);
    if (step < 0) return false;
    // This replaces any state already held for that step.
    states[step].assign(data + kIndexBytes, data + size);
    return true;
}
