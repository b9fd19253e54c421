/*
 * Loads the item group rules from XML into two maps, one for each item kind, keyed by type number.
 * The item registry asks groupFor for each item it fills in.
 */
#include "game/scene/ItemGroupRules.h"

#include <tinyxml.h>

#include "engine/render/XmlFile.h"
#include "game/scene/SceneXmlValues.h"

ItemGroupRules ItemGroupRules::read(const std::string& path) {
    ItemGroupRules rules;
    TiXmlDocument doc;
    if (!loadXmlDocument(doc, path)) return rules;
    const TiXmlElement* root = doc.FirstChildElement("ItemGroupRules");
    if (!root) return rules;
    for (const TiXmlElement* e = root->FirstChildElement("Rule"); e; e = e->NextSiblingElement("Rule")) {
        int groupId = 0, typeId = 0, kind = 0;
        // All three attributes must be present; a rule missing any of them is skipped.
        if (!readSceneInt(*e, "groupId", groupId) || !readSceneInt(*e, "typeId", typeId) ||
            !readSceneInt(*e, "type", kind))
            continue;
        rules.set(kind, typeId, groupId);
    }
    return rules;
}

void ItemGroupRules::set(int kind, int typeId, int groupId) {
    // Any kind other than 0 or 1 is dropped here, which also keeps the index inside the
    // two-element array.
    if (kind != 0 && kind != 1) return;
    // Assignment overwrites, so a later rule for the same kind and type number replaces the
    // earlier one.
    kinds[kind][typeId] = groupId;
}

int ItemGroupRules::groupFor(int kind, int typeId) const {
    if (kind != 0 && kind != 1) return NoGroup;
    const auto found = kinds[kind].find(typeId);
    return found == kinds[kind].end() ? int(NoGroup) : found->second;
}

const std::map<int, int>& ItemGroupRules::rulesOfKind(int kind) const {
    // A static empty map lets a reference be returned for any other kind.
    static const std::map<int, int> none;
    return (kind == 0 || kind == 1) ? kinds[kind] : none;
}
