/*
 * Holds each scene's items as records in file order, each pairing an owned copy of the definition
 * with a group number. fill copies a scene's items in and takes their groups from the group rules.
 * The lookups hand out raw pointers into those copies. groupOf, moveToGroup and collect find their
 * record by comparing addresses. A pointer stays valid until clearGroups or clearAll removes its
 * record.
 */
#include "game/scene/ItemRegistry.h"

#include <algorithm>

#include "game/scene/ItemGroupRules.h"

bool ItemRegistry::hasItems(int sceneId) const {
    const auto found = scenes.find(sceneId);
    return found != scenes.end() && !found->second.empty();
}

void ItemRegistry::fill(int sceneId, const std::vector<ItemDefinition>& items, const ItemGroupRules& rules) {
    // operator[] creates the scene's list when it is absent. A second fill for the same scene
    // appends further copies instead of replacing the first ones.
    std::vector<Record>& records = scenes[sceneId];
    for (const ItemDefinition& item : items) {
        Record record;
        // Each definition gets its own heap copy, so its address survives the vector growing or
        // moving its records.
        record.item = std::make_unique<ItemDefinition>(item);
        // With a kind-0 rule mapping type number 7 to group 2, an item of type 0 and typeId 7
        // starts in ToFind. An item of type 5 starts in NoGroup.
        record.group = rules.groupFor(item.type, item.typeId);
        records.push_back(std::move(record));
    }
}

std::vector<ItemDefinition*> ItemRegistry::sceneItems(int sceneId) const {
    std::vector<ItemDefinition*> items;
    const auto found = scenes.find(sceneId);
    if (found == scenes.end()) return items;
    items.reserve(found->second.size());
    for (const Record& record : found->second) items.push_back(record.item.get());
    return items;
}

void ItemRegistry::collectGroup(int sceneId, int group, std::vector<ItemDefinition*>& out) const {
    const auto found = scenes.find(sceneId);
    if (found == scenes.end()) return;
    for (const Record& record : found->second)
        if (record.group == group) out.push_back(record.item.get());
}

std::vector<ItemDefinition*> ItemRegistry::itemsInGroup(int sceneId, int group) const {
    std::vector<ItemDefinition*> items;
    collectGroup(sceneId, group, items);
    return items;
}

bool ItemRegistry::hasItemInGroup(int sceneId, int group) const {
    const auto found = scenes.find(sceneId);
    if (found == scenes.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [group](const Record& record) { return record.group == group; });
}

const ItemRegistry::Record* ItemRegistry::find(const ItemDefinition* item) const {
    if (!item) return nullptr;
    // This is a linear search over every record of every scene. An equal definition at another
    // address is not found.
    for (const auto& scene : scenes)
        for (const Record& record : scene.second)
            if (record.item.get() == item) return &record;
    return nullptr;
}

ItemRegistry::Record* ItemRegistry::find(const ItemDefinition* item) {
    // The non-const overload reuses the const search; the const_cast is sound because this object
    // is itself non-const.
    return const_cast<Record*>(static_cast<const ItemRegistry*>(this)->find(item));
}

int ItemRegistry::groupOf(const ItemDefinition* item) const {
    const Record* record = find(item);
    return record ? record->group : int(NoGroup);
}

void ItemRegistry::moveToGroup(const ItemDefinition* item, int group) {
    if (Record* record = find(item)) record->group = group;
}

void ItemRegistry::collect(const ItemDefinition* item) {
    Record* record = find(item);
    if (!record) return;
    // The item is moved to (1024, 768), just past the bottom-right corner of the playing area.
    record->item->x = collectedX;
    record->item->y = collectedY;
    record->group = Collected;
}

void ItemRegistry::clearGroups(const std::vector<int>& groups) {
    for (auto& scene : scenes) {
        std::vector<Record>& records = scene.second;
        // Erase-remove keeps the surviving records in their file order.
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [&groups](const Record& record) {
                                         return std::find(groups.begin(), groups.end(), record.group) !=
                                                groups.end();
                                     }),
                      records.end());
    }
}
