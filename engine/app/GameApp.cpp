#include "engine/app/GameApp.h"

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
    }
}

GameState* GameApp::topState() const { return stateStack.empty() ? nullptr : stateStack.back(); }

void GameApp::pushState(GameState* state) {
    if (GameState* top = topState()) top->suspend(*this);
    stateStack.push_back(state);
    state->enter(*this);
}

void GameApp::popState() {
    if (stateStack.empty()) return;
    GameState* top = stateStack.back();
    stateStack.pop_back();
    top->exit(*this);
    if (GameState* newTop = topState()) newTop->activate(*this);
}

void GameApp::replaceState(GameState* state) {
    if (stateStack.empty()) return;
    GameState* top = stateStack.back();
    stateStack.pop_back();
    top->exit(*this);
    state->launch(*this);
}

void GameApp::launchState(GameState* state) { state->launch(*this); }

ResourceManager* GameApp::createResourceManager(int& index) {
    index = int(resourceManagerPool.size());
    resourceManagerPool.push_back(std::make_unique<ResourceManager>());
    return resourceManagerPool.back().get();
}

void GameApp::releaseResourceManager(int index) {
    if (index >= 0 && index < int(resourceManagerPool.size())) resourceManagerPool[size_t(index)].reset();
}
