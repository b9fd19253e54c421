#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/SingletonContainer.h"
#include "game/scene/ItemDefinition.h"

class ItemGroupRules;

// The items of every scene entered so far, each in one group, kept while the
// same detective plays on so that a scene entered again shows what is left of
// it: collected items stay collected. A new story or another detective empties
// it; the scenes' kept progress (see SceneProgress) outlives it. Item
// definitions keep their address while held.
class ItemRegistry final : public SingletonContainer<ItemRegistry> {
public:
    enum Group { NoGroup = -1, Candidates = 1, ToFind = 2, Collected = 3, HintItems = 4 };

    ItemRegistry() = default;
    ItemRegistry(const ItemRegistry&) = delete;
    ItemRegistry& operator=(const ItemRegistry&) = delete;

    // Where collected items go: the corner just outside the 1024 x 768 playing area.
    static constexpr float collectedX = 1024.0f;
    static constexpr float collectedY = 768.0f;

    bool hasItems(int sceneId) const;
    // Adds the scene's items in order. An item of kind 0 or 1 whose type number
    // the rules of that kind name joins that group; any other joins NoGroup.
    void fill(int sceneId, const std::vector<ItemDefinition>& items, const ItemGroupRules& rules);

    // Every item the registry holds for the scene, in file order.
    std::vector<ItemDefinition*> sceneItems(int sceneId) const;
    // Appends the scene's items of `group`, in file order.
    void collectGroup(int sceneId, int group, std::vector<ItemDefinition*>& out) const;
    std::vector<ItemDefinition*> itemsInGroup(int sceneId, int group) const;
    bool hasItemInGroup(int sceneId, int group) const;
    // NoGroup for an item the registry does not hold.
    int groupOf(const ItemDefinition* item) const;
    // Does nothing for an item the registry does not hold.
    void moveToGroup(const ItemDefinition* item, int group);
    // Out of the playing area and into the collected group, for good. Does
    // nothing for an item the registry does not hold.
    void collect(const ItemDefinition* item);

    // Forgets the items of these groups in every scene (a finished scene's
    // items are never needed again).
    void clearGroups(const std::vector<int>& groups);
    // What a finished scene leaves behind is dropped: groups 1, 3, 2, 6 and 4.
    void clearFinishedSceneGroups() { clearGroups({Candidates, Collected, ToFind, 6, HintItems}); }
    // A new game: every scene is read again when next entered.
    void clearAll() { scenes.clear(); }

private:
    struct Record {
        std::unique_ptr<ItemDefinition> item;
        int group = NoGroup;
    };
    Record* find(const ItemDefinition* item);
    const Record* find(const ItemDefinition* item) const;

    std::map<int, std::vector<Record>> scenes;
};
