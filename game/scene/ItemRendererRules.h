#pragma once

#include <string>
#include <vector>

#include "game/scene/ItemRendererFactoryInput.h"

struct ItemRendererRule {
    int rendererId = 0;
    ItemRendererFactoryInput match;
};

// The renderer rules of a scene in file order. A "Rule" without "renderer" is
// skipped; absent match fields are -1. An unreadable file or one without an
// "ItemRendererRules" root gives none.
std::vector<ItemRendererRule> readItemRendererRules(const std::string& path);
