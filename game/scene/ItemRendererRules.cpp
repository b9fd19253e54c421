/*
 * Reads renderer rules from XML in file order, each one a renderer id plus the fields it matches
 * on.
 */
#include "game/scene/ItemRendererRules.h"

#include <tinyxml.h>

#include "engine/render/XmlFile.h"
#include "game/scene/SceneXmlValues.h"

std::vector<ItemRendererRule> readItemRendererRules(const std::string& path) {
    std::vector<ItemRendererRule> rules;
    TiXmlDocument doc;
    if (!loadXmlDocument(doc, path)) return rules;
    const TiXmlElement* root = doc.FirstChildElement("ItemRendererRules");
    if (!root) return rules;
    for (const TiXmlElement* e = root->FirstChildElement("Rule"); e; e = e->NextSiblingElement("Rule")) {
        ItemRendererRule rule;
        // The renderer id is the only required attribute.
        if (!readSceneInt(*e, "renderer", rule.rendererId)) continue;
        // An absent field stays Any (-1), so a rule giving only renderer matches every item.
        readSceneInt(*e, "groupId", rule.match.groupId);
        readSceneInt(*e, "typeId", rule.match.typeId);
        readSceneInt(*e, "type", rule.match.kind);
        rules.push_back(rule);
    }
    return rules;
}
