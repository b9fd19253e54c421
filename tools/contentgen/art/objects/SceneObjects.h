#pragma once

#include <vector>

#include "tools/contentgen/art/ObjectLibrary.h"

// Objects drawn for the painted scenes only (the hint tokens players pick up),
// in the same hand and unit box as the library, kept apart from the library so
// the object samples and everything keyed to their order stay as they are.
const std::vector<DrawnObject>& sceneOnlyObjects();
