/*
 * Fills a map of label texts from a "Strings" XML document and looks texts up by id, with a fixed
 * error text for unknown ids.
 */
#include "engine/render/LabelManager.h"

#include <tinyxml.h>

#include "engine/render/XmlFile.h"

bool LabelManager::load(const std::string& path) {
    labels.clear();
    TiXmlDocument doc;
    if (!loadXmlDocument(doc, path)) return false;
    const TiXmlElement* strings = doc.FirstChildElement("Strings");
    if (!strings) return false;
    for (const TiXmlElement* e = strings->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const TiXmlAttribute* attr = e->FirstAttribute();
        // An element without attributes names no label.
        if (!attr) continue;
        // A later element with the same id overwrites the earlier text.
        labels[attr->Name()] = attr->Value();
    }
    return true;
}

std::string LabelManager::getLabel(const std::string& id) const {
    auto it = labels.find(id);
    return it == labels.end() ? "error::label not found!" : it->second;
}
