#include "game/flow/GameFlow.h"

#include <tinyxml.h>

#include <climits>
#include <iostream>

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
        // A step that names no screen is kept all the same (and passed over when
        // reached), so that the steps after it keep their places: profiles
        // store progress as step indices.
        const char* type = screen->Attribute("type");
        auto step = std::make_unique<GameFlowStep>();
        step->type = type ? type : "";
        for (const TiXmlAttribute* a = screen->FirstAttribute(); a; a = a->Next()) step->attributes.set(a->Name(), a->Value());
        steps.push_back(std::move(step));
    }
    return true;
}

std::unique_ptr<GameState> GameFlow::advance(bool next) {
    // A damaged profile may hold any progress value; moving on from the largest
    // one must not wrap round to the start of the story.
    if (next && currentStep < INT32_MAX) ++currentStep;
    for (;;) {
        const GameFlowStep* step = getStep(currentStep);
        if (!step) return nullptr;
        if (stepTypes.has(step->type)) return stepTypes.create(step->type, step->attributes);
        // Stopping here would bring the player back to this step on every
        // Continue; the story goes on without it.
        std::cerr << "story step " << currentStep << ": no screen of type \"" << step->type << "\", passed over"
                  << std::endl;
        ++currentStep;
    }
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
