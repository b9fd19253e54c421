/*
 * Resolves a path one component at a time, trying each component's exact name first and consulting
 * the containing folder's listing only when stat fails. Listings live in a function-local static
 * map keyed by folder string. Each listing is rebuilt when the folder's modification time differs
 * from the cached one. The whole map is dropped once it reaches kMaxCachedFolders entries. A "."
 * or ".." component, a non-folder before the last component, or a last component that is not a
 * regular file gives an empty result.
 */
#include "engine/render/CaselessFileFinder.h"

#include <dirent.h>
#include <sys/stat.h>

#include <map>
#include <vector>

namespace {

struct Listing {
    // The folder's st_mtim when names was last read; any difference in seconds or nanoseconds
    // forces a rescan.
    struct timespec modified {};
    // Lower-cased name to the name on disk; the first in byte order wins when
    // several differ only in case, so the choice never depends on the disk.
    std::map<std::string, std::string> names;
};

// Tests and tools may look into many folders; the game into a few dozen.
constexpr size_t kMaxCachedFolders = 512;

std::map<std::string, Listing>& cache() {
    static std::map<std::string, Listing> listings;
    return listings;
}

std::string lowered(const std::string& name) {
    std::string out = name;
    // Only ASCII A-Z are folded; bytes of multi-byte UTF-8 names pass unchanged, so accented
    // letters still differ by case.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

bool sameTime(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Null when the folder cannot be read.
const Listing* listingOf(const std::string& folder) {
    struct stat info;
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return nullptr;
    std::map<std::string, Listing>& listings = cache();
    auto it = listings.find(folder);
    if (it != listings.end() && sameTime(it->second.modified, info.st_mtim)) return &it->second;

    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return nullptr;
    if (it == listings.end()) {
        // The whole cache is dropped when full; a folder already present is refreshed in place and
        // never triggers this.
        if (listings.size() >= kMaxCachedFolders) listings.clear();
        it = listings.emplace(folder, Listing()).first;
    }
    Listing& listing = it->second;
    listing.modified = info.st_mtim;
    listing.names.clear();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        auto placed = listing.names.emplace(lowered(name), name);
        // Of names that lower to the same key, the byte-wise smallest stays: "Page.png" beats
        // "page.png" since 'P' (0x50) sorts before 'p' (0x70).
        if (!placed.second && name < placed.first->second) placed.first->second = name;
    }
    ::closedir(dir);
    return &listing;
}

}  // namespace

std::string CaselessFileFinder::find(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    // The <= takes the piece after the final slash; empty pieces are skipped, so "a//b/" splits
    // into "a" and "b".
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    if (parts.empty()) return std::string();

    // A leading slash keeps the result absolute; otherwise lookups start in "." and found stays
    // relative.
    std::string found = !path.empty() && path[0] == '/' ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part == "." || part == "..") return std::string();
        const std::string folder = found.empty() ? "." : found;
        std::string exact = found + part;
        struct stat info;
        if (::stat(exact.c_str(), &info) != 0) {
            const Listing* listing = listingOf(folder);
            if (!listing) return std::string();
            auto match = listing->names.find(lowered(part));
            if (match == listing->names.end()) return std::string();
            exact = found + match->second;
            // The listed name is checked again because an entry can vanish after the listing was
            // read, and stat supplies the type tested below.
            if (::stat(exact.c_str(), &info) != 0) return std::string();
        }
        const bool last = i + 1 == parts.size();
        if (last ? !S_ISREG(info.st_mode) : !S_ISDIR(info.st_mode)) return std::string();
        // Folders get a trailing slash so the next component can be appended directly.
        found = last ? exact : exact + "/";
    }
    return found;
}
