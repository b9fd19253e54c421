/*
 * Reads a characters XML file into a map keyed by character id, owning each DialogCharacter. Every
 * Character element gets its text box, name box and four animation paths, each path prefixed with
 * the Defaults folder. Dialog later finds characters by id through find and walks all of them each
 * frame to run their fades.
 */
#include "game/story/DialogCharacters.h"

#include <tinyxml.h>

#include <cstdlib>

#include "engine/render/XmlFile.h"

namespace {

// This order has to match the Slot enum, since the array is indexed by slot.
const char* const kAnimationElements[DialogCharacter::SlotCount] = {"EntryAnimation", "BeginTalkAnimation",
                                                                    "EndTalkAnimation", "LeaveAnimation"};

const char* textOf(const TiXmlElement* e, const char* attribute) {
    const char* value = e ? e->Attribute(attribute) : nullptr;
    return value ? value : "";
}

int numberOf(const TiXmlElement* e, const char* attribute) { return std::atoi(textOf(e, attribute)); }

// A box is read only where its own element is written.
void readBox(const TiXmlElement* character, const char* element, Rect& box) {
    const TiXmlElement* e = character->FirstChildElement(element);
    // A missing element leaves the box untouched, which is why load resets it between the two
    // reads.
    if (!e) return;
    box = Rect(numberOf(e, "x"), numberOf(e, "y"), numberOf(e, "w"), numberOf(e, "h"));
}

}  // namespace

bool DialogCharacters::load(const std::string& path) {
    TiXmlDocument doc;
    if (!loadXmlDocument(doc, path)) return false;
    const TiXmlElement* root = doc.RootElement();
    if (!root || root->ValueStr() != "Characters") return false;
    const std::string folder = textOf(root->FirstChildElement("Defaults"), "path");
    for (const TiXmlElement* e = root->FirstChildElement("Character"); e; e = e->NextSiblingElement("Character")) {
        // The attribute must exist, because a missing id would read as 0, which is a valid id.
        if (!e->Attribute("id")) continue;
        const int id = numberOf(e, "id");
        // The limit keeps id * 4 + 3 inside a 32-bit int: 0x1FFFFFFF * 4 + 3 is its largest value.
        if (id < 0 || id > DialogCharacter::kMaxId) continue;
        auto character = std::make_unique<DialogCharacter>(id, textOf(e, "name"));
        Rect box;
        readBox(e, "TextBox", box);
        character->setTextBox(box);
        box = Rect();
        readBox(e, "NameBox", box);
        character->setNameBox(box);
        for (int slot = 0; slot < DialogCharacter::SlotCount; ++slot)
            character->setAnimationPath(slot, folder + textOf(e->FirstChildElement(kAnimationElements[slot]), "file"));
        // A repeated id destroys the earlier character here.
        characters[id] = std::move(character);
    }
    return true;
}

DialogCharacter* DialogCharacters::find(int id) const {
    auto it = characters.find(id);
    return it == characters.end() ? nullptr : it->second.get();
}
