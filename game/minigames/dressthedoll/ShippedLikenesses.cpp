#include "game/minigames/dressthedoll/ShippedLikenesses.h"

#include <algorithm>

const std::vector<std::string>& ShippedLikenesses::files() {
    static const std::vector<std::string> shipped = {
        "content/config/minigames/dolldressing/1_4.xml",
    };
    return shipped;
}

bool ShippedLikenesses::isShipped(const std::string& path) {
    const std::vector<std::string>& shipped = files();
    return std::find(shipped.begin(), shipped.end(), path) != shipped.end();
}
