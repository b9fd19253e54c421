#include "game/scenescreen/SceneGoalList.h"

#include "game/scene/HOScene.h"
#include "game/scene/SceneMechanics.h"

Widget* createSceneGoalList(HOScene& scene, const CollectGroup& group) {
    (void)scene;
    (void)group;
    return nullptr;
}
