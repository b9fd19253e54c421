#pragma once

#include <string>
#include <vector>

// Lists the files of a content folder the way the content streams find them:
// from the plain folder, or from the (possibly scrambled) zip archive standing in
// for it or for one of its parents, e.g. content/images/objects inside
// content/images.zip. Archives found inside a plain folder ("objects.zip")
// stand for the sub-folder of that name. Listing opens no member.
class ZZipDirectory final {
public:
    // Paths relative to `dir` ("a.png", "sub/b.png"), '/'-separated, sorted by
    // byte value, each once. Empty when the folder is neither there nor packed,
    // or its archive cannot be read.
    static std::vector<std::string> list(const std::string& dir);
};
