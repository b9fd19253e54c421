#pragma once

#include <functional>
#include <set>
#include <string>

// Checks the route puzzles' town map: the points file reads with the game's own
// reader, every place it names has a label, and both routes can be dealt and
// won on it (their start and destinations are on the map and joined).
class TownMapCheck final {
public:
    struct Hooks {
        std::function<void(const std::string& what, const std::string& path, const std::string& detail)> problem;
        // Called once per reference looked at.
        std::function<void()> counted;
    };

    explicit TownMapCheck(Hooks hooks) : hooks(std::move(hooks)) {}

    // Paths are "content/..." from the current folder.
    void run(const std::string& pointsPath, const std::string& labelsPath);

private:
    Hooks hooks;
    std::set<std::string> labels;
};
