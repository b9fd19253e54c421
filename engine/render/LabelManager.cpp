#include "engine/render/LabelManager.h"

bool LabelManager::load(const std::string& path) {
    (void)path;
    return false;
}

std::string LabelManager::getLabel(const std::string& id) const {
    auto it = labels.find(id);
    return it == labels.end() ? "error::label not found!" : it->second;
}
