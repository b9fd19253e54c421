#pragma once

#include <map>
#include <string>

#include "engine/app/ReferenceCountable.h"

// Localized texts by label id, loaded from a "Strings" XML file.
class LabelManager : public ReferenceCountable {
public:
    bool load(const std::string& path);
    // The text of `id`, or "error::label not found!".
    std::string getLabel(const std::string& id) const;

private:
    std::map<std::string, std::string> labels;
};
