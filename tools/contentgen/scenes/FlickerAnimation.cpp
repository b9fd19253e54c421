/*
 * Writes a looping flicker for one glow sprite. The sprite is saved as a PNG beside an XML scene
 * whose single object steps through ten keyframes of alpha and vertical scale over kFlickerLoop
 * time units. The PNG is written first, and if that fails the function returns false before any
 * XML is built. Otherwise it returns whatever writeXml reports.
 */
#include "tools/contentgen/scenes/FlickerAnimation.h"

#include <tinyxml.h>

#include "tools/contentgen/writers/PngWriter.h"
#include "tools/contentgen/writers/XmlWriter.h"

namespace scenes {

namespace {

constexpr int kFlickerLoop = 2400;

}  // namespace

bool writeFlickerAnimation(const std::string& folder, const std::string& fileName, const std::string& name,
                           cairo_surface_t* sprite) {
    if (!writePng(sprite, folder + name + ".png")) return false;
    TiXmlDocument doc;
    startXmlDocument(doc);
    TiXmlElement scene("Scene");
    scene.SetAttribute("name", name);
    scene.SetAttribute("loop", 1);
    scene.SetAttribute("length", kFlickerLoop);
    TiXmlElement screen("Screen");
    screen.SetAttribute("Width", cairo_image_surface_get_width(sprite));
    screen.SetAttribute("Height", cairo_image_surface_get_height(sprite));
    scene.InsertEndChild(screen);
    TiXmlElement object("Object");
    object.SetAttribute("file", name + ".png");
    object.SetAttribute("type", 0);
    // Uneven steps so the loop never looks like a pulse.
    const int alphas[] = {200, 140, 230, 170, 110, 210, 160, 240, 130, 200};
    const int heights[] = {100, 92, 106, 96, 88, 104, 94, 110, 90, 100};
    // The step count comes from the alphas table, so heights needs at least as many entries. Both
    // tables end on their first values (200 and 100), so the loop closes without a jump.
    const int steps = int(sizeof alphas / sizeof alphas[0]);
    for (int i = 0; i < steps; ++i) {
        TiXmlElement key("KeyFrame");
        // Keys fall at i * 2400 / 9 with integer division; for example, i = 1 gives 266. The last
        // key is pinned to the loop length itself.
        key.SetAttribute("TimeStamp", i == steps - 1 ? kFlickerLoop : i * kFlickerLoop / (steps - 1));
        key.SetAttribute("TypeInterpolator", 0);
        key.SetAttribute("Type", 0);
        key.SetAttribute("x", 0);
        key.SetAttribute("y", 0);
        key.SetAttribute("z", 1);
        key.SetAttribute("ScaleX", 100);
        key.SetAttribute("ScaleY", heights[i]);
        key.SetAttribute("Angle", 0);
        key.SetAttribute("Red", 255);
        key.SetAttribute("Green", 255);
        key.SetAttribute("Blue", 255);
        key.SetAttribute("Alpha", alphas[i]);
        object.InsertEndChild(key);
    }
    scene.InsertEndChild(object);
    doc.InsertEndChild(scene);
    return writeXml(doc, folder + fileName);
}

}  // namespace scenes
