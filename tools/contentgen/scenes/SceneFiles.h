#pragma once

#include <string>
#include <vector>

#include "tools/contentgen/scenes/SceneKit.h"

// Turns a scene plan into the files the game reads: the backdrop, one tight
// PNG per object, hint token and foreground piece, the item file, and the
// three rule files of the scene's story step.
namespace scenes {

// An item of the item file as laid out, before anything is written.
struct LaidItem {
    std::string name;
    std::string image;  // relative to the scene's image folder
    int layer = 0;
    int x = 0, y = 0;
    int rgb[3] = {255, 255, 255};
    int typeId = 0;
    std::string infoTip;
    CroppedImage picture;  // null for the backdrop and animations
};

// The goal type numbers of a plan: goal words in order of first appearance, from 1.
int goalTypeId(const ScenePlan& plan, const char* goal);
// Every item of the plan in drawing order, objects and pieces rendered.
std::vector<LaidItem> layOut(const ScenePlan& plan);
// For each object or hint token (by index into `items`), the opaque pixels
// no item drawn after it covers. Opaque means alpha of at least 128.
int uncoveredOpaquePixels(const std::vector<LaidItem>& items, size_t index);

// Game paths of the scene's folders.
std::string sceneImageFolder(const ScenePlan& plan);   // content/images/scenes/NN_Name/
std::string sceneConfigFolder(const ScenePlan& plan);  // content/config/scene/NN_Name/

}  // namespace scenes
