/*
 * Collects every texture path named in the resource catalogues, checks that each one has a picture
 * recipe, then draws them on two threads and writes each as a JPEG under the content root. The
 * std::set removes duplicate paths and sorts them, so the work list is the same on every run. If
 * any recipe is missing, every gap is reported and nothing is drawn. The two workers share an
 * atomic index and a failure flag; once a write fails, neither starts another picture.
 */
#include <atomic>
#include <cstdio>
#include <set>
#include <thread>
#include <vector>

#include "game/catalogue/manifest/CatalogueManifest.h"
#include "tools/contentgen/content/ContentParts.h"
#include "tools/contentgen/core/CairoHandles.h"
#include "tools/contentgen/recipes/PictureRecipe.h"
#include "tools/contentgen/writers/JpegWriter.h"

namespace {

// "content/images/x.jpg" under a content root that is the content/ folder itself.
std::string outputPath(const std::string& contentRoot, const std::string& cataloguePath) {
    // A catalogue path starting with "content/" loses that prefix; any other path is appended
    // whole. Example: root "/out/content" and "content/images/x.jpg" give
    // "/out/content/images/x.jpg".
    const std::string prefix = "content/";
    return contentRoot + "/" + cataloguePath.substr(cataloguePath.compare(0, prefix.size(), prefix) == 0 ? prefix.size() : 0);
}

bool writePicture(const std::string& contentRoot, const std::string& path, const PictureRecipe& recipe) {
    SurfacePtr surface = makeSurface(recipe.width, recipe.height);
    {
        // The context lives only for the draw, so it is released before the surface is flushed and
        // encoded.
        ContextPtr cr = makeContext(surface.get());
        recipe.draw(cr.get(), recipe.width, recipe.height);
    }
    cairo_surface_flush(surface.get());
    return writeJpegWithAlpha(surface.get(), outputPath(contentRoot, path));
}

}  // namespace

bool writeCataloguePictures(const std::string& contentRoot) {
    std::set<std::string> unique;
    for (size_t i = 0; i < kCatalogueCount; ++i)
        for (const CatalogueEntry& entry : allCatalogues()[i])
            if (entry.kind == ResourceKind::Texture) unique.insert(entry.path);
    // A vector gives the workers indexed access to the sorted, de-duplicated paths.
    const std::vector<std::string> paths(unique.begin(), unique.end());

    const RecipeRegistry& recipes = pictureRecipes();
    bool complete = true;
    for (const std::string& path : paths) {
        // Every path is checked before any drawing starts, so all missing recipes are reported in
        // one run.
        if (!recipes.find(path)) {
            std::printf("contentgen: no recipe for %s\n", path.c_str());
            complete = false;
        }
    }
    if (!complete) return false;

    // Every picture is independent: two workers take the next one in turn. The
    // bytes do not depend on which worker drew a picture.
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        // Each next++ hands out a distinct index, so no picture is drawn twice. A worker stops
        // when the index passes the end or the other worker has set failed. A picture that is
        // already being drawn still finishes.
        for (size_t i = next++; i < paths.size() && !failed; i = next++) {
            if (!writePicture(contentRoot, paths[i], *recipes.find(paths[i]))) {
                std::printf("contentgen: writing %s failed\n", paths[i].c_str());
                failed = true;
            }
        }
    };
    // The calling thread is the second worker. It joins the helper before reading failed, so the
    // result covers both workers.
    std::thread helper(work);
    work();
    helper.join();
    return !failed;
}
