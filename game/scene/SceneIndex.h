#pragma once

#include <map>
#include <string>

// Where one scene's items live: its folder (ending with "/") and item file.
struct SceneIndexEntry {
    int id = 0;
    std::string path;
    std::string fileName;
};

// The scene numbers the story names, mapped to their folders and item files.
class SceneIndex final {
public:
    static constexpr const char* defaultPath = "content/config/scene/sceneIndex.xml";

    // The index the game reads once at start-up.
    static SceneIndex& shared();

    // Adds the entries of an index file. An "Index" lacking one of its three
    // attributes is skipped and the first entry of a number wins, also over
    // entries already held. False when the file cannot be read or has no
    // "Indexes" root; nothing is added then.
    bool load(const std::string& path);
    void clear() { entries.clear(); }

    // Null for a number the index does not hold.
    const SceneIndexEntry* find(int id) const;
    bool empty() const { return entries.empty(); }
    const std::map<int, SceneIndexEntry>& all() const { return entries; }

private:
    std::map<int, SceneIndexEntry> entries;
};
