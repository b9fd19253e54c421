/*
 * Builds the list of likeness description files: the shipped ones first, then any new path named
 * by the game flow's "MgDressTheDoll" steps. It feeds each one to the game's own
 * DollDescriptionReader, checks every picture it names through the image hook, and checks every
 * label (the tutorial label, the witness label, and those of each category and item) against the
 * label ids gathered from the labels file. checkedFiles keeps the order the files were checked,
 * for descriptions().
 */
#include "tools/contentcheck/LikenessCheck.h"

#include <tinyxml.h>

#include <algorithm>

#include "engine/render/XmlFile.h"
#include "game/minigames/dressthedoll/DollDescriptionReader.h"
#include "game/minigames/dressthedoll/ShippedLikenesses.h"

void LikenessCheck::run(const std::string& gameFlowPath, const std::string& labelsPath) {
    labels.clear();
    checkedFiles.clear();
    TiXmlDocument labelsDoc;
    // A label's id is the name of each child's first attribute; an unreadable labels file leaves
    // the set empty, so every label is reported.
    if (loadXmlDocument(labelsDoc, labelsPath) && labelsDoc.RootElement())
        for (const TiXmlElement* e = labelsDoc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement())
            if (const TiXmlAttribute* a = e->FirstAttribute()) labels.insert(a->Name());

    std::vector<std::string> files = ShippedLikenesses::files();
    TiXmlDocument flowDoc;
    // The flow must load and have a "GameFlow" root; otherwise only the shipped files are checked.
    const TiXmlElement* flow = loadXmlDocument(flowDoc, gameFlowPath) ? flowDoc.FirstChildElement("GameFlow") : nullptr;
    for (const TiXmlElement* step = flow ? flow->FirstChildElement("Screen") : nullptr; step;
         step = step->NextSiblingElement("Screen")) {
        const char* type = step->Attribute("type");
        if (!type || std::string(type) != "MgDressTheDoll") continue;
        const char* file = step->Attribute("gameDescXml");
        // A step with no gameDescXml contributes the empty path, which is checked like any other
        // and reported as "(none)" when refused.
        const std::string path = file ? file : "";
        // Only exact duplicates are dropped, so the shipped files come first and each flow path is
        // added once, in flow order.
        if (std::find(files.begin(), files.end(), path) == files.end()) files.push_back(path);
    }
    for (const std::string& path : files) checkDescription(path);
}

void LikenessCheck::checkDescription(const std::string& path) {
    hooks.counted();
    checkedFiles.push_back(path);
    DollDescription description;
    std::string why;
    // The reader's explanation in `why` becomes the detail of the report; a refused file's
    // pictures and labels are not checked.
    if (!DollDescriptionReader::read(path, description, why)) {
        hooks.problem("likeness description refused", path.empty() ? "(none)" : path, why);
        return;
    }
    for (const std::string& picture : description.pictures()) hooks.checkImage(picture, "likeness picture");
    checkLabel(description.tutorialLabel, path);
    checkLabel(description.witnessLabel, path);
    for (const DollCategory& category : description.categories) {
        checkLabel(category.label, path);
        for (const DollItem& item : category.items) checkLabel(item.label, path);
    }
}

void LikenessCheck::checkLabel(const std::string& id, const std::string& path) {
    hooks.counted();
    // The puzzle shows an id nothing names as the id itself: a missing label is a slip.
    if (!labels.count(id)) hooks.problem("unknown label", id.empty() ? "(none)" : id, path);
}
