#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

// One step of a dialog's script.
struct DialogStep final {
    enum Action { None = -1, Enter = 0, Talk = 1, Leave = 2 };
    // The step waits for the continue button instead of a time-out.
    static constexpr int kWaitForClick = -1;

    int character = -1;
    int action = None;
    // The line a talk step shows, already filled in.
    std::string text = "UNKNOWN";
    int timeout = kWaitForClick;
};

// The steps of a dialog in playing order, and which characters they use.
class DialogSequence final {
public:
    void add(const DialogStep& step);
    // The step to play now, or null once every step has been played.
    const DialogStep* next();

    size_t size() const { return steps.size(); }
    // How many steps have been taken so far.
    size_t played() const { return nextIndex; }
    const DialogStep& at(size_t index) const { return steps[index]; }
    const std::set<int>& usedCharacters() const { return characters; }

private:
    std::vector<DialogStep> steps;
    size_t nextIndex = 0;
    std::set<int> characters;
};
