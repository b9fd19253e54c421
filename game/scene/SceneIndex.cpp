/*
 * Maps scene numbers to the folder and item file read from an index XML. shared() returns one
 * function-local static index, built on its first call.
 */
#include "game/scene/SceneIndex.h"

#include <tinyxml.h>

#include "engine/render/XmlFile.h"
#include "game/scene/SceneXmlValues.h"

SceneIndex& SceneIndex::shared() {
    static SceneIndex index;
    return index;
}

bool SceneIndex::load(const std::string& file) {
    TiXmlDocument doc;
    if (!loadXmlDocument(doc, file)) return false;
    const TiXmlElement* root = doc.FirstChildElement("Indexes");
    if (!root) return false;
    for (const TiXmlElement* e = root->FirstChildElement("Index"); e; e = e->NextSiblingElement("Index")) {
        SceneIndexEntry entry;
        // An Index needs id, fileName and path; if any is missing the entry is skipped.
        if (!readSceneInt(*e, "id", entry.id) || !readSceneText(*e, "fileName", entry.fileName) ||
            !readSceneText(*e, "path", entry.path))
            continue;
        // emplace never overwrites, so an entry already held, from this file or an earlier load,
        // wins.
        entries.emplace(entry.id, entry);  // keeps the first entry of a number
    }
    // True once the root is found, even if no Index entry was usable.
    return true;
}

const SceneIndexEntry* SceneIndex::find(int id) const {
    const auto found = entries.find(id);
    // The pointer points into the map and stays valid until clear is called.
    return found == entries.end() ? nullptr : &found->second;
}
