/*
 * Reads the credits file into a capped list of styled lines, replacing any earlier list. A failed
 * read or a wrong root leaves the list empty.
 */
#include "game/menus/CreditsRoll.h"

#include <tinyxml.h>

#include <cstring>

#include "engine/render/XmlFile.h"

const char* const CreditsRoll::defaultFile = "content/config/Credits.xml";

namespace {
CreditsRoll::Style styleNamed(const char* name) {
    if (!name) return CreditsRoll::Text;
    if (std::strcmp(name, "title") == 0) return CreditsRoll::Title;
    if (std::strcmp(name, "heading") == 0) return CreditsRoll::Heading;
    if (std::strcmp(name, "gap") == 0) return CreditsRoll::Gap;
    return CreditsRoll::Text;
}
}  // namespace

bool CreditsRoll::load(const std::string& path) {
    lines.clear();
    TiXmlDocument doc;
    if (!loadXmlDocument(doc, path)) return false;
    const TiXmlElement* root = doc.RootElement();
    if (!root || std::strcmp(root->Value(), "Credits") != 0) return false;
    // Reading stops at maxLines, and any later Line elements are dropped.
    for (const TiXmlElement* e = root->FirstChildElement("Line"); e && lines.size() < maxLines;
         e = e->NextSiblingElement("Line")) {
        const Style style = styleNamed(e->Attribute("style"));
        const char* text = e->Attribute("text");
        // A gap line keeps no text, even if the file gives it some.
        std::string kept = text && style != Gap ? text : "";
        // A line too long for the screen is cut at a character boundary.
        if (kept.size() > maxLineBytes) {
            size_t cut = maxLineBytes;
            while (cut > 0 && (uint8_t(kept[cut]) & 0xC0) == 0x80) --cut;
            kept.resize(cut);
        }
        lines.push_back(Line{style, std::move(kept)});
    }
    return true;
}
