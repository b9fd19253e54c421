#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

// Checks the story's dialogs: every "StoryDialog" step of the game flow, and
// every "StoryDialog" screen a scene of the flow shows over itself, names a
// dialog file that reads, its picture, sound, characters file and each
// character's four animations exist, and every step of its script names a
// known kind of step, a defined character, a way to continue and, for lines, a
// label the labels file holds.
class DialogCheck final {
public:
    // What the content check lends this one: its report, file reading and the
    // checks of images and animations it already has.
    struct Hooks {
        std::function<void(const std::string& what, const std::string& path, const std::string& detail)> problem;
        std::function<bool(const std::string& path)> readable;
        std::function<void(const std::string& path, const std::string& what)> checkImage;
        std::function<void(const std::string& path)> checkAnimation;
        // Called once per reference looked at.
        std::function<void()> counted;
    };

    explicit DialogCheck(Hooks hooks) : hooks(std::move(hooks)) {}

    // Paths are "content/..." from the current folder.
    void run(const std::string& gameFlowPath, const std::string& labelsPath, const std::string& soundsPath);

private:
    void checkDialog(const std::string& path);
    // The ids of the characters the file defines; empty when it cannot be read.
    std::set<int> checkCharacters(const std::string& path);
    void missingOrBroken(const std::string& what, const std::string& path);

    Hooks hooks;
    std::set<std::string> labels;
    std::set<std::string> sounds;
    std::set<std::string> seen;
    // Characters files shared by several dialogs are checked once.
    std::map<std::string, std::set<int>> charactersFiles;
};
