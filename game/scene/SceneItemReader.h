#pragma once

#include <string>
#include <vector>

#include "game/scene/ItemDefinition.h"

class SceneIndex;

// The items of a scene, in drawing order. A number the index does not hold, an
// unreadable file or one without a "Scene" root gives none. An "Item" lacking
// any attribute but its name keeps only its name and folder; one without a name
// is skipped, since nothing could ever find or report it.
std::vector<ItemDefinition> readSceneItems(const SceneIndex& index, int sceneId);
// The same for an item file named directly, its images found in `sceneFolder`.
std::vector<ItemDefinition> readSceneItemFile(const std::string& path, const std::string& sceneFolder);
