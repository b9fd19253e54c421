#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SingletonContainer.h"
#include "engine/save/GameProgress.h"
#include "game/flow/GameFlowStep.h"
#include "game/flow/StepStateStore.h"
#include "game/flow/StepTypeRegistry.h"

class GameState;

// The story: the ordered steps of GameFlow.xml, the screen each kind of step
// makes, and the index of the step the player has reached, which is the progress
// kept in the active player profile.
//
// The profiles reach the flow through GameProgress; hand them the flow
// (PlayerProfiles::setGameProgress) before the store is loaded, or the active
// profile's progress is not given back at start.
class GameFlow final : public SingletonContainer<GameFlow>, public GameProgress {
public:
    GameFlow() = default;
    ~GameFlow() override = default;
    GameFlow(const GameFlow&) = delete;
    GameFlow& operator=(const GameFlow&) = delete;

    // Appends the steps of a flow file read through the content streams (so an
    // archived folder works). A file that cannot be read, a root other than
    // "GameFlow" or one without a "Screen" adds nothing and gives false; a
    // "Screen" without a type is a step of type "", which nothing shows.
    bool load(const std::string& path);

    void registerStepType(const std::string& name, StepFactory factory) { stepTypes.registerType(name, std::move(factory)); }
    void unregisterStepType(const std::string& name) { stepTypes.unregisterType(name); }

    // The screen of the current step, after moving one step on when `next`.
    // Steps of a type nothing registered are logged and passed over, the
    // progress moving past them. Null past the last step (or when a factory
    // gives none): the caller must not launch it and goes back to the main menu
    // instead (see advanceOrMainMenu). Moving on past the end still counts, so
    // the flow then stays one step beyond the last.
    std::unique_ptr<GameState> advance(bool next);
    // advance, falling back on a screen of the "mainmenu" step type when the
    // story has nothing to show; null only when that type is not registered.
    std::unique_ptr<GameState> advanceOrMainMenu(bool next);
    // A screen of a step type named directly (scenes build their phases with it).
    std::unique_ptr<GameState> createScreen(const std::string& type, const StepAttributes& attributes) const {
        return stepTypes.create(type, attributes);
    }

    int getCurrentStep() const { return currentStep; }
    void setCurrentStep(int step) { currentStep = step; }
    // A new game: back to the first step, with nothing kept from earlier runs.
    void startNewGame();
    // Forgets the story read so far as well (steps, progress, step states), so
    // that a flow file can be read afresh instead of appended. Step types stay
    // registered: they belong to the application, not to the file.
    void clear();

    int stepCount() const { return int(steps.size()); }
    // Null outside the list.
    const GameFlowStep* getStep(int index) const;

    // Bytes a step keeps for when the player comes back to it; saved with the
    // active profile. An empty state forgets the step's.
    void setStepState(int step, std::vector<uint8_t> state) { stepStates.set(step, std::move(state)); }
    const std::vector<uint8_t>* getStepState(int step) const { return stepStates.get(step); }

    std::vector<std::vector<uint8_t>> captureStepStates() override { return stepStates.encode(); }
    void resetStepStates() override { stepStates.clear(); }
    // A record that names no step is dropped.
    void restoreStepState(const uint8_t* data, size_t size) override { stepStates.restore(data, size); }
    int getProgressValue() override { return currentStep; }
    void setProgressValue(int value) override { currentStep = value; }

private:
    StepTypeRegistry stepTypes;
    std::vector<std::unique_ptr<GameFlowStep>> steps;
    StepStateStore stepStates;
    int32_t currentStep = 0;
};
