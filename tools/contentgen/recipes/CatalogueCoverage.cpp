/*
 * Compares the paths named by all resource catalogues with the paths the generator can make, and
 * reports what each side has that the other lacks. Both sides are gathered into std::set, which
 * removes duplicates and keeps the paths sorted, as std::set_difference requires.
 */
#include "tools/contentgen/recipes/CatalogueCoverage.h"

#include <algorithm>
#include <set>

#include "game/catalogue/manifest/CatalogueManifest.h"
#include "tools/contentgen/audio/MusicSynth.h"
#include "tools/contentgen/audio/SoundContent.h"
#include "tools/contentgen/fonts/FontCatalogue.h"
#include "tools/contentgen/recipes/PictureRecipe.h"

namespace {

// Collects every entry path from all kCatalogueCount catalogues; a path listed in several
// catalogues appears once.
std::set<std::string> catalogued() {
    std::set<std::string> paths;
    for (size_t i = 0; i < kCatalogueCount; ++i)
        for (const CatalogueEntry& entry : allCatalogues()[i]) paths.insert(entry.path);
    return paths;
}

std::vector<std::string> difference(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::vector<std::string> result;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(result));
    return result;
}

}  // namespace

std::vector<std::string> cataloguePathsWithRecipes() {
    std::set<std::string> paths;
    for (const std::string& path : pictureRecipes().paths()) paths.insert(path);
    for (const FontDef& def : kFontCatalogue) paths.insert(std::string("content/fonts/") + def.name + ".fnt");
    for (const synth::MusicPiece& piece : synth::musicPieces())
        paths.insert(std::string("content/music/") + piece.file);
    for (const std::string& path : directSoundPaths()) paths.insert(path);
    return {paths.begin(), paths.end()};
}

std::vector<std::string> catalogueWithoutRecipe() {
    const std::vector<std::string> made = cataloguePathsWithRecipes();
    return difference(catalogued(), {made.begin(), made.end()});
}

std::vector<std::string> recipesWithoutCatalogue() {
    const std::vector<std::string> made = cataloguePathsWithRecipes();
    return difference({made.begin(), made.end()}, catalogued());
}
