#include "game/flow/StepTypeRegistry.h"

void StepTypeRegistry::registerType(const std::string& name, StepFactory factory) {
    // Kept out of the table: calling an empty factory would throw.
    if (!factory) {
        factories.erase(name);
        return;
    }
    factories[name] = std::move(factory);
}

std::unique_ptr<GameState> StepTypeRegistry::create(const std::string& name, const StepAttributes& attributes) const {
    const auto found = factories.find(name);
    if (found == factories.end()) return nullptr;
    return found->second(attributes);
}
