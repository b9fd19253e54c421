/*
 * Reads a scene's phase list from its mechanics XML, in file order. Each CollectGroup child
 * becomes a collect phase with its goal rules, and each Screen child becomes a screen phase that
 * carries all its attributes. Type id lists are only split on commas here. They become numbers on
 * demand through typeNumbers, while pick modes are mapped from their text when read.
 */
#include "game/scene/SceneMechanics.h"

#include <tinyxml.h>

#include <cstring>

#include "engine/render/XmlFile.h"
#include "game/scene/SceneXmlValues.h"

namespace {

// Splits at every comma and keeps the empty pieces: "3,,5" gives "3", "", "5", and "" gives one
// empty piece, which typeNumbers reads as 0.
std::vector<std::string> splitTypeIds(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

ScenePhase readCollectGroup(const TiXmlElement& group) {
    ScenePhase phase;
    phase.kind = ScenePhase::Collect;
    // When the attribute is absent, the identifier keeps the struct's "UNSPECIFIED".
    readSceneText(group, "identifier", phase.collect.identifier);
    for (const TiXmlElement* e = group.FirstChildElement("Collect"); e; e = e->NextSiblingElement("Collect")) {
        CollectRule rule;
        std::string typeIds, pick;
        if (!readSceneText(*e, "name", rule.name) || !readSceneText(*e, "typeId", typeIds) ||
            !readSceneText(*e, "pick", pick))
            continue;
        rule.typeIds = splitTypeIds(typeIds);
        rule.pick = pickModeFromText(pick);
        // Both are optional; when they are absent, count and questId stay at -1.
        readSceneInt(*e, "count", rule.count);
        readSceneInt(*e, "questId", rule.questId);
        phase.collect.rules.push_back(rule);
    }
    return phase;
}

}  // namespace

std::vector<int> CollectRule::typeNumbers() const {
    std::vector<int> numbers;
    numbers.reserve(typeIds.size());
    for (const std::string& text : typeIds) numbers.push_back(sceneNumberFromText(text));
    return numbers;
}

int pickModeFromText(const std::string& text) {
    if (text == "random") return CollectRule::PickRandom;
    if (text == "first") return CollectRule::PickFirst;
    return CollectRule::PickAll;
}

std::vector<ScenePhase> readSceneMechanics(const std::string& path) {
    std::vector<ScenePhase> phases;
    TiXmlDocument doc;
    if (!loadXmlDocument(doc, path)) return phases;
    const TiXmlElement* root = doc.FirstChildElement("SceneMechanics");
    if (!root) return phases;
    // Elements named neither CollectGroup nor Screen fail both tests and add no phase.
    for (const TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char* element = e->Value();
        if (std::strcmp(element, "CollectGroup") == 0) {
            phases.push_back(readCollectGroup(*e));
        } else if (std::strcmp(element, "Screen") == 0) {
            ScenePhase phase;
            phase.kind = ScenePhase::Screen;
            // The whole phase is dropped when there is no type. When there is one, the loop below
            // copies every attribute into the map, type included.
            if (!readSceneText(*e, "type", phase.screen.type)) continue;
            for (const TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next())
                phase.screen.attributes[a->Name()] = a->Value();
            phases.push_back(phase);
        }
    }
    return phases;
}
