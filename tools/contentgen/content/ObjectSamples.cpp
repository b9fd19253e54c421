/*
 * Renders every object from drawnObjects() onto its own square surface and writes it as a PNG
 * named by the object's id. Drawing is scaled so that coordinates 0 to 100 fill the square.
 */
#include "tools/contentgen/art/ObjectLibrary.h"
#include "tools/contentgen/content/ContentParts.h"
#include "tools/contentgen/core/CairoHandles.h"
#include "tools/contentgen/writers/PngWriter.h"

bool writeObjectSamples(const std::string& contentRoot) {
    for (const DrawnObject& object : drawnObjects()) {
        SurfacePtr surface = makeSurface(kObjectSampleSize, kObjectSampleSize);
        {
            ContextPtr cr = makeContext(surface.get());
            cairo_scale(cr.get(), kObjectSampleSize / 100.0, kObjectSampleSize / 100.0);
            object.draw(cr.get());
        }
        // The braces end the context before the surface is written. The first failed write stops
        // the loop and returns false.
        if (!writePng(surface.get(), contentRoot + "/images/objects/" + object.id + ".png")) return false;
    }
    return true;
}
