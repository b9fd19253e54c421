#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SingletonContainer.h"
#include "game/scene/Factory.h"
#include "game/scene/ItemRenderer.h"
#include "game/scene/ItemRendererRules.h"

struct LiveItem;

// Chooses and builds the renderer of each live item: the first rule (in file
// order) that matches the item's group, type number and kind names the
// renderer kind; the scene screen registers a creator for each kind.
class ItemRendererFactory final : public SingletonContainer<ItemRendererFactory>,
                                  public Factory<ItemRenderer, LiveItem> {
public:
    ItemRendererFactory() = default;
    ItemRendererFactory(const ItemRendererFactory&) = delete;
    ItemRendererFactory& operator=(const ItemRendererFactory&) = delete;

    // Replaces the rules with the file's (none when it cannot be read).
    void loadRules(const std::string& path) { rules = readItemRendererRules(path); }
    void setRules(std::vector<ItemRendererRule> newRules) { rules = std::move(newRules); }
    const std::vector<ItemRendererRule>& getRules() const { return rules; }

    // The renderer id of the first matching rule; false when none matches.
    bool rendererIdFor(const ItemRendererFactoryInput& item, int& rendererId) const;
    // Null when no rule matches, the rule's kind has no creator, or no entry.
    std::unique_ptr<ItemRenderer> create(LiveItem* entry, const ItemRendererFactoryInput& item) const;

private:
    std::vector<ItemRendererRule> rules;
};
