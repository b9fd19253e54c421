#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

// Checks the likeness puzzles: every description file the game can open (the
// shipped ones the puzzles menu replays and those the game flow's
// "MgDressTheDoll" steps name) reads and is accepted by the game's own reader,
// every picture it names decodes, and every label it names is in the labels file.
class LikenessCheck final {
public:
    struct Hooks {
        std::function<void(const std::string& what, const std::string& path, const std::string& detail)> problem;
        std::function<void(const std::string& path, const std::string& what)> checkImage;
        // Called once per reference looked at.
        std::function<void()> counted;
    };

    explicit LikenessCheck(Hooks hooks) : hooks(std::move(hooks)) {}

    // Paths are "content/..." from the current folder.
    void run(const std::string& gameFlowPath, const std::string& labelsPath);
    // The description files the last run looked at, in the order checked.
    const std::vector<std::string>& descriptions() const { return checkedFiles; }

private:
    void checkDescription(const std::string& path);
    void checkLabel(const std::string& id, const std::string& path);

    Hooks hooks;
    std::set<std::string> labels;
    std::vector<std::string> checkedFiles;
};
