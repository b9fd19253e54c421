/*
 * Turns a DressTheDolls XML tree into a DollDescription in passes: labels and background, then
 * categories with their items, then defaults, then winning conditions. Defaults and conditions
 * look up ids among the categories and items kept so far, so the order of passes matters. Faulty
 * elements are dropped silently. A missing root, no usable category, a condition naming an absent
 * item, two conditions at odds or no condition at all refuse the file, and each refusal empties
 * the output.
 */
#include "game/minigames/dressthedoll/DollDescriptionReader.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/XmlFile.h"

namespace {

constexpr long kFarthest = 4096;

std::string text(const TiXmlElement* e, const char* name) {
    const char* value = e->Attribute(name);
    return value ? value : "";
}

// The C decimal conversion, held to the screen's neighbourhood so no sum overflows.
int number(const TiXmlElement* e, const char* name, int absent) {
    const char* value = e->Attribute(name);
    if (!value) return absent;
    // strtol reads text that is not a number as 0; the result is clamped to between -4096 and
    // 4096.
    return int(std::clamp(std::strtol(value, nullptr, 10), -kFarthest, kFarthest));
}

bool refuse(DollDescription& out, std::string& why, const std::string& reason) {
    // Emptying the output means a refused read never leaves a half-filled description behind.
    out = DollDescription();
    why = reason;
    return false;
}

void readItems(const TiXmlElement* element, DollCategory& category) {
    for (const TiXmlElement* e = element->FirstChildElement("Item"); e; e = e->NextSiblingElement("Item")) {
        // The cap counts kept items only; once six are kept, the rest of the drawer is not read.
        if (int(category.items.size()) == DollDescriptionReader::kMaxItems) break;
        DollItem item{text(e, "id"), text(e, "label"), text(e, "path")};
        if (item.id.empty() || !DollDescriptionReader::isContentPath(item.picture)) continue;
        const bool repeated = std::any_of(category.items.begin(), category.items.end(),
                                          [&](const DollItem& other) { return other.id == item.id; });
        // When ids repeat, the first item kept wins.
        if (!repeated) category.items.push_back(std::move(item));
    }
}

void readCategories(const TiXmlElement* root, DollDescription& out) {
    int written = 0;
    for (const TiXmlElement* e = root->FirstChildElement("Category"); e; e = e->NextSiblingElement("Category")) {
        if (int(out.categories.size()) == DollDescriptionReader::kMaxCategories) break;
        DollCategory category;
        category.id = text(e, "id");
        category.label = text(e, "label");
        category.x = number(e, "x", 0);
        category.y = number(e, "y", 0);
        // written++ runs for every Category element, including dropped ones, so a category without
        // a layer attribute takes its position among all of them: the third one gets layer 2.
        category.layer = number(e, "layer", written++);
        // Duplicates are checked only against categories already kept, so a later category may
        // reuse the id of one dropped for having no items.
        if (category.id.empty() || out.categoryIndex(category.id) >= 0) continue;
        readItems(e, category);
        if (!category.items.empty()) out.categories.push_back(std::move(category));
    }
}

void readDefaults(const TiXmlElement* root, DollDescription& out) {
    out.defaults.assign(out.categories.size(), DollDescription::kNoItem);
    const TiXmlElement* defaults = root->FirstChildElement("Defaults");
    if (!defaults) return;
    for (const TiXmlElement* e = defaults->FirstChildElement("Item"); e; e = e->NextSiblingElement("Item")) {
        const int category = out.categoryIndex(text(e, "category"));
        const int item = out.itemIndex(category, text(e, "id"));
        // An unknown category gives -1, which itemIndex passes on as -1, so the index is never
        // used out of range; later entries for a category override earlier ones.
        if (item >= 0) out.defaults[size_t(category)] = item;
    }
}

bool readWinning(const TiXmlElement* root, DollDescription& out, std::string& why) {
    out.wanted.assign(out.categories.size(), DollDescription::kNoItem);
    const TiXmlElement* winning = root->FirstChildElement("Winning");
    int conditions = 0;
    for (const TiXmlElement* e = winning ? winning->FirstChildElement("Condition") : nullptr; e;
         e = e->NextSiblingElement("Condition")) {
        const std::string categoryId = text(e, "category"), itemId = text(e, "item");
        // A condition missing an attribute is skipped rather than refused.
        if (categoryId.empty() || itemId.empty()) continue;
        const int category = out.categoryIndex(categoryId);
        const int item = out.itemIndex(category, itemId);
        if (item < 0) return refuse(out, why, "a condition asks for " + categoryId + " " + itemId + ", which is not there");
        int& wanted = out.wanted[size_t(category)];
        // Asking twice for the same item is accepted and counted again.
        if (wanted != DollDescription::kNoItem && wanted != item)
            return refuse(out, why, "two conditions ask for different " + categoryId);
        wanted = item;
        ++conditions;
    }
    // Also reached when there is no Winning element at all.
    if (conditions == 0) return refuse(out, why, "no winning condition");
    return true;
}

}  // namespace

bool DollDescriptionReader::isContentPath(const std::string& path) {
    // The path must begin with "content/" and have more after it.
    if (path.compare(0, 8, "content/") != 0 || path.size() == 8) return false;
    if (path.find('\\') != std::string::npos || path.find('\0') != std::string::npos) return false;
    size_t start = 0;
    // Every slash-separated part must be non-empty and neither "." nor "..".
    // "content/dolls/hat.png" passes, while "content/a//b.png" or a trailing slash makes an empty
    // part and fails; after the last part, start moves past the size and the loop ends.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

bool DollDescriptionReader::read(const std::string& path, DollDescription& out, std::string& why) {
    TiXmlDocument doc;
    if (!loadXmlDocument(doc, path)) return refuse(out, why, "missing or not XML");
    return read(doc.RootElement(), out, why);
}

bool DollDescriptionReader::read(const TiXmlElement* root, DollDescription& out, std::string& why) {
    out = DollDescription();
    if (!root || root->ValueStr() != "DressTheDolls") return refuse(out, why, "no DressTheDolls root");
    out.tutorialLabel = text(root, "tutorialLabel");
    out.witnessLabel = text(root, "witnessLabel");
    // A background with an invalid path is dropped silently, leaving background empty.
    if (const TiXmlElement* background = root->FirstChildElement("Background")) {
        const std::string picture = text(background, "path");
        if (isContentPath(picture)) out.background = picture;
    }
    readCategories(root, out);
    if (out.categories.empty()) return refuse(out, why, "nothing to dress: no category with items");
    // Read after the categories because defaults resolve their ids against the kept categories.
    readDefaults(root, out);
    return readWinning(root, out, why);
}
