#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/story/DialogCharacter.h"

// The people a dialog may show, read from a characters file: root "Characters",
// a "Defaults" "path" put before every animation file, and one "Character" per
// person with its "TextBox", "NameBox" and four animation files.
class DialogCharacters final {
public:
    // Adds the characters of the file. A missing or malformed file, or another
    // root, adds nothing and gives false. A character without a usable id (none,
    // negative, or too large for its animation ids) is skipped; a later one with
    // the same id replaces the earlier.
    bool load(const std::string& path);

    // Null for an id nobody has.
    DialogCharacter* find(int id) const;
    size_t size() const { return characters.size(); }
    const std::map<int, std::unique_ptr<DialogCharacter>>& all() const { return characters; }

private:
    std::map<int, std::unique_ptr<DialogCharacter>> characters;
};
