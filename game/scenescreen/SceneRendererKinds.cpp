#include "game/scenescreen/SceneRendererKinds.h"

#include "game/scene/ItemRendererFactory.h"

// Defines the function declared in its header.
void registerSceneRendererKinds() {}
