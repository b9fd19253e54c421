/*
 * Saves and restores the state of a hidden-object scene as a byte record. capture walks the
 * registry's scene items in order and writes one mark for each after an 11-byte header. phaseOf
 * checks the header and the length. restore checks every mark against the current groups and phase
 * rules before it changes anything. The header holds the format at byte 0, the scene id at 1, the
 * phase at 5 and the 16-bit item count at 9 and 10.
 */
#include "game/scene/SceneProgress.h"

#include <algorithm>

#include "game/scene/ItemDefinition.h"
#include "game/scene/ItemRegistry.h"

namespace {

// The count is stored in two bytes, so capture gives an empty record for a scene with more than
// 65535 items.
constexpr size_t kMaxItems = 0xFFFF;

// Writes four bytes, low byte first: 258 gives 2, 1, 0, 0.
void putInt32(std::vector<uint8_t>& out, int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(uint32_t(value) >> shift));
}

int32_t int32At(const std::vector<uint8_t>& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= uint32_t(bytes[at + size_t(i)]) << (8 * i);
    return int32_t(value);
}

// Reads bytes 9 and 10 as a 16-bit count, low byte first; the caller must first check that the
// record is at least kHeaderSize long.
size_t itemCountOf(const std::vector<uint8_t>& bytes) { return size_t(bytes[9]) | size_t(bytes[10]) << 8; }

bool isChoosable(int group) { return group == ItemRegistry::Candidates || group == ItemRegistry::ToFind; }

bool isCollectable(int group) { return isChoosable(group) || group == ItemRegistry::HintItems; }

// Whether a goal of the collect phase covers the item's type.
bool isGoalOf(const ScenePhase& phase, const ItemDefinition& item) {
    if (phase.kind != ScenePhase::Collect) return false;
    for (const CollectRule& rule : phase.collect.rules) {
        const std::vector<int> types = rule.typeNumbers();
        if (std::find(types.begin(), types.end(), item.typeId) != types.end()) return true;
    }
    return false;
}

}  // namespace

std::vector<uint8_t> SceneProgress::capture(int sceneId, int phase, const ItemRegistry& registry,
                                            const std::vector<const ItemDefinition*>& collecting) {
    const std::vector<ItemDefinition*> items = registry.sceneItems(sceneId);
    if (items.size() > kMaxItems) return {};
    std::vector<uint8_t> bytes;
    bytes.reserve(kHeaderSize + items.size());
    bytes.push_back(kFormat);
    putInt32(bytes, sceneId);
    // A negative phase is stored as 0, since phaseOf refuses any negative phase.
    putInt32(bytes, std::max(phase, 0));
    // Low byte first: 300 items give 44, then 1.
    bytes.push_back(uint8_t(items.size()));
    bytes.push_back(uint8_t(items.size() >> 8));
    for (const ItemDefinition* item : items) {
        const int group = registry.groupOf(item);
        const bool clicked = std::find(collecting.begin(), collecting.end(), item) != collecting.end();
        // Collected takes precedence over ToFind, so a goal that was clicked and is still fading
        // is kept as collected.
        if (group == ItemRegistry::Collected || clicked)
            bytes.push_back(Collected);
        else if (group == ItemRegistry::ToFind)
            bytes.push_back(Chosen);
        else
            bytes.push_back(AsRead);
    }
    return bytes;
}

int SceneProgress::phaseOf(const std::vector<uint8_t>& bytes, int sceneId, size_t phaseCount) {
    if (bytes.size() < kHeaderSize || bytes[0] != kFormat) return -1;
    if (int32At(bytes, 1) != sceneId) return -1;
    // The length must match exactly: a record with 3 items needs 14 bytes, and one byte more or
    // less is refused.
    if (bytes.size() != kHeaderSize + itemCountOf(bytes)) return -1;
    const int32_t phase = int32At(bytes, 5);
    // The phase may equal phaseCount, which means the scene was over: with 4 phases, 0 to 4 pass
    // and 5 fails.
    if (phase < 0 || size_t(phase) > phaseCount) return -1;
    return phase;
}

int SceneProgress::restore(int sceneId, const std::vector<uint8_t>& bytes, const std::vector<ScenePhase>& phases,
                           ItemRegistry& registry, const std::function<bool(const ItemDefinition&)>& findable) {
    const int phase = phaseOf(bytes, sceneId, phases.size());
    if (phase < 0) return -1;
    const std::vector<ItemDefinition*> items = registry.sceneItems(sceneId);
    // A count that differs from the items read now would put marks on the wrong items.
    if (itemCountOf(bytes) != items.size()) return -1;
    // At phase == phases.size() there is no current phase, so any Chosen mark on an item not
    // already in ToFind fails below.
    const ScenePhase* current = size_t(phase) < phases.size() ? &phases[size_t(phase)] : nullptr;

    // Everything is checked before anything changes: half a state is worse than none.
    for (size_t i = 0; i < items.size(); ++i) {
        const ItemDefinition& item = *items[i];
        const int group = registry.groupOf(&item);
        switch (bytes[kHeaderSize + i]) {
        case AsRead: break;
        case Chosen:
            // Chosen by the group rules themselves: it is a goal either way.
            if (group == ItemRegistry::ToFind) break;
            // Otherwise the item must be in a choosable group, be a goal of the current collect
            // phase by type number, and still pass the findable callback.
            if (!isChoosable(group) || !current || !isGoalOf(*current, item) || !findable(item)) return -1;
            break;
        case Collected:
            if (!isCollectable(group)) return -1;
            break;
        default: return -1;
        }
    }
    for (size_t i = 0; i < items.size(); ++i) {
        // Runs only after the whole record has passed; items marked AsRead keep the group the
        // registry gave them.
        if (bytes[kHeaderSize + i] == Chosen) registry.moveToGroup(items[i], ItemRegistry::ToFind);
        if (bytes[kHeaderSize + i] == Collected) registry.collect(items[i]);
    }
    return phase;
}
