#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/app/GameState.h"
#include "game/flow/StepAttributes.h"

// Builds a new screen from a step's attributes; null when it cannot.
using StepFactory = std::function<std::unique_ptr<GameState>(const StepAttributes&)>;

// Which screen each kind of story step makes. Names are exact and case-sensitive.
class StepTypeRegistry final {
public:
    // Replaces an earlier factory of the same name; an empty factory removes it.
    void registerType(const std::string& name, StepFactory factory);
    void unregisterType(const std::string& name) { factories.erase(name); }
    bool has(const std::string& name) const { return factories.count(name) != 0; }
    // Null for a name nothing registered.
    std::unique_ptr<GameState> create(const std::string& name, const StepAttributes& attributes) const;

private:
    std::map<std::string, StepFactory> factories;
};
