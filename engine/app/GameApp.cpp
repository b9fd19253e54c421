#include "engine/app/GameApp.h"

#include <algorithm>

#include "engine/app/GameClock.h"
#include "engine/audio/SoundSystem.h"
#include "engine/app/GameState.h"
#include "engine/render/LabelManager.h"
#include "engine/render/ResourceManager.h"
#include "engine/save/SaveGame.h"

GameApp* GameApp::current = nullptr;

GameApp::GameApp()
    : clock(std::make_unique<GameClock>()),
      resourceManager(std::make_unique<ResourceManager>()),
      labelManager(std::make_unique<LabelManager>()) {
    clock->start();
    current = this;
}

GameApp::~GameApp() {
    exitAllStates();
    if (current == this) current = nullptr;
}

void GameApp::setSaveGame(SaveGame* store) { saveGame.reset(store); }

void GameApp::exitAllStates() {
    while (!stateStack.empty()) {
        GameState* top = stateStack.back();
        stateStack.pop_back();
        top->exit(*this);
        retire(top);
    }
    deleteRetiredStates();
}

void GameApp::retire(GameState* state) {
    if (std::find(retiredStates.begin(), retiredStates.end(), state) == retiredStates.end())
        retiredStates.push_back(state);
}

void GameApp::deleteRetiredStates() {
    // A dying state may remove others; take them one at a time from the back.
    while (!retiredStates.empty()) {
        GameState* state = retiredStates.back();
        retiredStates.pop_back();
        delete state;
    }
}

GameState* GameApp::topState() const { return stateStack.empty() ? nullptr : stateStack.back(); }

void GameApp::pushState(GameState* state) {
    // Popped and pushed again in one frame: it lives on.
    retiredStates.erase(std::remove(retiredStates.begin(), retiredStates.end(), state), retiredStates.end());
    if (GameState* top = topState()) top->suspend(*this);
    stateStack.push_back(state);
    state->enter(*this);
}

void GameApp::popState() {
    if (stateStack.empty()) return;
    GameState* top = stateStack.back();
    stateStack.pop_back();
    top->exit(*this);
    retire(top);
    if (GameState* newTop = topState()) newTop->activate(*this);
}

void GameApp::removeState(GameState* state) {
    auto at = std::find(stateStack.begin(), stateStack.end(), state);
    if (at == stateStack.end()) return;
    if (state == topState()) {
        popState();
        return;
    }
    // Whatever lies beneath stays suspended: a state above it still covers it.
    stateStack.erase(at);
    state->exit(*this);
    retire(state);
}

void GameApp::replaceState(GameState* state) {
    if (!state) return;
    // The caller hands the state over to be shown: with nothing to replace it is
    // simply launched, or it would be neither shown nor ever deleted.
    if (stateStack.empty()) {
        state->launch(*this);
        return;
    }
    GameState* top = stateStack.back();
    stateStack.pop_back();
    top->exit(*this);
    retire(top);
    state->launch(*this);
}

void GameApp::launchState(GameState* state) { state->launch(*this); }

ResourceManager* GameApp::createResourceManager(int& index) {
    index = int(resourceManagerPool.size());
    resourceManagerPool.push_back(std::make_unique<ResourceManager>());
    return resourceManagerPool.back().get();
}

ResourceManager* GameApp::getPooledResourceManager(int index) const {
    if (index < 0 || index >= int(resourceManagerPool.size())) return nullptr;
    return resourceManagerPool[size_t(index)].get();
}

void GameApp::releaseResourceManager(int index) {
    if (index >= 0 && index < int(resourceManagerPool.size())) resourceManagerPool[size_t(index)].reset();
}
