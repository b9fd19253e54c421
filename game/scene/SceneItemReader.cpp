/*
 * Reads a scene's item XML into definitions in file order and stamps each with its name and scene
 * folder. readSceneItems finds the scene's folder and file through the scene index and joins them
 * into the path. An unknown scene, an unreadable file or a missing Scene root all give an empty
 * list.
 */
#include "game/scene/SceneItemReader.h"

#include <tinyxml.h>

#include "engine/render/XmlFile.h"
#include "game/scene/SceneIndex.h"
#include "game/scene/SceneXmlValues.h"

namespace {

// All fields but the name, read together: a definition missing any of them
// keeps the initial values for all.
bool readItemFields(const TiXmlElement& e, ItemDefinition& item) {
    // Because && stops at the first missing attribute, the fields before it have already been
    // written, which is why the caller resets the item on failure.
    return readSceneText(e, "image", item.image) && readSceneInt(e, "layer", item.layer) &&
           readSceneInt(e, "majorGroupID", item.majorGroupId) && readSceneInt(e, "minorGroupID", item.minorGroupId) &&
           readSceneFloat(e, "x", item.x) && readSceneFloat(e, "y", item.y) && readSceneFloat(e, "angle", item.angle) &&
           readSceneInt(e, "R", item.red) && readSceneInt(e, "G", item.green) && readSceneInt(e, "B", item.blue) &&
           readSceneInt(e, "A", item.alpha) && readSceneInt(e, "type", item.type) &&
           readSceneText(e, "infoTip", item.infoTip) && readSceneInt(e, "typeId", item.typeId);
}

}  // namespace

std::vector<ItemDefinition> readSceneItemFile(const std::string& path, const std::string& sceneFolder) {
    std::vector<ItemDefinition> items;
    TiXmlDocument doc;
    if (!loadXmlDocument(doc, path)) return items;
    const TiXmlElement* root = doc.FirstChildElement("Scene");
    if (!root) return items;
    for (const TiXmlElement* e = root->FirstChildElement("Item"); e; e = e->NextSiblingElement("Item")) {
        // Items without a name are skipped entirely.
        const char* name = e->Attribute("name");
        if (!name) continue;
        ItemDefinition item;
        // The reset throws away partly read fields. An incomplete item therefore keeps all
        // defaults (type 0, typeId 0, at 0, 0), yet it is still named and kept.
        if (!readItemFields(*e, item)) item = ItemDefinition();
        item.name = name;
        item.sceneFolder = sceneFolder;
        items.push_back(item);
    }
    return items;
}

std::vector<ItemDefinition> readSceneItems(const SceneIndex& index, int sceneId) {
    const SceneIndexEntry* entry = index.find(sceneId);
    if (!entry) return {};
    // The folder and file name are joined with no separator, so the folder's trailing slash is
    // what separates them in the path.
    return readSceneItemFile(entry->path + entry->fileName, entry->path);
}
