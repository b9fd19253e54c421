#pragma once

#include <string>

// One findable or decorative object of a scene, as its item file describes it.
// The scene moves and regroups it while it is played; the item registry keeps
// it across visits.
struct ItemDefinition {
    std::string name;
    std::string image;        // relative to the scene folder
    std::string sceneFolder;  // copied from the scene index
    int layer = 0;
    int majorGroupId = 0;
    int minorGroupId = 0;
    float x = 0.0f;
    float y = 0.0f;
    float angle = 0.0f;
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int type = 0;
    std::string infoTip;
    int typeId = 0;
};
