#include "game/flow/GameFlow.h"

#include <tinyxml.h>

#include <climits>

#include "engine/app/GameState.h"
#include "engine/render/XmlFile.h"

bool GameFlow::load(const std::string& path) {
    TiXmlDocument doc;
    if (!loadXmlDocument(doc, path)) return false;
    const TiXmlElement* root = doc.RootElement();
    if (std::string(root->Value()) != "GameFlow") return false;
    const TiXmlElement* screen = root->FirstChildElement("Screen");
    if (!screen) return false;

    for (; screen; screen = screen->NextSiblingElement("Screen")) {
        const char* type = screen->Attribute("type");
        // A step that names no screen could never be shown; it is not a step.
        if (!type || !*type) continue;
        auto step = std::make_unique<GameFlowStep>();
        step->type = type;
        for (const TiXmlAttribute* a = screen->FirstAttribute(); a; a = a->Next()) step->attributes.set(a->Name(), a->Value());
        steps.push_back(std::move(step));
    }
    return true;
}

std::unique_ptr<GameState> GameFlow::advance(bool next) {
    // A damaged profile may hold any progress value; moving on from the largest
    // one must not wrap round to the start of the story.
    if (next && currentStep < INT32_MAX) ++currentStep;
    const GameFlowStep* step = getStep(currentStep);
    if (!step) return nullptr;
    return stepTypes.create(step->type, step->attributes);
}

std::unique_ptr<GameState> GameFlow::advanceOrMainMenu(bool next) {
    std::unique_ptr<GameState> screen = advance(next);
    if (!screen) screen = stepTypes.create("mainmenu", StepAttributes());
    return screen;
}

void GameFlow::startNewGame() {
    currentStep = 0;
    stepStates.clear();
}

void GameFlow::clear() {
    steps.clear();
    startNewGame();
}

const GameFlowStep* GameFlow::getStep(int index) const {
    if (index < 0 || index >= stepCount()) return nullptr;
    return steps[size_t(index)].get();
}
