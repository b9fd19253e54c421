#pragma once

#include <set>
#include <string>
#include <vector>

// Checks a content tree against everything the game references: every path of
// the resource catalogue, the font pages of its fonts, the configuration, labels
// file, cursors, sound-effect and music catalogues and the files they name, and
// the label ids and sound names game code asks for, the keyframe animations and
// the pictures they name, the game flow's step types, and the hidden-object
// scenes its scene steps play (see SceneCheck). Folders may be zip archives
// beside them, plain or scrambled, read through the game's own content streams.
class ContentCheck final {
public:
    // root: the folder that holds content/ (paths are "content/..."). A run
    // works from inside it and returns to the working folder it started in.
    explicit ContentCheck(std::string root);

    // One line per missing or unreadable reference, in a stable order; empty
    // when the tree satisfies every reference.
    std::vector<std::string> run();
    // How many references the last run looked at.
    size_t referencesChecked() const { return checked; }

private:
    std::string full(const std::string& path) const;
    void problem(const std::string& what, const std::string& path, const std::string& detail = "");
    bool readable(const std::string& path, std::string* bytes = nullptr);
    void checkImage(const std::string& path, const std::string& what);
    void checkCatalogue();
    void checkFont(const std::string& path);
    void checkAudioFile(const std::string& path, const char* magic, const std::string& what);
    void checkConfiguration();
    void checkLabels(const std::string& labelsPath);
    void checkSoundCatalogue();
    void checkMusicTable();
    void checkFiles();
    void checkJournals();
    void checkAnimation(const std::string& path);
    void checkGameFlow();
    void checkScenes();

    std::string root;
    std::vector<std::string> report;
    size_t checked = 0;
    // Sprites several animations (or sprites) share are checked once.
    std::set<std::string> animationImagesSeen;
};
