/*
 * Finds, once, the game's referenced files whose path starts with the likeness folder, and answers
 * whether a path is among them by exact match.
 */
#include "game/minigames/dressthedoll/ShippedLikenesses.h"

#include <algorithm>

#include "game/catalogue/manifest/ContentReferences.h"

namespace {
const char* const kFolder = "content/config/minigames/dolldressing/";
}  // namespace

const std::vector<std::string>& ShippedLikenesses::files() {
    // Built on the first call and kept; every later call returns the same list.
    static const std::vector<std::string> shipped = [] {
        std::vector<std::string> found;
        const std::string folder = kFolder;
        for (const char* file : referencedFiles())
            if (std::string(file).compare(0, folder.size(), folder) == 0) found.push_back(file);
        return found;
    }();
    return shipped;
}

bool ShippedLikenesses::isShipped(const std::string& path) {
    const std::vector<std::string>& shipped = files();
    return std::find(shipped.begin(), shipped.end(), path) != shipped.end();
}
