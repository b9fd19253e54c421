#include "tools/contentgen/scenes/SceneKit.h"
#include "tools/contentgen/scenes/ScenePieces.h"

namespace scenes {

namespace {

void paintPub(cairo_t* cr) { fillRect(cr, 0, 0, kSceneWidth, kSceneHeight, palette::kWood); }

}  // namespace

const ScenePlan& pubScene() {
    static const ScenePlan plan = {2, "02_Pub", rgbHex(0xffffff), paintPub, {}, {}, {}, {}, {}};
    return plan;
}

}  // namespace scenes
