#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/scene/SceneMechanics.h"

class ItemRegistry;
struct ItemDefinition;

// What a hidden-object scene keeps of a visit in its story step, so that it
// comes back as it was after the player left it, quit the game or switched
// profiles: the phase to resume and, for each item of the scene file in order,
// whether it was chosen to be found or has been collected.
//
// Bytes: a format byte (1), the scene number and the phase (32-bit each,
// little-endian), the item count (16-bit), then one mark per item.
class SceneProgress final {
public:
    enum Mark : uint8_t { AsRead = 0, Chosen = 1, Collected = 2 };
    static constexpr uint8_t kFormat = 1;
    static constexpr size_t kHeaderSize = 11;

    // The scene as the registry holds it, at `phase`. Items in `collecting`
    // have been clicked and are fading out: they count as collected.
    static std::vector<uint8_t> capture(int sceneId, int phase, const ItemRegistry& registry,
                                        const std::vector<const ItemDefinition*>& collecting);

    // The phase kept in `bytes`, or -1 when they are not a whole state of scene
    // `sceneId` with `phaseCount` phases.
    static int phaseOf(const std::vector<uint8_t>& bytes, int sceneId, size_t phaseCount);

    // Gives a scene just read into the registry what `bytes` kept and returns
    // the phase to resume, 0 to `phases.size()` (the scene was over). Bytes that
    // do not fit the scene as read now (damaged, another scene's, an item file
    // changed since, a goal that could never be found) change nothing and give
    // -1: the scene starts afresh. `findable` tells whether a chosen item can
    // still be found.
    static int restore(int sceneId, const std::vector<uint8_t>& bytes, const std::vector<ScenePhase>& phases,
                       ItemRegistry& registry, const std::function<bool(const ItemDefinition&)>& findable);
};
