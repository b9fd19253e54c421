#pragma once

#include <map>
#include <string>

#include "engine/core/ReferenceCountable.h"

// Localized texts by label id, loaded from a "Strings" XML file. Each child
// element of "Strings" carries one label: its first attribute's name is the id
// and that attribute's value the text (UTF-8); the element's own name is free.
class LabelManager : public ReferenceCountable {
public:
    // Replaces every label with those of `path`. False, and no labels, when the
    // file cannot be read or has no "Strings" element.
    bool load(const std::string& path);
    // The text of `id`, or "error::label not found!".
    std::string getLabel(const std::string& id) const;

private:
    std::map<std::string, std::string> labels;
};
