#pragma once

#include <string>

#include "game/minigames/dressthedoll/DollDescription.h"

class TiXmlElement;

// Reads a likeness description file ("DressTheDolls"): its background, the
// categories with their items, the defaults the figure starts in, and the
// winning conditions. Elements lacking what they need are skipped; a file that
// cannot be read, leaves nothing to dress, or asks for what it does not hold
// (an unknown item, two items for one category) is refused as a whole, so a
// puzzle that loads can always be won.
class DollDescriptionReader final {
public:
    // A tray shows this many items and the tab row this many categories.
    static constexpr int kMaxCategories = 5;
    static constexpr int kMaxItems = 6;

    // False with the reason in `why` (and `out` emptied) when refused.
    static bool read(const std::string& path, DollDescription& out, std::string& why);
    // The same from a parsed root element.
    static bool read(const TiXmlElement* root, DollDescription& out, std::string& why);
    // Pictures are named inside the content tree: "content/...", no way out of it.
    static bool isContentPath(const std::string& path);
};
