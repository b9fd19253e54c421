/*
 * Checks a likeness description and returns its problems in document order. Pictures, for the
 * background and for each item, are looked up in the set of texture paths drawn from every
 * catalogue. Categories are read first into a map from category id to its item ids. Defaults and
 * winning conditions are resolved only after that map is complete, so one may name a category
 * listed further down.
 */
#include "tools/contentgen/text/LikenessContent.h"

#include <tinyxml.h>

#include <map>
#include <set>

#include "game/catalogue/manifest/CatalogueManifest.h"

namespace {

std::string attribute(const TiXmlElement* e, const char* name) {
    const char* value = e->Attribute(name);
    return value ? value : "";
}

// The texture paths of all kCatalogueCount catalogues, gathered on the first call and kept;
// entries of other kinds are left out.
const std::set<std::string>& cataloguePictures() {
    static const std::set<std::string> paths = [] {
        std::set<std::string> all;
        for (size_t i = 0; i < kCatalogueCount; ++i)
            for (const CatalogueEntry& entry : allCatalogues()[i])
                if (entry.kind == ResourceKind::Texture) all.insert(entry.path);
        return all;
    }();
    return paths;
}

}  // namespace

std::vector<std::string> likenessProblems(const TiXmlElement& root) {
    std::vector<std::string> problems;
    auto picture = [&](const std::string& path, const std::string& of) {
        if (path.empty()) problems.push_back(of + " has no picture");
        else if (!cataloguePictures().count(path)) problems.push_back(of + " names " + path + ", which no catalogue draws");
    };
    if (const TiXmlElement* background = root.FirstChildElement("Background"))
        picture(attribute(background, "path"), "the background");
    std::map<std::string, std::set<std::string>> items;
    for (const TiXmlElement* c = root.FirstChildElement("Category"); c; c = c->NextSiblingElement("Category")) {
        const std::string id = attribute(c, "id");
        // A repeated category is skipped whole: its items are neither checked nor added, and the
        // first category of that id keeps its items.
        if (id.empty() || items.count(id)) {
            problems.push_back("a category without an id, or given twice: '" + id + "'");
            continue;
        }
        std::set<std::string>& own = items[id];
        for (const TiXmlElement* i = c->FirstChildElement("Item"); i; i = i->NextSiblingElement("Item")) {
            const std::string item = attribute(i, "id");
            // An item with no id or a repeated id is reported, yet its picture is still checked on
            // the next line.
            if (item.empty() || !own.insert(item).second)
                problems.push_back("category " + id + ": an item without an id, or given twice: '" + item + "'");
            picture(attribute(i, "path"), "item " + id + " " + item);
        }
        if (own.empty()) problems.push_back("category " + id + " has no items");
    }
    // Needs both the category and, within it, the item; an absent attribute reads as "", which is
    // never a key, since categories with an empty id are not stored.
    auto known = [&](const TiXmlElement* e, const char* itemAttribute, const std::string& what) {
        const std::string category = attribute(e, "category"), item = attribute(e, itemAttribute);
        const auto found = items.find(category);
        if (found == items.end() || !found->second.count(item))
            problems.push_back(what + " names " + category + " " + item + ", which the file does not hold");
    };
    if (const TiXmlElement* defaults = root.FirstChildElement("Defaults"))
        for (const TiXmlElement* e = defaults->FirstChildElement("Item"); e; e = e->NextSiblingElement("Item"))
            known(e, "id", "a default");
    std::set<std::string> described;
    const TiXmlElement* winning = root.FirstChildElement("Winning");
    for (const TiXmlElement* e = winning ? winning->FirstChildElement("Condition") : nullptr; e;
         e = e->NextSiblingElement("Condition")) {
        known(e, "item", "a condition");
        // Conditions are keyed by category alone, so two conditions for one category clash even
        // when they name different items.
        if (!described.insert(attribute(e, "category")).second)
            problems.push_back("two conditions for " + attribute(e, "category"));
    }
    // Also reported when there is no Winning element at all.
    if (described.empty()) problems.push_back("no winning condition");
    return problems;
}
