#include "tools/contentgen/scenes/SceneKit.h"
#include "tools/contentgen/scenes/ScenePieces.h"

namespace scenes {

namespace {

void paintShoreline(cairo_t* cr) { fillRect(cr, 0, 0, kSceneWidth, kSceneHeight, palette::kWood); }

}  // namespace

const ScenePlan& shorelineScene() {
    static const ScenePlan plan = {3, "03_Shoreline", rgbHex(0xffffff), paintShoreline, {}, {}, {}, {}, {}};
    return plan;
}

}  // namespace scenes
