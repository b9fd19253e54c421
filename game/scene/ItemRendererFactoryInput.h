#pragma once

#include "game/scene/InputData.h"

// The three values a renderer rule matches an item on. -1 in either of two
// compared fields matches anything.
class ItemRendererFactoryInput final : public InputData {
public:
    enum { Any = -1 };

    ItemRendererFactoryInput() = default;
    ItemRendererFactoryInput(int groupId, int typeId, int kind) : groupId(groupId), typeId(typeId), kind(kind) {}

    bool matches(const ItemRendererFactoryInput& other) const {
        return fieldMatches(groupId, other.groupId) && fieldMatches(typeId, other.typeId) &&
               fieldMatches(kind, other.kind);
    }

    int groupId = Any;
    int typeId = Any;
    int kind = Any;

private:
    static bool fieldMatches(int a, int b) { return a == b || a == Any || b == Any; }
};
