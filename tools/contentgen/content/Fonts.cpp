/*
 * Creates the fonts folder and builds every font in the catalogue into it, in catalogue order,
 * stopping at the first font that fails.
 */
#include "tools/contentgen/content/ContentParts.h"
#include "tools/contentgen/core/Files.h"
#include "tools/contentgen/fonts/FontBuilder.h"

bool writeFonts(const std::string& contentRoot) {
    const std::string dir = contentRoot + "/fonts";
    if (!makeDirectories(dir)) return false;
    for (const FontDef& def : kFontCatalogue)
        if (!buildFont(def, dir)) return false;
    return true;
}
