/*
 * Provides flow tests with a GameState that does nothing but keep the step type and attributes it
 * was created with, plus helpers to register it under many type names and to read back which type
 * a created screen came from. fakeStepType builds the StepFactory that GameFlow calls with a
 * step's attributes. registerFakeStepTypes installs one factory per name, and madeType turns a
 * screen GameFlow returns back into that name, or "null" when there is none.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/app/GameState.h"
#include "game/flow/GameFlow.h"

// A screen that only remembers the step it was made from.
class FakeStepScreen final : public GameState {
public:
    // Keeps the attributes so a test can inspect what the flow passed for a step.
    FakeStepScreen(std::string type, StepAttributes attributes)
        : type(std::move(type)), attributes(std::move(attributes)) {}

    // Every GameState hook is empty; only construction matters.
    void handleKeyEvent(KeyEvent&) override {}
    void handleEvent(MouseEvent&) override {}
    void launch(GameApp&) override {}
    void enter(GameApp&) override {}
    void exit(GameApp&) override {}
    void suspend(GameApp&) override {}
    void activate(GameApp&) override {}
    void draw(Graphics&) override {}
    void update(int) override {}
    void releaseGL() override {}
    void restoreGL() override {}

    const std::string type;
    const StepAttributes attributes;
};

inline StepFactory fakeStepType(const std::string& type) {
    // type is captured by value, so the factory stays valid after the caller's string is gone.
    return [type](const StepAttributes& attributes) -> std::unique_ptr<GameState> {
        return std::make_unique<FakeStepScreen>(type, attributes);
    };
}

inline void registerFakeStepTypes(GameFlow& flow, const std::vector<std::string>& types) {
    for (const auto& type : types) flow.registerStepType(type, fakeStepType(type));
}

// The type of the fake screen made, or "null".
inline std::string madeType(const std::unique_ptr<GameState>& screen) {
    // dynamic_cast yields nullptr both for an empty pointer and for any other screen class, so
    // both read as "null".
    const auto* fake = dynamic_cast<const FakeStepScreen*>(screen.get());
    return fake ? fake->type : "null";
}
