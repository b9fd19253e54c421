#pragma once

#include <string>

// Finds a plain file whose path differs from the one asked for only in letter
// case, for content made on a case-blind system (a font naming "Page_1.png" for
// "page_1.png"). Archives already match member names without case; this gives
// plain folders the same. Folder listings are cached and read again only when
// a folder's modification time changes; lookups happen when content loads,
// never per frame.
class CaselessFileFinder final {
public:
    // The existing plain file matching `path` component by component, ASCII
    // letters compared without case (an exact component wins over others), or
    // an empty string when there is none.
    static std::string find(const std::string& path);
};
